// The errors of operations that a class declares and does not offer.
#pragma once

#include <stdexcept>

namespace Vyx::Generic {

class NotSupportedError : public std::logic_error {
  using logic_error::logic_error;
};

class NotImplementedError : public std::logic_error {
  using logic_error::logic_error;
};

}  // namespace Vyx::Generic
