// Compiled patterns shared by several statement translators; built once.
#pragma once

#include "lexer/PelmoraRegExCls.h"

struct TPelmoraPatterns {
  TPelmoraREgExCls reSimpleName{R"(^[\p{L}\p{N}_]+$)", ""};
  TPelmoraREgExCls reQuotedString{R"(^"[^"]*"$)", ""};
  TPelmoraREgExCls reEndsWithCall{R"(.*\(.*\)$)", ""};
  TPelmoraREgExCls reOptionExplicit{R"((?i)^Option[ \t]+Explicit$)", ""};

  static const TPelmoraPatterns& get() {
    static const TPelmoraPatterns patterns;
    return patterns;
  }
};
