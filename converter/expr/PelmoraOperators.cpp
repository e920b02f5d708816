#include "expr/PelmoraOperators.h"

TOperator operatorOf(std::string_view token) {
  if (token == "^") return TOperator::Power;
  if (token == "*") return TOperator::Multiply;
  if (token == "/") return TOperator::Divide;
  if (token == "\\") return TOperator::IntegerDivide;
  if (token == "Mod") return TOperator::Mod;
  if (token == "+") return TOperator::Add;
  if (token == "-") return TOperator::Subtract;
  if (token == "&") return TOperator::Concatenate;
  if (token == "Is" || token == "IsNot") return TOperator::Is;
  if (token == "And") return TOperator::And;
  if (token == "Or") return TOperator::Or;
  if (token == "Xor") return TOperator::Xor;
  if (token == "Eqv") return TOperator::Eqv;
  if (token == "Imp") return TOperator::Imp;
  if (token == ":=") return TOperator::NamedArgument;
  return TOperator::Compare;  // "=", "<>", "<", ">", "<=", ">=", "Like"
}

int vbaPrecedence(TOperator op) {
  switch (op) {
    case TOperator::Power: return 14;
    case TOperator::Multiply:
    case TOperator::Divide: return 12;
    case TOperator::IntegerDivide: return 11;
    case TOperator::Mod: return 10;
    case TOperator::Add:
    case TOperator::Subtract: return 9;
    case TOperator::Concatenate: return 8;
    case TOperator::Compare:
    case TOperator::Is: return 7;
    case TOperator::And: return 5;
    case TOperator::Or: return 4;
    case TOperator::Xor: return 3;
    case TOperator::Eqv: return 2;
    case TOperator::Imp: return 1;
    case TOperator::NamedArgument: return 0;
  }
  return 0;
}
