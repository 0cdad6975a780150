// What each thing that a pupil does on the model screen does at each stage of a run, as one table:
// a row for each stage, a column for each action, held on both builds with the graph down and up.
#include "support/model_readings.h"
#include "support/model_screen_test.h"

namespace quorvane {
namespace {

using Control = ControlBar::Control;

/// In the middle of the picture, where no control covers it all on any shape of screen.
constexpr ElementKey tapped = ElementKey::consumptionByCapacity;

const ElementOptions& tappedElement() {
  for (const ElementOptions& element : diagramElements()) {
    if (element.visualKey == tapped) return element;
  }
  throw std::logic_error("no such element");
}

const Text& timeLabel(Driver& driver) {
  return driver.app().modelView().simController.controlBar().timeLabel();
}

double yearShown(Driver& driver) {
  return std::stod(timeLabel(driver).text());
}

/// Whether the time moves, and else where it stands: "held" where it is where the action found it.
std::string timeOf(Driver& driver, const std::string& before) {
  const std::string now = timeLabel(driver).text();
  driver.wait(100);
  const std::string later = timeLabel(driver).text();
  if (later != now) return "runs on";
  if (later == "0 yr" || later == "500 yrs") return later;
  return later == before ? "held" : "held at " + later;
}

/// Whether the picture stands as the model has it in the year shown, as the population reads,
/// which differs from each year to the next. At rest it reads nothing.
std::string pictureOf(Driver& driver) {
  static const RunData baseline = runWith({});
  const auto& element = dynamic_cast<const PictureElement&>(
      driver.app().modelView().visualManager.part(ElementKey::population));
  const auto texts = textsIn(element);
  if (texts.size() < 2) return "the picture at rest";
  const double value = valueAt(*baseline, yearShown(driver), VariableKey::population);
  return texts[1] == valueLabelText(value) ? "the picture at that year"
                                           : "the picture at " + texts[1];
}

/// The run's dots of the plot shown against the year shown, and whether the baseline's are there
/// too.
std::string dotsOf(Driver& driver) {
  const Dots dots = dotsShown(driver);
  const int step = driver.app().context().isChromeBuild ? 4 : 2;
  const int toTheYear = static_cast<int>(yearShown(driver)) / step + 1;
  const std::string run = dots.run == 0           ? "no run on the graph"
                          : dots.run == toTheYear ? "the run on the graph to that year"
                                                  : std::to_string(dots.run) + " dots of the run";
  return run + (dots.baseline > 0 ? " over the baseline" : "");
}

/// Under both tabs, told once where they agree. Ends on the population's tab, where it began.
std::string graphOf(Driver& driver) {
  if (!driver.sees("Years")) return "graph down";
  const GraphManager& graph = driver.app().modelView().graphManager;
  std::vector<std::string> tabs;
  for (const char* tab : {"Tree Capacity", "Population"}) {
    const PlotGroup* before = &graph.shownPlot();
    driver.tap(tab);
    if (&graph.shownPlot() == before) return std::string("the tab ") + tab + " takes no tap";
    tabs.push_back(dotsOf(driver));
  }
  return tabs[0] == tabs[1] ? tabs[0] : "trees: " + tabs[0] + ", population: " + tabs[1];
}

/// The time, the picture, the graph and the icons, as "held, the picture at that year | graph
/// down | back play reset showGraph camera". `before` is the time that the action found.
std::string lookOf(Driver& driver, const std::string& before) {
  const std::string time = timeOf(driver, before);
  return time + ", " + pictureOf(driver) + " | " + graphOf(driver) + " | " + iconsShown(driver);
}

/// "explains Stress" where the panel has risen all the way and shows the element's title,
/// equation and words in front of all else, and else what is amiss.
std::string explanationShown(Driver& driver) {
  const OnTapInfo& info = tappedElement().onTapInfo;
  Shape* equation = driver.find(info.eqnText);
  if (!equation || !driver.app().modelView().onTapManager.infoShown()) return "";
  const std::string explains = std::string("explains ") + info.titleText;
  if (!driver.sees(info.infoText) || !driver.sees(info.titleText)) return explains + " in part";
  const Node* panel = equation;
  while (panel->parent() != &driver.engine().stage) panel = panel->parent();
  // Risen, the panel stands where it was built.
  if (std::abs(panel->y()) > 0.5) return explains + " out of place";
  const auto hits = driver.engine().stage.hitsAt(equation->boundsOnScreen().center());
  if (!hits.empty() && isWithin(hits.front(), panel)) return explains;
  return explains + " behind " + (driver.sees("Years") ? "the graph" : "something");
}

/// An action, and what it opens or does, told in a few words. It closes what it opened, so that
/// the look that follows is the screen that the pupil is left with.
using Action = std::function<std::string(Driver&)>;

std::string tapElement(Driver& driver) {
  driver.tap(clickablePointOf(driver, tapped).value());
  driver.settle();
  const std::string shown = explanationShown(driver);
  if (shown.empty()) return "nothing";
  driver.tap(driver.at(0.02, 0.5));
  driver.settle();
  return shown;
}

/// By a double click on the Chromebook's build and by a pinch on the phone's, on the element.
std::string zoom(Driver& driver) {
  const double before = driver.pictureScale();
  const Point point = clickablePointOf(driver, tapped).value();
  if (driver.app().context().isChromeBuild) {
    driver.tap(point);
    driver.tap(point);
  } else {
    driver.pinch(point, 100, 180);
  }
  driver.settle();
  const std::string shown = explanationShown(driver);
  return std::string(driver.pictureScale() > 1.01 * before ? "zooms" : "does not zoom") +
         (shown.empty() ? "" : ", and " + shown);
}

/// Where the icon lies, or would lie were it shown.
Point iconPlace(Driver& driver, Control control) {
  return driver.app().modelView().simController.controlBar().iconBounds(control).center();
}

std::string sliders(Driver& driver) {
  driver.tap(iconPlace(driver, Control::sliders));
  driver.settle();
  if (!driver.sees("tickIcon")) return "nothing";
  driver.choose("tickIcon");
  return "opens the sliders";
}

std::string camera(Driver& driver) {
  std::string taken = "no photo";
  driver.host().beforePhoto = [&] {
    const std::string icons = iconsShown(driver);
    taken = icons.empty() ? "a photo" : "a photo with " + icons;
  };
  driver.tap(iconPlace(driver, Control::camera));
  driver.settle();
  driver.host().beforePhoto = {};
  return taken;
}

/// Leaves, and comes back after a while.
std::string back(Driver& driver) {
  driver.choose("backIcon");
  const std::string left = driver.scene() == sceneName::mainMenu ? "main menu" : driver.scene();
  driver.wait(2000);
  driver.choose("the Model");
  return left;
}

/// To a run's first frame: even on the Chromebook, whose steps are the larger, it is still
/// running after all that an action takes.
void play(Driver& driver) {
  driver.tap("playIcon");
  driver.waitUntil([&] { return !driver.sees("0 yr"); }, "the run's first frame");
}

void pause(Driver& driver) {
  play(driver);
  driver.wait(300);
  driver.choose("pauseIcon");
}

void resume(Driver& driver) {
  pause(driver);
  const std::string paused = timeLabel(driver).text();
  driver.tap("playIcon");
  driver.waitUntil([&] { return timeLabel(driver).text() != paused; }, "the run's next frame");
}

/// Back leaves a playing run paused, and lowers the graph, which the pupil then raises again.
void leaveWhilePlaying(Driver& driver) {
  const bool graphUp = driver.sees("Years");
  play(driver);
  back(driver);
  if (graphUp) driver.choose("showGraphIcon");
}

void end(Driver& driver) {
  driver.playToSummary();
  driver.choose("tickIcon");
}

void resetAfter(Driver& driver, void (*stage)(Driver&)) {
  stage(driver);
  driver.choose("resetIcon");
}

/// How the screen stands in a state, as `lookOf` tells it.
struct Look {
  /// The time and the picture.
  const char* run;
  /// While the graph is up.
  const char* graph;
  /// With the graph down, on the phone's build.
  const char* icons;

  std::string told(bool graphUp) const {
    std::string shown = icons;
    if (graphUp) shown.replace(shown.find("showGraph"), 9, "showHide");
    return std::string(run) + " | " + (graphUp ? graph : "graph down") + " | " + shown;
  }
};

constexpr Look atRest = {"0 yr, the picture at rest", "no run on the graph",
                         "back play sliders showGraph camera"};
constexpr Look atRestAfterARun = {"0 yr, the picture at rest",
                                  "no run on the graph over the baseline",
                                  "back play sliders showGraph camera"};
constexpr Look running = {"runs on, the picture at that year", "the run on the graph to that year",
                          "back pause showGraph camera"};
constexpr Look paused = {"held, the picture at that year", "the run on the graph to that year",
                         "back play reset showGraph camera"};
constexpr Look ended = {"500 yrs, the picture at that year",
                        "the run on the graph to that year over the baseline",
                        "back reset showGraph camera"};

/// What a tap on an element does before play, and so wherever the run is not playing.
constexpr const char* explains = "explains Stress";

/// What each action does, and, after " -> ", how the screen is then found where that differs from
/// the state's look. Back lowers the graph, and comes back to the look with the graph down.
struct Row {
  const char* state;
  std::function<void(Driver&)> reach;
  Look look;
  const char* tapElement;
  const char* zoom;
  const char* sliders;
  /// The phone's build alone has a camera.
  const char* camera;
  const char* back;
};

const Row rows[] = {
    {"before play", [](Driver&) {}, atRest, explains, "zooms", "opens the sliders", "a photo",
     "main menu"},
    {"playing", play, running, "nothing", "zooms", "nothing", "a photo",
     "main menu -> held, the picture at that year | graph down | back play reset showGraph camera"},
    {"playing again after a pause", resume, running, "nothing", "zooms", "nothing", "a photo",
     "main menu -> held, the picture at that year | graph down | back play reset showGraph camera"},
    {"paused", pause, paused, explains, "zooms", "nothing", "a photo", "main menu"},
    {"paused by leaving while playing", leaveWhilePlaying, paused, explains, "zooms", "nothing",
     "a photo", "main menu"},
    {"paused and reset", [](Driver& driver) { resetAfter(driver, pause); }, atRest, explains,
     "zooms", "opens the sliders", "a photo", "main menu"},
    {"ended, with the summary closed", end, ended, explains, "zooms", "nothing", "a photo",
     "main menu"},
    {"ended and reset", [](Driver& driver) { resetAfter(driver, end); }, atRestAfterARun, explains,
     "zooms", "opens the sliders", "a photo", "main menu"},
};

class RunStates : public testing::TestWithParam<std::tuple<Build, bool>> {
 protected:
  const Build build = std::get<0>(GetParam());
  const bool graphUp = std::get<1>(GetParam());
  const bool chromebook = build.device.platform == chromebookDevice.platform;

  /// The Chromebook's build has no camera.
  std::string onThisBuild(std::string told) const {
    if (!chromebook) return told;
    for (std::size_t at; (at = told.find(" camera")) != std::string::npos;) told.erase(at, 7);
    return told;
  }
};

INSTANTIATE_TEST_SUITE_P(On, RunStates,
                         testing::Combine(testing::ValuesIn(bothBuilds), testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "WithTheGraphUp" : "WithTheGraphDown");
                         });

TEST_P(RunStates, EachActionDoesWhatItDoesBeforePlayUnlessTheRunIsPlaying) {
  for (const Row& row : rows) {
    const std::tuple<const char*, Action, const char*, bool> cells[] = {
        {"a tap on an element", tapElement, row.tapElement, true},
        {chromebook ? "a double click" : "a pinch", zoom, row.zoom, true},
        {"the sliders icon", sliders, row.sliders, true},
        {"the camera", camera, row.camera, !chromebook},
        {"back", back, row.back, true}};
    for (const auto& [name, action, expected, applies] : cells) {
      if (!applies) continue;
      SCOPED_TRACE(std::string(row.state) + ", " + name);
      Driver driver({.size = build.size, .device = build.device});
      driver.openModel();
      if (graphUp) driver.choose("showGraphIcon");
      row.reach(driver);
      const std::string look = onThisBuild(row.look.told(graphUp));
      const std::string found = lookOf(driver, timeLabel(driver).text());
      if (found != look) {
        ADD_FAILURE() << "as the state stands: " << found << "\nfor: " << look;
        continue;
      }

      const std::string before = timeLabel(driver).text();
      const std::string did = action(driver);
      const std::string after = lookOf(driver, before);
      const std::string lookAfter =
          std::string_view(name) == "back" ? onThisBuild(row.look.told(false)) : look;
      EXPECT_EQ(did + (after == lookAfter ? "" : " -> " + after), onThisBuild(expected));
    }
  }
}

}  // namespace
}  // namespace quorvane
