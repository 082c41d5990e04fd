/*
 * Ties a figure's events to its animator. TryInit runs Init once an animator is found, from
 * OnCreate, from Handler or from a later frame; Init loads the events and builds a new handler,
 * which OnUpdate then steps. The signals in _stateLeft are kept apart from the handler, so they
 * can be bound again whenever it is rebuilt.
 */
#include "maths/toolkit/base_animation_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type.h"
#include "maths/toolkit/animation_xml_serializer.h"

namespace Vyx::Toolkit {

void BaseAnimationController::Describe(Type<BaseAnimationController>& type) {
  type.Field("_randomize", &BaseAnimationController::_randomize)
      .Field("_soundEvents", &BaseAnimationController::_soundEvents);
}

Ref<Animator> BaseAnimationController::GetAnimator() {
  if (!_animator) _animator = GetNode().GetInChildren<Animator>();
  return _animator;
}

AnimatorStateHandler& BaseAnimationController::Handler() {
  // After Reinitialize the old handler is still returned here, until the next frame replaces it.
  if (!_handler) TryInit();
  if (!_handler) throw EmptyRefError(Label() + " has no animator");
  return *_handler;
}

void BaseAnimationController::OnCreate() {
  SceneObject::OnCreate();
  TryInit();
}

void BaseAnimationController::TryInit() {
  if (_inited) return;
  if (!GetAnimator()) return LogError("Component \"Animator\" not found!");
  // Set before Init, so that a call to TryInit from inside Init or an override returns at once.
  _inited = true;
  Init();
}

void BaseAnimationController::Init() {
  RestoreFromBackup();
  // Replaces any earlier handler, and its registrations with it.
  AnimatorStateHandler& handler = _handler.emplace(_animator);
  for (const auto& event : AnimationEvents) {
    // Each lambda shares ownership of its event, which therefore lives on if AnimationEvents is
    // cleared before the handler is rebuilt.
    handler.AddEnterHandler(event->AnimationName, [event] { event->Enter(); });
    handler.AddHandler(event->AnimationName, [event] { event->Execute(); }, event->TimeToPlay);
    handler.AddLeaveHandler(event->AnimationName, [event] { event->Leave(); });
  }
  for (auto& [path, signal] : _stateLeft) RaiseOnLeaving(path, signal);  // a wait outlives Reinitialize
  _statesMachines = _animator->Behaviours<AnimStatesMachine>();
}

void BaseAnimationController::RestoreFromBackup() {
  AnimationXMLSerializer::RestoreSettings(*this, _soundEvents);
  for (const auto& event : AnimationEvents) {
    auto* sound = dynamic_cast<SoundAnimationEvent*>(event.get());
    // Events from the file already have a target; this serves those that were in the list without
    // one.
    if (sound && !sound->TargetObject) sound->TargetObject = GetNode();
  }
}

void BaseAnimationController::OnUpdate() {
  TryInit();
  if (!_inited) return;
  if (_randomize) _animator->SetFloat("Random", RandomRange(0.f, 1.f));
  Handler().Update();
}

void BaseAnimationController::RaiseOnLeaving(const std::string& path, Signal<>& signal) {
  // Holding a reference is sound because a std::map does not move its entries when others are
  // added. An entry must not be erased while the handler lives.
  Handler().AddLeaveHandler(path, [&signal] { signal.Raise(); });
}

Signal<>& BaseAnimationController::StateLeft(const std::string& path) {
  Handler();
  const auto [entry, isNew] = _stateLeft.try_emplace(path);
  // Only the first request for a path binds the signal; a second binding would raise it twice for
  // each leaving.
  if (isNew) RaiseOnLeaving(path, entry->second);
  return entry->second;
}

// Every behaviour is given the action, but only the machine's own ever runs it, so it is registered sparingly.
Signal<>& BaseAnimationController::MachineLeft(const std::string& path) {
  if (_watchedMachines.insert(path).second) {
    AddLeaveStateMachineSingleAction(path, [self = Ref(*this), path] {
      if (!self) return;
      // Forgotten before the signal is raised, so a listener that calls MachineLeft again
      // registers for the next exit.
      self->_watchedMachines.erase(path);
      self->_machineLeft[path].Raise();
    });
  }
  return _machineLeft[path];
}

void BaseAnimationController::AddLeaveStateMachineSingleAction(const std::string& machineName,
                                                               const std::function<void()>& action) {
  // Called for its effect: it makes sure Init has filled _statesMachines.
  Handler();
  for (const auto& machine : _statesMachines) machine->AddLeaveSingleHandler(machineName, action);
}

}  // namespace Vyx::Toolkit
