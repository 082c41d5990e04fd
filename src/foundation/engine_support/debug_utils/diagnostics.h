// The settings and entry points of diagnostics that this build leaves out, so that scenes and code may still name them.
#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine {

namespace DebugUtils {

class ErrorConsole : public Component {
 public:
  static void Describe(Type<ErrorConsole>& type);

 private:
  Color _textColor{1, 0, 0, 1};
};

class FPSMeter : public Component {
 public:
  static void Describe(Type<FPSMeter>& type);

 private:
  float _scale = 30;
  float _minFps = 10;
  Color _minFpsColor{1, 0, 0, 1};
  float _maxFps = 60;
  Color _maxFpsColor{0, 1, 0, 1};
};

class InputCapture : public Component {
 public:
  static void AddHandler(Key /*k*/, const std::function<void()>& /*a*/) {}
};

}  // namespace DebugUtils

namespace LogWriter {
inline std::string LogFilePath() { return {}; }
inline void Initialize() {}
}  // namespace LogWriter

// Marks a field that an authoring tool shows but does not let anyone edit.
struct ReadOnlyAttribute {};

}  // namespace Vyx::Engine
