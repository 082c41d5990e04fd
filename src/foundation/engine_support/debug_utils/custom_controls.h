// Choosing a value from a list that can be searched. Outside an authoring tool the popup is only a notice.
#pragma once

#include <functional>
#include <ranges>

#include "engine/core/enum_table.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/engine_support/names.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Engine {

// Without options it takes an enumeration's values, or what a class's static `Constants()` gives.
template <class T>
class PopupSearchState {
 public:
  explicit PopupSearchState(bool update = false) {
    if (update) UpdateState();
  }

  static std::vector<PopupSearchState> CreateList(size_t count) { return std::vector<PopupSearchState>(count); }

  const std::vector<T>& DisplayedOptions() const { return _displayedOptions; }
  void SetDisplayedOptions(std::vector<T> options) {
    _displayedOptions = std::move(options);
    UpdateStringyDisplayedOptions();
    UpdateQuery();
  }

  int SelectedIndex() const { return _selectedIndex; }
  void SetSelectedIndex(int index) { IsSelectedItemChanged = std::exchange(_selectedIndex, index) != index; }
  // The empty value when the index names no option.
  T SelectedItem() const {
    return _selectedIndex >= 0 && _selectedIndex < std::ssize(_displayedOptions) ? _displayedOptions[_selectedIndex]
                                                                                 : T{};
  }

  const std::string& SearchWord() const { return _searchWord; }
  void SetSearchWord(const std::string& word) {
    if (std::exchange(_searchWord, word) != word) UpdateQuery();
  }

  void UpdateState() {
    if (OnUpdate) OnUpdate();
    SetDisplayedOptions(_displayedOptions.empty() ? OptionsOfType() : _displayedOptions);
  }

  void UpdateStringyDisplayedOptions() {
    StringyDisplayedOptions.clear();
    for (const T& option : _displayedOptions) {
      if constexpr (std::is_enum_v<T>) {
        StringyDisplayedOptions.push_back(EnumName(option));
      } else {
        StringyDisplayedOptions.push_back(fmt::to_string(option));
      }
    }
  }

  void UpdateQuery() {
    Query = StringyDisplayedOptions;
    std::erase_if(Query,
                  [&](const std::string& text) { return !StringExtensions::ContainsIgnoreCase(text, _searchWord); });
  }

  static std::vector<T> OptionsOfType() {
    std::vector<T> options;
    if constexpr (std::is_enum_v<T>) {
      for (const auto& entry : EnumValues<T>()) options.push_back(entry.first);
    } else if constexpr (requires { T::Constants(); }) {
      options = T::Constants();
    }
    return options;
  }

  std::function<void()> OnUpdate;
  bool IsSelectedItemChanged = false;
  std::vector<std::string> StringyDisplayedOptions;
  std::vector<std::string> Query;  // the texts that contain the search word

 private:
  std::string _searchWord;
  std::vector<T> _displayedOptions;
  int _selectedIndex = 0;
};

namespace CustomControls {

// The interface is retained, so the caller brings the text that shows the notice.
template <class T>
T Popup(std::string_view /*label*/, T selectedItem, const std::vector<T>& displayedOptions, Text& notice) {
  notice.text = displayedOptions.empty() ? "Список пустой" : "Попап работает только в эдиторе";
  return displayedOptions.empty() ? T{} : selectedItem;
}

// The popup itself, which only an authoring tool draws.
template <class T>
void PopupSearch(std::string_view /*label*/, PopupSearchState<T>& /*state*/) {}

template <class T>
T PopupSearch(std::string_view label, T selectedItem, PopupSearchState<T>* state) {
  if (!state) {
    LogError("[CustomControls] state is null");
    return selectedItem;
  }
  const auto& options = state->DisplayedOptions();
  if (options.empty()) state->SetDisplayedOptions(state->OptionsOfType());
  const auto found = std::ranges::find(options, selectedItem);
  state->SetSelectedIndex(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
  PopupSearch(label, *state);
  return state->SelectedItem();
}

inline int PopupSearch(std::string_view label, int selectedIndex, PopupSearchState<std::string>& state) {
  state.SetSelectedIndex(selectedIndex);
  PopupSearch(label, state);
  return state.SelectedIndex();
}

}  // namespace CustomControls

}  // namespace Vyx::Engine
