#include "support/tour.h"

#include <stdexcept>

#include "puzzles/puzzles.h"
#include "story/story.h"

namespace quorvane {
namespace {

void stopHere(Driver& driver, const TourStop& stop, const std::string& state = "") {
  const std::string name = driver.overlay().empty() ? driver.scene() : driver.overlay();
  stop(state.empty() ? name : name + '-' + state);
}

/// Throws unless every text is in view after `delay`.
void awaitWords(Driver& driver, const std::vector<PageText>& texts, double delay = 0) {
  driver.wait(delay);
  for (const PageText& text : texts) {
    if (!driver.sees(text.words)) {
      throw std::runtime_error(driver.scene() + " does not say: " + text.words);
    }
  }
}

void tourModelScreen(Driver& driver, const TourStop& stop) {
  const auto here = [&](const std::string& state = "") { stopHere(driver, stop, state); };
  driver.openModel();
  for (here(); driver.chevron(Direction::next); here()) driver.turnPage();
  driver.choose("Got it!");
  here();

  driver.playToSummary();
  here("baseline");
  driver.choose("tickIcon");
  driver.choose("resetIcon");
  driver.choose("slidersIcon");
  here("sliders");
  driver.setSlider(VariableKey::fractionalDegradationRate, 0);
  here("slidersScrolled");
  driver.choose("tickIcon");
  driver.choose("showGraphIcon");
  driver.tap("playIcon");
  driver.waitUntil([&] { return driver.sees("300 yrs"); });
  here("playing");
  driver.waitUntil([&] { return !driver.overlay().empty(); });
  driver.settle();
  here();
  driver.choose("tickIcon");
  driver.choose("showHideIcon");

  driver.tap(driver.placeOf(ElementKey::birthMultiplier));
  driver.settle();
  here("explanation");
  driver.choose("Graphical Input*");
  here("curve");
  driver.choose("x");
  driver.choose("resetIcon");
  driver.tap(driver.at(0.02, 0.5));
  driver.settle();

  const Point stress = driver.placeOf(ElementKey::consumptionByCapacity);
  if (driver.app().context().isChromeBuild) {
    driver.tap(stress);
    driver.tap(stress);
  } else {
    driver.pinch(stress, 100, 180);
  }
  driver.settle();
  here("zoomed");
}

}  // namespace

void tourShell(Driver& driver, const TourStop& stop) {
  const auto here = [&](const std::string& state = "") { stopHere(driver, stop, state); };
  driver.wait(4000);
  here();
  driver.waitForScene(sceneName::splash);
  here();
  driver.choose("AGREE & CONTINUE");
  here();
  driver.choose("infoIcon");
  here();
  for (const char* entry : {"Related Reading", "Key Limitations"}) {
    driver.choose(entry);
    here();
    for (int i = 0; i < 10; ++i) driver.drag(driver.at(0.5, 0.9), driver.at(0.5, 0.3));
    driver.settle();
    here("end");
    driver.choose("backIcon");
  }
  tourModelScreen(driver, stop);
  driver.goToMainMenu();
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
  const Page* page = currentPage(driver);
  if (const auto* question = page ? std::get_if<SliderQuestion>(&page->kind) : nullptr) {
    driver.answer(question->targets);
  } else if (page && std::holds_alternative<Run>(page->kind)) {
    driver.tap("playIcon");
    driver.waitUntil([&] { return currentPage(driver) != page; });
  } else if (page && std::holds_alternative<EndCard>(page->kind)) {
    driver.tap("tickIcon");
  } else {
    driver.turnPage();
  }
  driver.settle();
}

void tourStory(Driver& driver, const TourStop& stop) {
  const auto here = [&] { stopHere(driver, stop); };
  driver.goToMainMenu();
  driver.choose("the Story");
  here();
  driver.choose(chapterTitles[0]);
  here();
  driver.waitForScene(sceneName::storyPage(1, "scene1"));

  while (driver.scene() != sceneName::mainMenu) {
    const Page* page = currentPage(driver);
    if (page) awaitWords(driver, page->texts, page->textDelay);
    here();
    if (const auto* question = page ? std::get_if<SliderQuestion>(&page->kind) : nullptr) {
      driver.answer({{VariableKey::population, 2500}});
      awaitWords(driver, question->valueWrong.texts);
      here();
      driver.answer(question->targets);
      awaitWords(driver, question->otherWrong.texts);
      here();
      driver.answer({{VariableKey::population, 2000}});
    } else {
      readOn(driver);
    }
  }
}

void tourPuzzles(Driver& driver, const TourStop& stop) {
  driver.goToMainMenu();
  driver.choose("&");
  stopHere(driver, stop);
  driver.choose("Question 1");
  int number = 0;
  for (const Puzzle& puzzle : allPuzzles()) {
    stopHere(driver, stop);
    driver.waitForScene(sceneName::question(++number));
    driver.choose(puzzle.options[puzzle.rightOption]);
    stopHere(driver, stop);
    driver.choose("Check Answer");
    stopHere(driver, stop, "question" + std::to_string(number));
    driver.choose("tickIcon");
  }
}

}  // namespace quorvane
