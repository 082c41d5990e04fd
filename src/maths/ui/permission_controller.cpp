/*
 * Prompts for the storage permission and remembers a refusal. CheckPermission opens the popup,
 * whose click handler has the controller make the platform request and then sends the popup away.
 * A refusal is written to the settings, where the next popup reads it to choose its text.
 */
#include "maths/ui/permission_controller.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/platform/storage_permission.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "launcher/localization/localization.h"

namespace Vyx::Arithmetic {

namespace {

constexpr auto kAnswerKey = "Permission";  // shared with the launcher
constexpr auto kDenied = "Denied";
constexpr auto kAlwaysDenied = "AlwaysDenied";

Task<> AskAndStoreRefusal() {
  const PermissionAnswer answer = co_await Use<StoragePermission>().Request();
  // A grant is not stored, since CheckPermission asks the platform for it directly.
  if (answer == PermissionAnswer::Granted) co_return;
  // Anything but a grant or a plain denial is stored as a lasting one.
  Settings().SetString(kAnswerKey, answer == PermissionAnswer::Denied ? kDenied : kAlwaysDenied);
}

}  // namespace

void PermissionController::Describe(Type<PermissionController>& type) {
  type.Inject("UiController", &PermissionController::UiController)
      .Field("_permissionPopup", &PermissionController::_permissionPopup)
      .Method("CheckPermission", &PermissionController::CheckPermission);
}

void PermissionController::CheckPermission() const {
  // A stored refusal does not stop the prompt: with Denied saved and no grant, the popup appears
  // again with another text.
  if (!Use<StoragePermission>().IsGranted() && Settings().GetString(kAnswerKey) != "Permitted")
    UiController->ShowPermissionPopup(*_permissionPopup);
}

// The task is started on the controller rather than on the popup, which is told to hide right
// after the tap.
void PermissionController::RequestPermission() { Start(*this, AskAndStoreRefusal()); }

void PermissionPopup::Describe(Type<PermissionPopup>& type) { type.Field("_text", &PermissionPopup::_text); }

void PermissionPopup::OnStart() {
  const std::string answer = Settings().GetString(kAnswerKey);
  // An empty answer means no refusal has been stored. For a value that matches none of the three
  // cases, the text keeps what it already holds.
  if (answer.empty()) _text->text = Tovalinka::Localization::Get("PERMISSION_REQUEST");
  if (answer == kDenied) _text->text = Tovalinka::Localization::Get("PERMISSION_DENIED");
  if (answer == kAlwaysDenied) _text->text = Tovalinka::Localization::Get("PERMISSION_ALWAYS_DENIED");
}

void PermissionPopupClick::Describe(Type<PermissionPopupClick>& type) {
  type.Method("OnClick", &PermissionPopupClick::OnClick);
}

void PermissionPopupClick::OnClick() const {
  FindFirst<PermissionController>()->RequestPermission();
  // The machine is searched for among the parents, so the clicked node must sit beneath the
  // popup's.
  GetNode().GetInParents<StateMachine>()->SendEvent("HidePopup");
}

}  // namespace Vyx::Arithmetic
