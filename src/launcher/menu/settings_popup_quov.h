// The settings, behind the parental gate. Its switches and links are components of their own.
#pragma once

#include "launcher/menu/menu_events.h"
#include "launcher/menu/popup_quov.h"

namespace Tovalinka {

class SettingsPopupQuov : public PopupQuov {
 public:
  void Hide() override {
    FsmExtensions::Broadcast(MenuEvents::ClosePopup);
    Destroy(GetNode());
  }
};

}  // namespace Tovalinka
