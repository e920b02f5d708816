// The project page of a script, for the browser tests:
//   write_project_page BUNDLE.js TITLE [LIBRARY.js]... > page.html
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ProjectPage.h"

namespace {

std::string fileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: write_project_page BUNDLE.js TITLE [LIBRARY.js]...\n";
    return 2;
  }
  try {
    std::vector<std::string> libraries;
    for (int i = 3; i < argc; ++i) libraries.push_back(fileText(argv[i]));
    std::cout << projectPage(fileText(argv[1]), argv[2], libraries);
  } catch (const std::exception& e) {
    std::cerr << "write_project_page: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
