// pelmora [OPTION]... [FILE]...: converts VBA modules to JavaScript.
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"

int main(int argc, char** argv) {
  return runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
