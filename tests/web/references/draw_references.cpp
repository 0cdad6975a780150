// Writes what the desktop's canvas draws at the stops where the browser's drawing is held against
// it. Both hosts run the same app on a virtual clock, so each stop is reached by the same taps and
// drawn once everything on it has come to rest. Each stop starts the app afresh, as each browser
// test opens a fresh page, so that no stop finds what an earlier one left.
#include <functional>
#include <iostream>
#include <utility>

#include "support/driver.h"

namespace quorvane {
namespace {

/// One who has been through the first screens, but not yet the model screen's help.
constexpr const char* beforeTheHelp = R"({"quoteShown": true, "termsAgreed": true})";

/// Like the browser's virtual clock, it lets time pass until nothing is due.
void comeToRest(Driver& driver) {
  driver.waitUntil([&] { return !driver.engine().nextDue(); }, "nothing more to be due");
}

/// The title card moves on by itself to a page that plays a run on its graph, and when the run
/// ends, so does that page.
void playStoryGraph(Driver& driver) {
  driver.openChapter(3);
  comeToRest(driver);
  driver.tap("playIcon");
}

void playAndClose(Driver& driver) {
  driver.openModel();
  driver.playToSummary();
  driver.choose("tickIcon");
  driver.choose("showGraphIcon");
}

struct Stop {
  const char* name;
  const char* record;
  std::function<void(Driver&)> reach;
};

const Stop stops[] = {
    // The first start, whose link is the one text in a colour.
    {"splash", newUser, [](Driver&) {}},
    {"story", returningUser, [](Driver& driver) { driver.openChapter(1); }},
    {"storyGraph", returningUser, playStoryGraph},
    // Four pages on, the picture fades what the page does not discuss.
    {"storyFaded", returningUser,
     [](Driver& driver) {
       playStoryGraph(driver);
       for (int page = 0; page < 4; ++page) {
         comeToRest(driver);
         driver.turnPage();
       }
     }},
    {"model", returningUser, [](Driver& driver) { driver.openModel(); }},
    {"help", beforeTheHelp, [](Driver& driver) { driver.openModel(); }},
    {"summary", returningUser,
     [](Driver& driver) {
       driver.openModel();
       driver.playToSummary();
     }},
    {"graph", returningUser, playAndClose},
    {"sliders", returningUser,
     [](Driver& driver) {
       driver.openModel();
       driver.choose("slidersIcon");
     }},
    {"popup", returningUser,
     [](Driver& driver) {
       driver.openPuzzle(1);
       driver.choose("Yes");
       driver.choose("Check Answer");
     }},
};

}  // namespace
}  // namespace quorvane

/// The browser's page, as tests/web/drawing.test.mjs opens it: a window of this size on a computer.
int main(int argc, char* argv[]) {
  using namespace quorvane;
  try {
    if (argc != 2) throw std::invalid_argument("usage: draw_references DIR");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Stop& stop : stops) {
      Driver driver({.size = phone, .device = chromebookDevice, .record = stop.record});
      stop.reach(driver);
      comeToRest(driver);
      driver.savePng(folder / (std::string(stop.name) + ".png"));
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "draw_references: " << error.what() << '\n';
    return 1;
  }
}
