// What must hold of the app whatever has been done to it.
#pragma once

#include <optional>

#include "support/driver.h"

namespace quorvane {

class Soundness {
 public:
  explicit Soundness(Driver& driver) : driver_(driver) {}

  /// Lets things settle, and throws std::runtime_error unless every node has a real place, the
  /// saved record has lost nothing, and visible controls lead to the main menu, on to the model
  /// screen and through a run to its summary. Ends on the model screen.
  void check();

 private:
  void checkRecord();
  void findTheWayOut();
  void checkModelScreen();

  Driver& driver_;
  std::optional<AppData> lastRecord_;
};

}  // namespace quorvane
