// Marks and settings that a build pipeline reads. Nothing reads them at run time.
#pragma once

#include <any>
#include <string>

#include "engine/core/type.h"

namespace Vyx {

namespace BuildUtils {

// What is cleared before packaging.
class IEraseOnBuild {
 public:
  virtual ~IEraseOnBuild() = default;
  virtual void EraseOnBuild() = 0;
};

namespace Attributes {
struct EraseOnBuildAttribute {
  std::any Variable;
};
}  // namespace Attributes

}  // namespace BuildUtils

namespace DefineUtils {

struct DeclareDefineAttribute {
  std::string_view Define;
  std::string_view Description{};
};

inline constexpr DeclareDefineAttribute kDeclaredDefines[] = {
    {"DEVELOPMENT_BUILD", "Включить поведение отладочной сборки"},
    {"INTERNAL_BUILD", "Включить поведение сборки для внутреннего тестирования"},
    {"ENABLE_ASSERT", "Включить проверки вне отладочных сборок"},
    {"ENABLE_ERROR_CONSOLE", "Включить консоль ошибок вне отладочных сборок"},
    {"ENABLE_FPS", "Включить счётчик кадров вне отладочных сборок"},
    {"DISABLE_FPS", "Выключить счётчик кадров в отладочных сборках"},
    {"ENABLE_LOG_WRITER", "Записывать журнал в файл в папке данных приложения"},
};

}  // namespace DefineUtils

namespace Engine {

struct BuildVersionSettings {
  static void Describe(engine::Type<BuildVersionSettings>& type) {
    type.Field("BuildFilePath", &BuildVersionSettings::BuildFilePath)
        .Field("BranchId", &BuildVersionSettings::BranchId);
  }

  std::string BuildFilePath = "Assets/Resources/Version.txt";
  int BranchId = 1;
};

}  // namespace Engine

}  // namespace Vyx
