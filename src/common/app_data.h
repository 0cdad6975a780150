// The user's progress: all that the app keeps from one start to the next.
#pragma once

#include <set>

#include "common/data.h"

namespace quorvane {

/// Nothing in the record is ever taken back. Whoever sets something calls `save` at once.
class AppData {
 public:
  static constexpr const char* fileName = "appData.json";
  /// Where a stored record that cannot be read is kept before a new one replaces it. The app's own
  /// saves are whole, so only a copy, a sync or the disk damages the record, and what is left of a
  /// pupil's progress in it may still be recovered by hand. Only the latest is kept.
  static constexpr const char* unreadableFileName = "appData.unreadable.json";

  /// Reads the record, keeping whatever of it is sound. Without one, saves that of a first start.
  explicit AppData(const Data& data);

  /// First takes in whatever is stored, since another tab or window may have added to it, or keeps
  /// what is stored aside if it cannot be read. If the writing fails the record still holds for the
  /// rest of this run of the app.
  bool save();

  bool quoteShown = false;
  bool termsAgreed = false;
  bool helpShown = false;
  bool firstSimDone = false;
  /// The numbers of the open puzzles.
  std::set<int> levelUnlockedData = {1};
  /// Kept in the file, but no chapter is ever locked.
  std::set<int> chapterUnlockedData = {1};

 private:
  /// Adds whatever is sound of the stored record, and says whether there was one.
  bool takeIn(const std::optional<std::string>& stored);

  const Data& data_;
};

}  // namespace quorvane
