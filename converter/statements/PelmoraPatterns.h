// Compiled patterns shared by several statement translators; built once.
#pragma once

#include "lexer/PelmoraRegExCls.h"

struct TPelmoraPatterns {
  TPelmoraREgExCls reSimpleName{R"(^[\p{L}\p{N}_]+$)", ""};
  TPelmoraREgExCls reQuotedString{R"(^"[^"]*"$)", ""};
  TPelmoraREgExCls reEndsWithCall{R"(.*\(.*\)$)", ""};
  // A prepared line that opens or closes an Enum block.
  TPelmoraREgExCls reEnumHeader{R"((?i)^Enum +[\p{L}_])", ""};
  TPelmoraREgExCls reEndEnum{R"((?i)^End +Enum$)", ""};
  // One name and nothing else.
  TPelmoraREgExCls rePlainName{R"(^[\p{L}_][\p{L}\p{N}_]*$)", ""};
  TPelmoraREgExCls reOptionExplicit{R"((?i)^Option[ \t]+Explicit$)", ""};

  static const TPelmoraPatterns& get() {
    static const TPelmoraPatterns patterns;
    return patterns;
  }
};
