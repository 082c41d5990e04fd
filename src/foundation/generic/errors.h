// The kinds of error with which the libraries refuse bad input.
#pragma once

#include <stdexcept>

namespace Vyx::Generic {

// Also raised for a key that a table already holds.
class ArgumentError : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

class ArgumentNullError : public ArgumentError {
  using ArgumentError::ArgumentError;
};

class FormatError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class OverflowError : public std::overflow_error {
  using overflow_error::overflow_error;
};

class KeyNotFoundError : public std::out_of_range {
  using out_of_range::out_of_range;
};

class InvalidOperationError : public std::logic_error {
  using logic_error::logic_error;
};

}  // namespace Vyx::Generic
