// VBA's binary operators and the order in which VBA groups them. The notes'
// shape and the arithmetic chain both group by this one order.
#pragma once

#include <cstdint>
#include <string_view>

enum class TOperator : uint8_t {
  Power, Multiply, Divide, IntegerDivide, Mod, Add, Subtract, Concatenate,
  Compare, Is, And, Or, Xor, Eqv, Imp, NamedArgument,
};

// An operator token as the tokenizer gives it ("Mod", "\", "<>"), or ":=";
// every comparison ("=", "<", "Like", ...) is Compare.
TOperator operatorOf(std::string_view token);

// Higher binds tighter: ^, then * and /, \, Mod, + and -, &, the
// comparisons, And, Or, Xor, Eqv, Imp. Not binds between the comparisons
// and And.
int vbaPrecedence(TOperator op);
constexpr int kNotPrecedence = 6;
