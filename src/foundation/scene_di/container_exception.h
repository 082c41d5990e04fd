// A registration, a scene path or a component that the container could not find.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace SceneDI {

class ContainerException : public std::runtime_error {
 public:
  explicit ContainerException(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : runtime_error(message), _inner(std::move(inner)) {}

  const std::exception_ptr& InnerException() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

}  // namespace SceneDI
