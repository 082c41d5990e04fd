// A source of text files.
#pragma once

#include <istream>
#include <memory>
#include <string>

namespace Vyx::Generic {

class IFileReader {
 public:
  virtual ~IFileReader() = default;
  // For a missing file the first throws, and the second gives null.
  virtual std::unique_ptr<std::istream> OpenFile(const std::string& filename) = 0;
  virtual std::unique_ptr<std::istream> TryOpenFile(const std::string& filename) = 0;
};

}  // namespace Vyx::Generic
