// The names a module sets to Nothing ("Set x = Nothing") or tests against it
// ("x Is Nothing"): where an object declared As New behaves otherwise than
// one made once at its declaration.
#pragma once

#include <string>
#include <unordered_set>

#include "source/PrepareSource.h"

// Lower case, as written after Set or before Is.
std::unordered_set<std::string> namesMetWithNothing(const TPreparedSource& source);
