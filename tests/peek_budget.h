// Test helper: how many look-aheads a line still allows, found by spending
// them until the guard strikes. Spends the line's budget.
#pragma once

#include "lexer/PelmoraLine.h"
#include "pelmora/PelmoraException.h"

inline int peeksLeft(TPelmoraLine& line) {
  for (int n = 0;; ++n) {
    try {
      line.peek();
    } catch (const TPelmoraLoopingException&) {
      return n;
    }
  }
}
