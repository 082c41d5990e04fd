// A shader as the device runs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Program {
 public:
  struct Uniform {
    enum class Kind { Texture, Color, Number };

    std::string name;
    Kind kind;
    int location;
  };

  // Throws std::runtime_error with the compiler's message. A program lasts as long as the graphics context.
  explicit Program(std::string_view fragment);

  unsigned handle = 0;
  std::vector<Uniform> uniforms;
};

}  // namespace engine
