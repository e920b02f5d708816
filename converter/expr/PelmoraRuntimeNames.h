// The names the runtime defines for converted code (Left, InStr, vbCrLf,
// Array …), as the runtime spells them. VBA reads names in any letter case;
// JavaScript does not, so the exact writer spells a built-in name the
// runtime's way ("Instr" is InStr). A test compares the table with the
// names the runtime defines.
#pragma once

#include <string_view>

// The runtime's spelling of `name`, letter case aside; empty when the
// runtime has no such name.
std::string_view runtimeSpelling(std::string_view name);
