# Writes a C++ source that holds the joined runtime as one string:
#   cmake -DINPUT=pelmora-runtime.js -DOUTPUT=RuntimeText.cpp -P embed_runtime.cmake
# or another script, as the function FUNCTION declared in HEADER (an empty
# text when the script is OPTIONAL and missing):
#   cmake -DINPUT=F.js -DOUTPUT=F.cpp -DFUNCTION=fText -DHEADER=F.h [-DOPTIONAL=ON] -P embed_runtime.cmake
# The text goes in pieces, each a raw string literal well below the
# compilers' limits on one literal.
if(NOT FUNCTION)
  set(FUNCTION runtimeText)
  set(HEADER RuntimeText.h)
endif()
if(OPTIONAL AND NOT EXISTS "${INPUT}")
  set(text "")
else()
  file(READ "${INPUT}" text)
endif()
get_filename_component(input_name "${INPUT}" NAME)
string(LENGTH "${text}" length)
set(out "// Made by embed_runtime.cmake from ${input_name}; do not edit.\n")
string(APPEND out "#include \"${HEADER}\"\n\nnamespace {\n\nconstexpr char kRuntime[] =\n")
set(piece 8000)
set(at 0)
while(at LESS length)
  string(SUBSTRING "${text}" ${at} ${piece} part)
  string(APPEND out "    R\"pelmora_runtime(${part})pelmora_runtime\"\n")
  math(EXPR at "${at} + ${piece}")
endwhile()
string(APPEND out "    \"\";\n\n}  // namespace\n\n")
string(APPEND out "std::string_view ${FUNCTION}() { return {kRuntime, sizeof kRuntime - 1}; }\n")
file(WRITE "${OUTPUT}.part" "${out}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
