// What is registered for one state of an animator, and when it fires.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/state_info.h"
#include "engine/core/curve.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine {

// A callback that can be found again: it equals its copies and, made of an object and a method, any other made of them.
class AnimationHandler {
 public:
  template <std::invocable Function>
    requires(!std::same_as<Function, AnimationHandler>)
  AnimationHandler(Function function)
      : _call(std::make_shared<std::function<void()>>(std::move(function))), _target(_call.get()) {}
  template <class T>
  AnimationHandler(T& object, void (T::*method)()) : AnimationHandler([&object, method] { (object.*method)(); }) {
    _target = &object;
    _method.assign(reinterpret_cast<const char*>(&method), sizeof method);
  }

  void operator()() const { (*_call)(); }
  bool operator==(const AnimationHandler& other) const { return _target == other._target && _method == other._method; }

 private:
  std::shared_ptr<std::function<void()>> _call;
  const void* _target;
  Bytes _method;
};

// Handlers may add and remove handlers: one added waits for the next occasion, and one removed is not called again.
class AnimatorState {
 public:
  AnimatorState(std::string fullPath, std::optional<Curve> curve);
  // For a state that nobody registered.
  explicit AnimatorState(const AnimatorStateInfo& info);

  void AddEnterHandler(AnimationHandler handler) { Add(_enterHandlers, std::move(handler)); }
  void AddLeaveHandler(AnimationHandler handler) { Add(_leaveHandlers, std::move(handler)); }
  void AddHandler(float time, AnimationHandler handler) { Add(_entries, std::move(handler), time); }
  void AddHandlerEveryTick(AnimationHandler handler) { AddHandler(-1, std::move(handler)); }
  // Among the timed ones.
  bool HasHandler(const AnimationHandler& handler) const;
  void RemoveHandler(const AnimationHandler& handler) { Remove(_entries, handler); }
  void RemoveEnterHandler(const AnimationHandler& handler) { Remove(_enterHandlers, handler); }
  void RemoveLeaveHandler(const AnimationHandler& handler) { Remove(_leaveHandlers, handler); }

  void Enter() { Fire(_enterHandlers, 0, 1); }
  void Leave();
  // Fires the timed handlers that were passed since the last step.
  void Update();

  // 0 without a curve.
  float Speed() const { return SpeedCurve ? SpeedCurve->Evaluate(Info.normalizedTime) : 0; }
  bool operator==(const AnimatorState& other) const { return FullPathHash == other.FullPathHash; }

  std::string FullPath;
  int32_t FullPathHash;
  int32_t TagHash = -1;  // until it has been seen
  float LastUpdateTime = 0;
  AnimatorStateInfo Info;
  std::optional<Curve> SpeedCurve;

 private:
  struct Entry {
    AnimationHandler Handler;
    float NormalizedTime;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  static void Add(Entries& entries, AnimationHandler handler, float time = 0);
  static void Remove(Entries& entries, const AnimationHandler& handler);
  // Those from `start` up to but not including `end`, and those with a negative time.
  static void Fire(Entries entries, float start, float end);
  void FireLooping(float start, float end) const;

  Entries _entries;
  Entries _enterHandlers;
  Entries _leaveHandlers;
};

}  // namespace Vyx::Engine
