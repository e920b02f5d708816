// The first pass over a module of a project: what it is called, what it
// declares publicly, and every name it declares at module level, read
// before any module is translated.
#pragma once

#include <string>
#include <vector>

#include "module/PelmoraClassOutline.h"
#include "pelmora/PelmoraProject.h"
#include "source/PrepareSource.h"

struct TModuleOutline {
  std::string sName;  // Attribute VB_Name, else the name given
  bool bClass = false;
  TClassOutline oClass;  // the procedures, fields and their locals
  // Public names, iModule left 0; a class module's is its class.
  std::vector<TPublicName> lstPublic;
  // Every name declared at module level, Private ones too, lower case: its
  // procedures, variables, constants, Enums and their members, Types and
  // library procedures.
  std::vector<std::string> lstModuleNames;
  std::vector<std::string> lstDeclared;  // library procedures (Declare), as declared
};

// `source` prepared from the module's lines; `name` its file's base name.
TModuleOutline outlineModule(const TPreparedSource& source, const std::string& name, bool isClass);
