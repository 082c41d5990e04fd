// Aids for trying scenes out.
#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

// Loads the launcher's scene.
class TestButton : public Component {
 public:
  static void Describe(Type<TestButton>& type);

  void OnClick() const;
};

// Log lines that name the object they are about.
namespace EditorDebug {

inline void Log(std::string_view message, const Object& context) { LogInfo("{} ({})", message, context.Label()); }
inline void LogWarning(std::string_view message, const Object& context) {
  engine::LogWarning("{} ({})", message, context.Label());
}
inline void LogError(std::string_view message, const Object& context) {
  engine::LogError("{} ({})", message, context.Label());
}

}  // namespace EditorDebug

}  // namespace Tovalinka
