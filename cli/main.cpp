// pelmora [FILE]: converts VBA from FILE (or standard input) to JavaScript
// on standard output.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/Pelmora.h"
#include "core/PelmoraException.h"

namespace {

std::vector<std::string> readLines(std::istream& in) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> lines;
  if (argc > 1 && std::string(argv[1]) != "-") {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "pelmora: cannot open " << argv[1] << "\n";
      return 2;
    }
    lines = readLines(file);
  } else {
    lines = readLines(std::cin);
  }
  try {
    for (const std::string& out : TPelmora::convert(lines)) std::cout << out << "\n";
  } catch (const TPelmoraException& e) {
    std::cerr << "pelmora: " << e.getString() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "pelmora: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
