// Test helper: how many look-aheads a line still allows, found by spending
// them until the guard strikes. Spends the line's budget.
#pragma once

#include <stdexcept>

#include "lexer/PelmoraLine.h"

inline int peeksLeft(TPelmoraLine& line) {
  for (int n = 0;; ++n) {
    try {
      line.peek();
    } catch (const std::runtime_error&) {
      return n;
    }
  }
}
