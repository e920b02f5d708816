# Writes a C++ source that holds the joined runtime as one string:
#   cmake -DINPUT=pelmora-runtime.js -DOUTPUT=RuntimeText.cpp -P embed_runtime.cmake
# The text goes in pieces, each a raw string literal well below the
# compilers' limits on one literal.
file(READ "${INPUT}" text)
string(LENGTH "${text}" length)
set(out "// Made by embed_runtime.cmake from pelmora-runtime.js; do not edit.\n")
string(APPEND out "#include \"RuntimeText.h\"\n\nnamespace {\n\nconstexpr char kRuntime[] =\n")
set(piece 8000)
set(at 0)
while(at LESS length)
  string(SUBSTRING "${text}" ${at} ${piece} part)
  string(APPEND out "    R\"pelmora_runtime(${part})pelmora_runtime\"\n")
  math(EXPR at "${at} + ${piece}")
endwhile()
string(APPEND out "    \"\";\n\n}  // namespace\n\n")
string(APPEND out "std::string_view runtimeText() { return {kRuntime, sizeof kRuntime - 1}; }\n")
file(WRITE "${OUTPUT}.part" "${out}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
