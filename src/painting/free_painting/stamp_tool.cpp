/*
 * Switches the painting screen over to stamps. StampButton only sets a number on its animator; the
 * brush is given up when SetBrushModeToAnimatorState sees the UI animator enter StampState.
 * StampToolController shows or hides its node by the same CheckStamp that the button asks.
 */
#include "painting/free_painting/stamp_tool.h"

#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"
#include "painting/screens/stamp_utility.h"
#include "painting/screens/stats.h"

namespace Tintwork {

void StampButton::Describe(Type<StampButton>& type) {
  type.Field("_animator", &StampButton::_animator).Method("OnClick", &StampButton::OnClick);
}

void StampButton::OnClick() const {
  // Sent before the check, so a click is counted even if CheckStamp then refuses it.
  Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateToolEvent(Tools::Stamp));
  if (StampUtility::CheckStamp()) _animator->SetInteger("ChosenBrush", static_cast<int>(Tools::Stamp));
}

void ChoseStamp::Describe(Type<ChoseStamp>& type) {
  type.Field("_currentIndex", &ChoseStamp::_currentIndex).Method("Chose", &ChoseStamp::Chose);
}

SetBrushModeToAnimatorState::SetBrushModeToAnimatorState(Pools& pools, Animator& uiAnimator)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<AnimatorStateEnterComponent, AnimatorComponent>())),
      _uiAnimator(uiAnimator) {}

void SetBrushModeToAnimatorState::React(const Entities& entities) {
  for (const auto& event : entities) {
    const bool toStamps = event->Get<AnimatorComponent>().Animator == _uiAnimator &&
                          event->Get<AnimatorStateEnterComponent>().StateInfo.IsName(StampState);
    // StampPanel releases every touch while CurrentBrushIndex exists, so its gestures work only
    // once this is removed.
    if (toStamps && _pools.uI.Has<CurrentBrushIndex>()) _pools.uI.Remove<CurrentBrushIndex>();
    // Set for events of other animators and states too, so that none of those handled here stays
    // behind.
    event->Set<DestroyComponent>();
  }
}

void StampToolController::Describe(Type<StampToolController>& type) {
  type.Field("_mainCamera", &StampToolController::_mainCamera).Field("_stamp", &StampToolController::_stamp);
}

void StampToolController::OnStart() { _stamp->SetActive(StampUtility::CheckStamp()); }

}  // namespace Tintwork
