// Tours the whole app on each build and holds what the engine draws at every stop against the
// record under tests/drawn. Only `scripts/record` renews it, with the record of the screens.
#include <gmock/gmock.h>

#include "support/drawing_record.h"

namespace quorvane {
namespace {

class Drawing : public testing::TestWithParam<RecordedBuild> {};

INSTANTIATE_TEST_SUITE_P(On, Drawing, testing::ValuesIn(recordedBuilds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(Drawing, EveryScreenIsDrawnAsTheRecordSays) {
  const ScreenRecord kept = readRecord(drawingFolder(GetParam()));
  ASSERT_FALSE(kept.empty()) << "no record in " << drawingFolder(GetParam());
  const std::string differences = describeDifferences(kept, recordDrawingTour(GetParam()));
  EXPECT_TRUE(differences.empty())
      << "What the engine asks the canvas to draw differs from the record:\n"
      << differences
      << "If the drawing is meant to change, run scripts/record, read its change, and commit it "
         "with the change to the app.";
}

}  // namespace
}  // namespace quorvane
