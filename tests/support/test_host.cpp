/*
 * Makes a uniquely named folder for each object and deletes it with its contents in the
 * destructor, where a failure is ignored.
 */
#include "support/test_host.h"

#include <cstdlib>
#include <stdexcept>

namespace quorvane {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

}  // namespace quorvane
