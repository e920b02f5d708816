// The two errors of the command line that are not conversion errors. Both
// end in exit status 2.
#pragma once

#include <stdexcept>

// A command line that cannot be carried out as given.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file or stream that cannot be read or written; the message names it.
class TIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
