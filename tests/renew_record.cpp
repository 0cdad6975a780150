// Renews the record of the screens of one build from the app as it is now, and tells what that
// changed. Only `scripts/record` runs it: the tests compare, and never write.
#include <algorithm>
#include <cstring>
#include <iostream>

#include "support/screen_record.h"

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
    const std::filesystem::path folder = recordFolder(*build);
    const ScreenRecord kept = readRecord(folder);
    const TourRecord seen = recordTour(*build);
    writeRecord(folder, seen.whole);
    const std::string differences = describeDifferences(kept, seen.whole, seen.covered);
    std::cout << build->name << ": "
              << (differences.empty() ? "no change\n" : "the record changed:\n" + differences);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
