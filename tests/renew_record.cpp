// Renews the record of the screens of one build, and the record of what is drawn on them, from the
// app as it is now, and tells what that changed. Only `scripts/record` runs it: the tests compare,
// and never write.
#include <algorithm>
#include <cstring>
#include <iostream>

#include "support/drawing_record.h"

int main(int argc, char* argv[]) {
  using namespace quorvane;
  try {
    const auto build = std::find_if(std::begin(recordedBuilds), std::end(recordedBuilds),
                                    [&](const RecordedBuild& each) {
                                      return argc == 2 && std::strcmp(each.name, argv[1]) == 0;
                                    });
    if (build == std::end(recordedBuilds)) {
      throw std::invalid_argument("usage: renew_record android|chromebook");
    }
    const auto renew = [&](const char* what, const std::filesystem::path& folder,
                           const ScreenRecord& seen,
                           const std::map<std::string, Covered>& covered = {}) {
      const ScreenRecord kept = readRecord(folder);
      writeRecord(folder, seen);
      const std::string differences = describeDifferences(kept, seen, covered);
      std::cout << build->name << ", " << what << ": "
                << (differences.empty() ? "no change\n" : "the record changed:\n" + differences);
    };
    const TourRecord seen = recordTour(*build);
    renew("what is seen", recordFolder(*build), seen.whole, seen.covered);
    renew("what is drawn", drawingFolder(*build), recordDrawingTour(*build));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
