#include <iostream>

#include "verbs.h"

int main(int argc, char** argv) {
  return design::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
