# Builds the loadable runtime from its family files:
#   cmake -DOUTPUT=pelmora-runtime.js -P join.cmake -- PREFACE PART... NAMES
# The parts share one function scope, so they see each other's helpers but
# leave no name on the page except the ones the runtime defines; PREFACE (a
# comment) comes before that scope and NAMES (read by Node's import) after.
set(files "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND files "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
list(LENGTH files count)
if(count LESS 3 OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DOUTPUT=FILE -P join.cmake -- PREFACE PART... NAMES")
endif()
list(POP_FRONT files preface)
list(POP_BACK files names)

file(READ "${preface}" text)
string(APPEND text "(function () {\n\"use strict\";\n")
foreach(part IN LISTS files)
  get_filename_component(part_name "${part}" NAME)
  file(READ "${part}" content)
  string(APPEND text "\n// ------------------------------------------------ ${part_name}\n\n${content}")
endforeach()
file(READ "${names}" content)
string(APPEND text "})();\n\n${content}")

# Written whole and then renamed, so a reader never sees half a file.
file(WRITE "${OUTPUT}.part" "${text}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
