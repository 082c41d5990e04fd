/*
 * On start it explains the permission unless it is granted or an answer is stored. Confirming the
 * explanation starts the system's request, and Ask handles the reply. The first plain refusal
 * brings the explanation back with onDeny set.
 */
#include "launcher/menu/permission_controller.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/platform/storage_permission.h"
#include "engine/storage/settings_store.h"

namespace Tovalinka {
namespace {

constexpr auto kAnswerKey = "Permission";  // the games write it too
constexpr auto kAskedKey = "PermissionAsked";

}  // namespace

void PermissionController::Describe(Type<PermissionController>& type) {
  type.Inject("UiControllerQuov", &PermissionController::_uiController);
}

void PermissionController::CheckPermission() {
  // Only the key's presence counts, not its value, so an answer written by a game also stops the
  // question.
  if (!Use<StoragePermission>().IsGranted() && !Settings().Has(kAnswerKey)) Explain(false);
}

void PermissionController::Explain(bool onDeny) {
  // The popup keeps this callback and may outlive the controller, so it holds a Ref and checks it
  // before use.
  const auto request = [self = Ref(*this)] {
    if (self) self->RequestPermission();
  };
  _uiController->ShowPermissionPopup(request, onDeny);
}

Task<> PermissionController::Ask() {
  switch (co_await Use<StoragePermission>().Request()) {
    case PermissionAnswer::Granted:
      LogInfo("WRITE_EXTERNAL_STORAGE is permitted");
      break;
    case PermissionAnswer::DeniedForGood:
      Settings().SetString(kAnswerKey, "Denied");
      LogWarning("WRITE_EXTERNAL_STORAGE is always denied");
      break;
    case PermissionAnswer::Denied:
      LogWarning("WRITE_EXTERNAL_STORAGE is denied");
      // The stored mark limits the immediate second explanation to one. After later plain
      // refusals, the question waits for the next CheckPermission.
      if (Settings().Has(kAskedKey)) break;
      Settings().SetString(kAskedKey, "true");
      Explain(true);
  }
}

}  // namespace Tovalinka
