// Writes the baseline run that the app ships. It is computed from the model at every build, so the
// two cannot drift apart.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "common/model_files.h"
#include "sim/pop_dyn.h"
#include "sim/run_module.h"

int main(int argc, char* argv[]) {
  using namespace quorvane;
  if (argc != 2) {
    std::cerr << "usage: make_baseline FILE\n";
    return 2;
  }
  std::ofstream file(argv[1]);
  file << runToJson(*runOnce(popDyn()));
  file.close();
  if (!file) std::cerr << "make_baseline: cannot write " << argv[1] << '\n';
  return file ? 0 : 1;
}
