// Whole files, read and written safely. Any thread may call these. Failures throw std::filesystem::filesystem_error.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/bytes.h"

namespace engine {

Bytes ReadFile(const std::filesystem::path& file);
// Nothing when it is missing or cannot be read.
std::optional<Bytes> TryReadFile(const std::filesystem::path& file);

// Makes missing folders, writes beside the target, syncs and renames: whatever happens, the file is either the old
// one or the new one, whole. What a killed run left unfinished goes with the next run's first write to that folder.
// Nothing is written in a data folder whose claim does not hold (CheckClaimed).
void WriteFile(const std::filesystem::path& file, ByteView bytes);

class OpenFile;

// The same, piece by piece. Unless it is finished, nothing is left of it.
class UnfinishedFile {
 public:
  explicit UnfinishedFile(std::filesystem::path target);
  ~UnfinishedFile();

  void Append(ByteView bytes);
  void Finish();

 private:
  std::filesystem::path _target;
  std::filesystem::path _beside;
  std::unique_ptr<OpenFile> _file;
};

}  // namespace engine
