// The runtime's loadable text (build/pelmora-runtime.js), compiled into the
// program when it is built, so that a bundle needs no file beside it.
#pragma once

#include <string_view>

std::string_view runtimeText();
