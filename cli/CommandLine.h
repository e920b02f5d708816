// pelmora [OPTION]... [FILE]...: the whole run of the command line, from the
// arguments to the exit status, so that it can be called in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs the command with the arguments after the program name. JavaScript and
// the texts of --help and --version go to standard output; messages and the
// summary go to oErr. Returns the exit status.
int runCommandLine(const std::vector<std::string>& lstArgs, std::ostream& oErr);
