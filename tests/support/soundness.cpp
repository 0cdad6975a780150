/*
 * Holds the running app to a set of rules, throwing at the first that fails. check() looks over
 * the stage's nodes, then the saved record, then finds its way to the main menu, from which the
 * model screen is opened and a run played. The last record read is kept between calls, so progress
 * lost from one check to the next shows only when the same object makes both.
 */
#include "support/soundness.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quorvane {
namespace {

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

void checkPlaces(const Node& node) {
  // One test covers all six values, since an infinity or NaN in any of them spoils the sum; even
  // infinity plus minus infinity gives NaN.
  require(std::isfinite(node.x() + node.y() + node.xScale() + node.yScale() + node.rotation() +
                        node.alpha()),
          "a node's place or scale is not a number");
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) checkPlaces(*child);
  }
}

bool holdsAllOf(const AppData& later, const AppData& earlier) {
  const auto includes = [](const std::set<int>& all, const std::set<int>& some) {
    // std::includes needs sorted ranges, which std::set gives: {1, 2, 3} includes {1, 3}, but {1,
    // 2} does not.
    return std::includes(all.begin(), all.end(), some.begin(), some.end());
  };
  return later.quoteShown >= earlier.quoteShown && later.termsAgreed >= earlier.termsAgreed &&
         later.helpShown >= earlier.helpShown && later.firstSimDone >= earlier.firstSimDone &&
         includes(later.levelUnlockedData, earlier.levelUnlockedData) &&
         includes(later.chapterUnlockedData, earlier.chapterUnlockedData);
}

}  // namespace

void Soundness::check() {
  // Nodes are checked as they stand, perhaps in mid-movement, before settling brings them to rest.
  checkPlaces(driver_.engine().stage);
  driver_.settle();
  checkPlaces(driver_.engine().stage);
  require(driver_.engine().stage.rotation() == 0, "the stage is askew");
  checkRecord();

  findTheWayOut();
  for (const char* name : {"stickppl", "playIcon", "Years", "(HIDE PLOT)", "RESET"}) {
    require(!driver_.sees(name), std::string(name) + " shows on the main menu");
  }
  require(driver_.shown<Text>().size() == 4, "a stray text shows on the main menu");
  checkModelScreen();
}

void Soundness::checkRecord() {
  const auto file = Data(driver_.host()).loadJSONData(AppData::fileName);
  require(file && file->is_object(), "the saved record is not valid");
  const AppData saved = driver_.savedRecord();
  // The file may hold more than the app does in memory, but not less.
  require(holdsAllOf(saved, driver_.app().context().appData), "progress was not saved");
  require(!lastRecord_ || holdsAllOf(saved, *lastRecord_), "the saved record lost something");
  // Reached only when both comparisons pass, so a failed check leaves the older record as the
  // measure.
  lastRecord_.emplace(saved);
}

/// Presses whatever a person would to get out, and otherwise waits for the screen to move on.
void Soundness::findTheWayOut() {
  const ScaleManager& scale = driver_.app().context().scale;
  for (int tries = 0; driver_.scene() != sceneName::mainMenu; ++tries) {
    require(tries < 30, "no way out of " + driver_.scene() + ' ' + driver_.overlay());
    // Order matters: the first name in view is pressed, and these come before turning a page or
    // going back.
    const auto exits = {"(HIDE PLOT)", "tickIcon", "Got it!", "AGREE & CONTINUE"};
    const auto exit = std::find_if(exits.begin(), exits.end(),
                                   [this](const char* name) { return driver_.sees(name); });
    if (exit != exits.end()) {
      driver_.tap(*exit);
    } else if (driver_.sees("whiteChevron")) {
      driver_.turnPage();
    } else if (driver_.sees("backIcon")) {
      driver_.tap(Point{scale.w(0.1), scale.topRow()});
    }
    driver_.settle();
  }
  driver_.settle();
}

void Soundness::checkModelScreen() {
  driver_.choose("the Model");
  if (!driver_.overlay().empty()) {
    driver_.pageThrough(Direction::next);
    driver_.choose("Got it!");
  }
  const bool hasCamera = !driver_.app().context().isChromeBuild;
  // The camera icon must be absent on the Chrome build and present on others.
  require(driver_.sees("backIcon") && driver_.sees("showGraphIcon") && driver_.sees("stickppl") &&
              driver_.sees("cameraIcon") == hasCamera,
          "the model screen lacks something");
  require(!driver_.sees("pauseIcon") && !driver_.sees("showHideIcon") && !driver_.sees("Years"),
          "the model screen opens with a run going or the graph up");

  if (!driver_.sees("playIcon")) driver_.choose("resetIcon");
  driver_.playToSummary();
  driver_.choose("tickIcon");
  require(driver_.sees("500 yrs") && driver_.sees("resetIcon"), "the summary kept the controls");
  driver_.choose("showGraphIcon");
  require(driver_.sees("Years"), "the graph does not rise");
}

}  // namespace quorvane
