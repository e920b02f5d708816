// A command line that cannot be carried out as given; it ends the run with
// exit status 2 before anything is converted.
#pragma once

#include <stdexcept>

class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
