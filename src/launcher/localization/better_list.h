// A growable list whose Clear keeps its buffer.
#pragma once

#include <algorithm>
#include <vector>

namespace Tovalinka {

template <class T>
class BetterList {
 public:
  int Count() const { return static_cast<int>(_items.size()); }
  const T& operator[](int index) const { return _items.at(index); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  std::vector<T> ToArray() const { return _items; }

  // -1 when it is absent.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(_items, item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void Add(T item) { Insert(Count(), std::move(item)); }
  // An index outside the list appends.
  void Insert(int index, T item) {
    if (_items.size() == _items.capacity()) _items.reserve(std::max<size_t>(2 * _items.size(), 32));
    _items.insert(Holds(index) ? begin() + index : end(), std::move(item));
  }

  // Tells whether there was anything to remove.
  bool RemoveAt(int index) {
    if (!Holds(index)) return false;
    _items.erase(begin() + index);
    return true;
  }
  bool Remove(const T& item) { return RemoveAt(IndexOf(item)); }
  // The default value when it is empty.
  T Pop() {
    T last = _items.empty() ? T{} : std::move(_items.back());
    RemoveAt(Count() - 1);
    return last;
  }

  void Clear() { _items.clear(); }
  void Trim() { _items.shrink_to_fit(); }
  void Release() { _items = std::vector<T>(); }

  template <class Compare>
  void Sort(Compare compare) {
    std::ranges::stable_sort(_items, [&](const T& a, const T& b) { return compare(a, b) < 0; });
  }

 private:
  bool Holds(int index) const { return index >= 0 && index < Count(); }

  std::vector<T> _items;
};

}  // namespace Tovalinka
