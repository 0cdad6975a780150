#include "support/tour.h"

#include <map>
#include <stdexcept>

#include "puzzles/puzzles.h"
#include "story/story.h"

namespace quorvane {
namespace {

using enum VariableKey;

/// What each slider question asks for, as its words put it.
const std::map<std::string, SliderValues> askedValues = {
    // "Set Demand Per Person to 2 trees a year, then press the tick."
    {sceneName::storyPage(4, "scene10"), {{resourceConsumptionPerCapita, 2}}},
    // "...scroll down to Fractional Degradation Rate, and set it to 2% a year."
    {sceneName::storyPage(4, "scene19"), {{fractionalDegradationRate, 2}}},
    // "Set Demand Per Person to 2 trees a year. Then scroll down, and set Fractional Degradation
    // Rate to 2% a year as well."
    {sceneName::storyPage(4, "scene27"),
     {{resourceConsumptionPerCapita, 2}, {fractionalDegradationRate, 2}}},
    // "...scroll down to Fractional Birth Rate, and set it to 0.01 a year."
    {sceneName::storyPage(5, "scene5"), {{fractionalBirthRate, 0.01}}},
};

void stopHere(Driver& driver, const TourStop& stop, const std::string& state = "") {
  const std::string name = driver.overlay().empty() ? driver.scene() : driver.overlay();
  stop(state.empty() ? name : name + '-' + state);
}

/// Throws unless every text is in view after `delay`.
void awaitWords(Driver& driver, const std::vector<PageText>& texts, double delay = 0) {
  driver.wait(delay);
  for (const PageText& text : texts) {
    if (!driver.sees(text.words)) {
      throw std::runtime_error(driver.screen() + " does not say: " + text.words);
    }
  }
}

/// Runs whose summaries tell of each further way that the population can go.
const std::pair<const char*, SliderValues> summarisedRuns[] = {
    {"lessDegradation", {{fractionalDegradationRate, 2}}},
    {"moreDeaths", {{fractionalDeathRate, 0.02}}},
    {"fewTrees", {{resourceCapacity, 10000}}},
    {"noDemand", {{resourceConsumptionPerCapita, 0}}},
    {"moreTrees", {{resourceCapacity, 150000}}},
};

/// What a reader presses on a page before reading on.
const std::map<std::string, const char*> asides = {
    // The last page of chapter 3 speaks of the whole run, whichever plot is chosen.
    {sceneName::storyPage(3, "scene25"), "Tree Capacity"},
};

/// Once a scene has begun to change, stops halfway through the change.
void stopMidway(Driver& driver, const TourStop& stop) {
  driver.waitUntil([&] { return driver.engine().scenes.isChanging(); }, "a change of scene");
  driver.wait(350);
  stop(driver.scene() + "-partway");
}

/// Takes each page that the previous chevrons lead to as "-back", and then pages forwards again.
void walkBack(Driver& driver, const TourStop& stop) {
  const std::string start = driver.scene();
  const int steps = driver.pageThrough(Direction::previous, [&] {
    driver.settle();
    if (const Page* page = currentPage(driver)) awaitWords(driver, page->texts, page->textDelay);
    stopHere(driver, stop, "back");
  });
  for (int step = 0; step < steps; ++step) {
    driver.turnPage();
    driver.settle();
  }
  if (driver.scene() != start) throw std::runtime_error("paged back from " + start + " in vain");
}

/// A tap there closes a panel, and leaves the picture as it is.
Point besidePicture(Driver& driver) {
  return driver.at(0.02, 0.5);
}

std::string withoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

/// Whether a tap on the element reaches it, rather than an icon over it or, where it is too small
/// to be seen, the picture behind it.
bool canTap(Driver& driver, ElementKey key) {
  const auto& element = driver.app().modelView().visualManager.part(key);
  const Node* image = &dynamic_cast<const PictureElement&>(element).image();
  const std::vector<Node*> hits = driver.engine().stage.hitsAt(driver.placeOf(key));
  return !hits.empty() && hits.front() == image;
}

void tourModelScreen(Driver& driver, const TourStop& stop) {
  const auto here = [&](const std::string& state = "") { stopHere(driver, stop, state); };
  driver.openModel();
  here();
  driver.pageThrough(Direction::next, [&] { here(); });
  driver.pageThrough(Direction::previous, [&] { here("back"); });
  driver.pageThrough(Direction::next);
  driver.choose("Got it!");
  here();
  // The controls blink out while the screen is saved, on a build that has the camera.
  if (driver.sees("cameraIcon")) {
    driver.tap("cameraIcon");
    driver.wait(50);
    here("screenshot-partway");
    driver.settle();
  }

  driver.playToSummary();
  here("baseline");
  driver.choose("tickIcon");
  driver.choose("resetIcon");
  driver.choose("slidersIcon");
  here("sliders");
  driver.setSlider(VariableKey::fractionalDegradationRate, 0);
  here("slidersScrolled");
  // Down to the last row, and its default.
  driver.setSlider(VariableKey::fractionalDeathRate, 0.01);
  here("slidersEnd");
  driver.choose("tickIcon");
  driver.choose("showGraphIcon");
  driver.tap("playIcon");
  driver.waitUntil([&] { return driver.sees("300 yrs"); }, "the year 300 of a run");
  here("playing");
  driver.choose("pauseIcon");
  here("paused");
  driver.tap("playIcon");
  driver.waitUntil([&] { return !driver.overlay().empty(); }, "the summary at the end of a run");
  driver.settle();
  here();
  driver.choose("tickIcon");
  here("ended");
  driver.choose("Tree Capacity");
  here("treeCapacity");
  driver.choose("Population");
  driver.choose("showHideIcon");
  here("graphLowered");

  const auto explain = [&](const ElementOptions& element) {
    driver.tap(driver.placeOf(element.visualKey));
    driver.settle();
    here("explanation-" + withoutSpaces(element.title));
    if (element.onTapInfo.isTableFn()) {
      driver.choose("Graphical Input*");
      here("curve-" + withoutSpaces(element.title));
      driver.choose("x");
    }
    driver.tap(besidePicture(driver));
    driver.settle();
  };
  std::vector<const ElementOptions*> unexplained;
  for (const ElementOptions& element : diagramElements()) {
    if (canTap(driver, element.visualKey)) {
      explain(element);
    } else {
      unexplained.push_back(&element);
    }
  }
  driver.choose("resetIcon");
  here("reset");

  for (const auto& [name, values] : summarisedRuns) {
    driver.answer(values);
    driver.playToSummary();
    here(name);
    driver.choose("tickIcon");
    driver.choose("resetIcon");
    driver.choose("slidersIcon");
    driver.choose("RESET");
    driver.choose("tickIcon");
  }

  // A double click steps in, further in and home again; fingers pinch in and out.
  const double homeScale = driver.pictureScale();
  const Point stress = driver.placeOf(ElementKey::consumptionByCapacity);
  const bool byMouse = driver.app().context().isChromeBuild;
  const auto zoom = [&](Point point, bool in) {
    if (byMouse) {
      driver.tap(point);
      driver.tap(point);
    } else if (in) {
      driver.pinch(point, 100, 180);
    } else {
      driver.pinch(driver.at(0.5, 0.5), 300, 60);
    }
    driver.settle();
  };
  const auto zoomIn = [&](Point point) { zoom(point, true); };
  const auto zoomHome = [&] {
    // From as far in as the picture goes, two steps or pinches lead home.
    constexpr int most = 3;
    for (int steps = 0; driver.pictureScale() > homeScale + 0.001; ++steps) {
      if (steps == most) {
        throw std::runtime_error("the picture on " + driver.screen() + " is still at scale " +
                                 std::to_string(driver.pictureScale()) + ", home being " +
                                 std::to_string(homeScale) + ", after zooming out " +
                                 std::to_string(most) + " times");
      }
      zoom(stress, false);
    }
  };
  zoomIn(stress);
  here("zoomed");
  zoomIn(stress);
  here("zoomedFurther");
  zoom(stress, false);
  here("zoomedOut");

  // A click series zooms once at most, and a picture zoomed far or near the edge is dragged.
  for (int tap = 0; tap < 3; ++tap) driver.tap(stress);
  driver.settle();
  here("tripleTapped");
  driver.tap(besidePicture(driver));
  zoomHome();
  zoomIn(driver.at(0.9, 0.3));
  driver.drag(driver.at(0.5, 0.5), driver.at(0.5, 0.5) + Point{0, 30});
  driver.settle();
  here("zoomedAtTheEdge-dragged");
  zoomHome();
  if (!byMouse) {
    driver.pinch(driver.at(0.5, 0.5), 50, 400);
    for (int drag = 0; drag < 10; ++drag) driver.drag(driver.at(0.15, 0.5), driver.at(0.85, 0.5));
    driver.settle();
    here("zoomedFar-dragged");
    zoomHome();
  }

  // What is too small to tap at home, or lies under an icon, is zoomed into and dragged to the
  // middle of the screen.
  const Point middle = driver.at(0.5, 0.5);
  for (const ElementOptions* element : unexplained) {
    zoomIn(middle);
    const Point way = middle - driver.placeOf(element->visualKey);
    for (int drag = 0; drag < 3 && !canTap(driver, element->visualKey); ++drag) {
      driver.drag(middle - way * 0.25, middle + way * 0.25);
    }
    driver.settle();
    // On a wide screen the pan bounds may keep it out of reach.
    if (canTap(driver, element->visualKey)) explain(*element);
    zoomHome();
  }
}

}  // namespace

void tourShell(Driver& driver, const TourStop& stop) {
  const auto here = [&](const std::string& state = "") { stopHere(driver, stop, state); };
  driver.wait(4000);
  here();
  // As the words fade out.
  driver.wait(6400);
  here("partway");
  driver.waitForScene(sceneName::splash);
  here();
  driver.choose("AGREE & CONTINUE");
  here();
  driver.choose("infoIcon");
  here();
  for (const char* entry : {"Related Reading", "Key Limitations"}) {
    driver.choose(entry);
    here();
    // Halfway down, and then to the end.
    for (int i = 0; i < 2; ++i) driver.drag(driver.at(0.5, 0.9), driver.at(0.5, 0.5));
    driver.settle();
    here("scrolled");
    for (int i = 0; i < 10; ++i) driver.drag(driver.at(0.5, 0.9), driver.at(0.5, 0.3));
    driver.settle();
    here("end");
    driver.choose("backIcon");
  }
  here("again");
  tourModelScreen(driver, stop);
  driver.goToMainMenu();
  here("again");
}

const SliderValues& askedBy(const std::string& question) {
  const auto found = askedValues.find(question);
  if (found == askedValues.end()) throw std::runtime_error("nothing known asked by " + question);
  return found->second;
}

const Page* currentPage(Driver& driver) {
  int number = 0;
  for (const Chapter& chapter : allChapters()) {
    ++number;
    for (const Page& page : chapter.pages) {
      if (driver.scene() == sceneName::storyPage(number, page.name)) return &page;
    }
  }
  return nullptr;
}

void readOn(Driver& driver) {
  const std::string from = driver.scene();
  const Page* page = currentPage(driver);
  if (page && std::holds_alternative<SliderQuestion>(page->kind)) {
    driver.answer(askedBy(driver.scene()));
  } else if (page && std::holds_alternative<Run>(page->kind)) {
    driver.tap("playIcon");
    driver.waitUntil([&] { return currentPage(driver) != page; }, "the page after a run");
  } else if (page && std::holds_alternative<EndCard>(page->kind)) {
    driver.tap("tickIcon");
  } else {
    driver.turnPage();
  }
  driver.settle();
  if (driver.scene() == from) throw std::runtime_error("reading on from " + from + " led nowhere");
}

int storyLength() {
  std::size_t length = 0;
  for (const Chapter& chapter : allChapters()) length += 1 + chapter.pages.size();
  return static_cast<int>(length);
}

void tourStory(Driver& driver, const TourStop& stop) {
  const auto here = [&] { stopHere(driver, stop); };
  driver.goToMainMenu();
  driver.choose("the Story");
  here();
  driver.choose(chapterTitles[0]);

  for (int read = 0; driver.scene() != sceneName::mainMenu; ++read) {
    if (read == storyLength()) {
      throw std::runtime_error("the story goes on past its " + std::to_string(storyLength()) +
                               " pages, on " + driver.screen());
    }
    const std::string shown = driver.scene();
    const Page* page = currentPage(driver);
    if (page) awaitWords(driver, page->texts, page->textDelay);
    here();
    // The pages before it can be paged back into; what follows it cannot.
    if (page && !std::holds_alternative<Reading>(page->kind)) walkBack(driver, stop);
    if (const auto aside = asides.find(driver.scene()); aside != asides.end()) {
      driver.choose(aside->second);
    }
    if (!page && !driver.chevron(Direction::next)) {
      stopMidway(driver, stop);
      driver.waitUntil([&] { return currentPage(driver) && !driver.engine().scenes.isChanging(); },
                       "the first page after the title");
    } else if (const auto* question = page ? std::get_if<SliderQuestion>(&page->kind) : nullptr) {
      const SliderValues& asked = askedBy(driver.scene());
      driver.choose("slidersIcon");
      stopHere(driver, stop, "sliders");
      driver.setSlider(VariableKey::population, 2500);
      driver.choose("tickIcon");
      awaitWords(driver, question->valueWrong.texts);
      here();
      driver.answer(asked);
      awaitWords(driver, question->otherWrong.texts);
      here();
      driver.answer({{VariableKey::population, 2000}});
    } else if (page && std::holds_alternative<Run>(page->kind)) {
      driver.tap("playIcon");
      driver.wait(1000);
      stopHere(driver, stop, "playing");
      driver.waitUntil([&] { return currentPage(driver) != page; }, "the page after a run");
      driver.settle();
    } else {
      readOn(driver);
    }
    if (driver.scene() == shown) throw std::runtime_error("the story stays on " + driver.screen());
  }
  stopHere(driver, stop, "againAfterStory");
}

void tourPuzzles(Driver& driver, const TourStop& stop) {
  driver.goToMainMenu();
  driver.choose("&");
  stopHere(driver, stop);
  driver.choose("Question 1");
  int number = 0;
  for (const Puzzle& puzzle : allPuzzles()) {
    stopHere(driver, stop);
    stopMidway(driver, stop);
    driver.waitForScene(sceneName::question(++number));
    stopHere(driver, stop);
    if (number == 1) {
      // A wrong answer rocks the screen.
      driver.choose(puzzle.options[(puzzle.rightOption + 1) % puzzle.options.size()]);
      driver.tap("Check Answer");
      driver.wait(120);
      stopHere(driver, stop, "wrong-partway");
      driver.settle();
    }
    driver.choose(puzzle.options[puzzle.rightOption]);
    stopHere(driver, stop, "chosen");
    driver.choose("Check Answer");
    stopHere(driver, stop, "question" + std::to_string(number));
    driver.choose("tickIcon");
    if (number == 1) {
      // Between two puzzles, the menu offers the one that the first has unlocked.
      driver.waitForScene(sceneName::question(2));
      driver.goToMainMenu();
      driver.choose("&");
      stopHere(driver, stop, "oneSolved");
      driver.choose("Question 2");
    }
  }
  stopHere(driver, stop, "solved");
}

void tourSecondVisits(Driver& driver, const TourStop& stop) {
  driver.openPuzzle(1);
  driver.settle();
  stopHere(driver, stop, "again");
  driver.choose("Go to the Model");
  stopHere(driver, stop, "againFromAPuzzle");
  driver.choose("backIcon");
  stopHere(driver, stop, "againFromTheModel");
  // A chapter opened from the contents moves on by itself.
  for (std::size_t chapter = 1; chapter < allChapters().size(); ++chapter) {
    driver.goToMainMenu();
    driver.choose("the Story");
    driver.choose(chapterTitles[chapter]);
    stopHere(driver, stop, "fromContents");
    stopMidway(driver, stop);
    driver.waitUntil([&] { return !driver.engine().scenes.isChanging(); },
                     "the chapter's first page");
    driver.settle();
  }
  driver.restart();
  driver.wait(1000);
  stopHere(driver, stop, "agreed");
  driver.waitForScene(sceneName::mainMenu);
  driver.settle();
  stopHere(driver, stop, "againAfterRestart");
}

}  // namespace quorvane
