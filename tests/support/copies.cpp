/*
 * Forks the process and pipes the child's output back to the parent.
 */
#include "support/copies.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace quorvane {

Copy startCopy(const std::function<void(int output)>& work) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    close(ends[0]);
    int status = 0;
    try {
      work(ends[1]);
    } catch (...) {
      status = 1;
    }
    close(ends[1]);
    // Skips the exit handlers and stdio buffers inherited from the parent.
    _exit(status);
  }
  // An open write end here would keep the reader from reaching end of file.
  close(ends[1]);
  return {child, ends[0]};
}

}  // namespace quorvane
