// Tours the whole app on each build and holds every screen against the record under tests/record,
// which says line by line what a pupil sees there. Only `scripts/record` renews the record; its
// change belongs in the commit that changes the screen.
#include <gmock/gmock.h>

#include "support/screen_record.h"

namespace quorvane {
namespace {

/// Seen once for each build in a run of the tests, since the tour is long.
const TourRecord& seenOn(const RecordedBuild& build) {
  static std::map<std::string, TourRecord> seen;
  if (const auto found = seen.find(build.name); found != seen.end()) return found->second;
  return seen[build.name] = recordTour(build);
}

/// The screen that a second visit is of: "storyScenes.chapter3.scene4-back" is a second visit of
/// "storyScenes.chapter3.scene4".
std::string firstVisitOf(const std::string& stop) {
  const std::size_t suffix = stop.rfind('-');
  if (suffix == std::string::npos) return "";
  const std::string_view state = std::string_view(stop).substr(suffix + 1);
  return state.starts_with("again") || state == "back" ? stop.substr(0, suffix) : "";
}

class Record : public testing::TestWithParam<RecordedBuild> {};

INSTANTIATE_TEST_SUITE_P(On, Record, testing::ValuesIn(recordedBuilds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(Record, EveryScreenShowsWhatTheRecordSays) {
  const ScreenRecord kept = readRecord(recordFolder(GetParam()));
  ASSERT_FALSE(kept.empty()) << "no record in " << recordFolder(GetParam());
  const TourRecord& seen = seenOn(GetParam());
  const std::string differences = describeDifferences(kept, seen.whole, seen.covered);
  EXPECT_TRUE(differences.empty()) << differences
                                   << "If the screen is meant to change, run scripts/record, read "
                                      "its change, and commit it with the change to the app.";
}

TEST_P(Record, ASecondVisitShowsWhatTheFirstDid) {
  const ScreenRecord& seen = seenOn(GetParam()).comparable;
  int compared = 0;
  for (const auto& [stop, lines] : seen) {
    const std::string first = firstVisitOf(stop);
    if (first.empty()) continue;
    ASSERT_TRUE(seen.contains(first)) << stop << " has no first visit";
    const std::string differences =
        describeDifferences(seen.at(first), lines, seenOn(GetParam()).covered.at(stop));
    EXPECT_TRUE(differences.empty()) << stop << " against " << first << ":\n" << differences;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace quorvane
