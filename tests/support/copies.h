// Work done in a copy of the test's process, so that what it does to the app there leaves the app
// here as it was.
#pragma once

#include <sys/types.h>

#include <functional>

namespace quorvane {

struct Copy {
  pid_t id;
  /// The end of a pipe to read what the copy writes; the copy closes its own end when it is done.
  int output;
};

/// Starts a copy that runs `work` with the end to write to, and exits: with 0 once `work` returns,
/// with 1 if it throws. The caller reaps it.
Copy startCopy(const std::function<void(int output)>& work);

}  // namespace quorvane
