// The seven multiple-choice puzzles: for each a title card and a question screen, and the popup
// that explains a right answer.
#pragma once

#include <span>
#include <vector>

#include "common/context.h"

namespace quorvane {

struct Puzzle {
  const char* question;
  std::vector<const char*> options;
  /// Counted from 0.
  std::size_t rightOption;
  const char* explanation;
  /// A fraction for `ScaleManager::wa`.
  double popupHeight = 1;
  /// A fraction of the height.
  double rowSpacing = 0.12;
  /// How much nearer than that the first row comes to the question; a fraction for `wa`.
  double firstRowLift = 0.02;
  /// A fraction of the width.
  double labelWidth = 0.7;
};

/// Puzzle n is entry n - 1.
std::span<const Puzzle> allPuzzles();

void addPuzzles(const Context& context);

}  // namespace quorvane
