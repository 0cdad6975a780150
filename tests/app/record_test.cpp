// Tours the whole app on each build and holds every screen against the record under tests/record,
// which says line by line what a pupil sees there. `scripts/record` renews the record; its change
// belongs in the commit that changes the screen.
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/screen_record.h"
#include "support/tour.h"

namespace quorvane {
namespace {

struct Build {
  const char* name;
  DeviceInfo device;
};

const Build builds[] = {{"android", androidDevice}, {"chromebook", chromebookDevice}};

/// What the tour saw, in whole and as far as a second visit must show the same.
struct Seen {
  ScreenRecord whole;
  ScreenRecord comparable;
};

/// Seen once for each build in a run of the tests, since the tour is long.
const Seen& seenOn(const Build& build) {
  static std::map<std::string, Seen> seen;
  if (const auto found = seen.find(build.name); found != seen.end()) return found->second;
  Seen& record = seen[build.name];
  Driver driver({phone, build.device, newUser});
  const TourStop take = [&](const std::string& name) {
    const std::string stop = name.substr(name.find('.') + 1);
    if (!record.whole.emplace(stop, describeScreen(driver)).second) {
      throw std::logic_error("the tour stops twice at " + stop);
    }
    // The model view carries over from page to page, forwards and backwards.
    record.comparable[stop] = stop.starts_with("storyScenes.")
                                  ? describeScreen(driver, pageAndTitles(driver))
                                  : record.whole[stop];
  };
  tourShell(driver, take);
  tourStory(driver, take);
  tourPuzzles(driver, take);
  tourSecondVisits(driver, take);
  return record;
}

std::filesystem::path folderOf(const Build& build) {
  return std::filesystem::path(QUORVANE_RECORD_DIR) / build.name;
}

/// The screen that a second visit is of: "storyScenes.chapter3.scene4-back" is a second visit of
/// "storyScenes.chapter3.scene4".
std::string firstVisitOf(const std::string& stop) {
  const std::size_t suffix = stop.rfind('-');
  if (suffix == std::string::npos) return "";
  const std::string_view state = std::string_view(stop).substr(suffix + 1);
  return state.starts_with("again") || state == "back" ? stop.substr(0, suffix) : "";
}

class Record : public testing::TestWithParam<Build> {};

INSTANTIATE_TEST_SUITE_P(On, Record, testing::ValuesIn(builds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(Record, EveryScreenShowsWhatTheRecordSays) {
  const ScreenRecord& seen = seenOn(GetParam()).whole;
  if (std::getenv("QUORVANE_RENEW_RECORD")) {
    writeRecord(folderOf(GetParam()), seen);
    GTEST_SKIP() << "renewed the record";
  }
  const std::string differences = describeDifferences(readRecord(folderOf(GetParam())), seen);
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
    const std::string differences = describeDifferences(seen.at(first), lines);
    EXPECT_TRUE(differences.empty()) << stop << " against " << first << ":\n" << differences;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace quorvane
