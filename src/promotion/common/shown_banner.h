// What the two modules' banners have in common: one showing on a view, from its picture's loading to its closing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "promotion/common/banner_view.h"
#include "promotion/common/parental_control.h"

namespace Promotion {

class ShownBanner : public Object {
 public:
  // A second close only logs.
  void Close();
  bool IsOpen() const { return static_cast<bool>(_view); }

  Signal<> InternetNotReachable;
  Signal<> Closed;
  Signal<> PageOpened;

 protected:
  explicit ShownBanner(std::string logPrefix) : _logPrefix(std::move(logPrefix)) {}

  // Listens to the view and to the parental check, which may be null. Throws when there is no view.
  void Attach(Ref<BannerView> view, std::shared_ptr<ParentalCheck> parentalControl);
  // Ends without a report when the banner is closed meanwhile.
  Task<> LoadPictureAndShow(std::filesystem::path picture);
  // Logs the tap, and tells whether there is a network to follow it on.
  bool AcceptTap();

  virtual void Tap() = 0;
  virtual void CloseClicked() { Close(); }
  virtual void OnAgeConfirmed() = 0;
  virtual void OnPictureShown() = 0;

  std::shared_ptr<ParentalCheck> _parentalControl;

 private:
  std::string _logPrefix;
  Ref<BannerView> _view;
};

}  // namespace Promotion
