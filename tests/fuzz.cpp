// Runs the random user for one seed, for as long as asked.
#include <iostream>
#include <string>

#include "support/random_user.h"

int main(int argc, char* argv[]) {
  const bool trace = argc == 4 && std::string(argv[1]) == "--trace";
  if (argc != 3 && !trace) {
    std::cerr << "usage: scripts/fuzz [--trace] SEED EVENTS\n";
    return 2;
  }
  try {
    const std::string seed = argv[argc - 2];
    // First, so that the seed is known even if a sanitizer ends the program.
    std::cout << "seed " << seed << std::endl;
    quorvane::actAtRandom(std::stoul(seed), std::stoi(argv[argc - 1]),
                          trace ? &std::cerr : nullptr);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
