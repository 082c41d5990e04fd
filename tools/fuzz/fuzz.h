// What the fuzz targets share. Each defines Fuzz, and catches only what the code under test is documented to throw.
#pragma once

#include <cstdint>

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/platform/virtual_platform.h"
#include "engine/storage/temporary_folder.h"

void Fuzz(const engine::Bytes& input);

// Every input meets a fresh engine. Its log is dropped, but an exception that escaped a callback is a finding.
// NOLINTNEXTLINE(misc-definitions-in-headers): each program includes this once
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace engine;
  static const TemporaryFolder folder;
  const Connection logging = Logged().Connect([](LogLevel level, std::string_view) {
    if (level == LogLevel::Exception) std::abort();
  });
  VirtualPlatform platform(VirtualPlatform::DeviceIn(folder.Path() / "data"));
  {
    const Runtime runtime(platform);
    Fuzz(Bytes(data, data + size));
  }
  std::filesystem::remove_all(platform.device.dataFolder);
  return 0;
}
