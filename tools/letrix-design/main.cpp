/*
 * Answers a lone --version; other arguments, less the program name, go to design::Run, which gives
 * the exit status.
 */
#include <iostream>
#include <string_view>

#include "letrix/version.h"
#include "verbs.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "letrix-design " LETRIX_VERSION "\n";
    return 0;
  }
  return design::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
