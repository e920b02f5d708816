// A file or stream that cannot be read or written. The message names it:
// "NAME: reason".
#pragma once

#include <stdexcept>

class TIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
