// The module-level pass over a class module: before its first line is
// translated, what the class is called, its members and their kinds, each
// procedure's header, parameters and locals, and which lines stand outside
// the class body.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expr/PelmoraClassNames.h"
#include "source/PrepareSource.h"

struct TClassOutline {
  std::string sName;                       // Attribute VB_Name; empty when the module has none
  bool bPredeclared = false;               // Attribute VB_PredeclaredId = True
  std::vector<std::string> lstImplements;  // interface names
  // Procedures without a statement and no fields: the shape of a class that
  // others implement.
  bool bInterface = false;
  std::vector<std::string> lstWithEvents;  // fields that listen to their object's events
  // Per prepared line: written before the class (Enum and Type blocks,
  // Declare, Attribute and Option lines, conditional compilation).
  std::vector<bool> lstOutside;
  // Per prepared line: a declaration of fields.
  std::vector<bool> lstFields;
  // The header lines of the procedures, in source order.
  std::vector<int32_t> lstProcedures;
  // A property's Let and Set header lines, when it has both.
  struct TLetSetPair {
    int32_t iLet;
    int32_t iSet;
  };
  std::vector<TLetSetPair> lstLetSetPairs;
  TClassNames oNames;
};

// `exact`: as exact mode reads the class (a ReDim of a field declares no local).
TClassOutline outlineClass(const TPreparedSource& source, bool exact = false);

// True when an attribute line names VB_PredeclaredId, VB_Creatable or
// VB_Exposed, which only class modules carry.
bool hasClassAttributes(const std::vector<std::string>& lstVBACode);
