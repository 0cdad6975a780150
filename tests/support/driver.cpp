/*
 * Drives the app as a user would, with taps and drags at places found among the shapes on the
 * stage, and then waits for what should follow. Larger steps build on smaller ones: opening a
 * chapter or puzzle first returns to the main menu, and answering sets the sliders one by one.
 * Several steps throw with the name of the current screen when the thing to touch is absent.
 */
#include "support/driver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/slider.h"
#include "story/story.h"

namespace quorvane {

Driver::Driver(const Options& options)
    : StageDriver(options.size), host_(options.device, options.sharing) {
  // An empty record writes no document at all. Otherwise it has to be in place before restart()
  // creates the app.
  if (*options.record) host_.writeDocument(AppData::fileName, options.record, Durability::buffered);
  restart();
}

void Driver::restart() {
  // Destroys the old app first; assignment alone would build the new one while the old still held
  // the same host and canvas.
  app_.reset();
  app_ = std::make_unique<App>(host_, canvas(), size());
}

void Driver::choose(std::string_view name) {
  tap(name);
  settle();
}

void Driver::waitForScene(const std::string& name) {
  // The name alone is not enough, as the scene may still be changing.
  waitUntil([&] { return scene() == name && !engine().scenes.isChanging(); }, name);
}

void Driver::goToMainMenu() {
  if (scene() == sceneName::splash) waitForScene(sceneName::mainMenu);
  for (int depth = 0; scene() != sceneName::mainMenu; ++depth) {
    // Allows four steps back, at depths 0 to 3, before giving up.
    if (depth > 3) throw std::runtime_error("no way back from " + scene());
    const Point backIcon = {app_->context().scale.w(0.1), app_->context().scale.topRow()};
    const auto images = shown<Image>();
    // Checks that the icon really covers the point, so that a tap on a screen without one fails
    // here and not later.
    if (std::none_of(images.begin(), images.end(), [&](const Image* image) {
          return image->frame().name == "backIcon" && image->boundsOnScreen().contains(backIcon);
        })) {
      throw std::runtime_error("no back icon on " + screen());
    }
    tap(backIcon);
    settle();
  }
}

void Driver::openModel() {
  goToMainMenu();
  choose("the Model");
}

void Driver::openChapter(int number) {
  goToMainMenu();
  choose("the Story");
  // Chapters count from 1, the arrays from 0.
  tap(chapterTitles[number - 1]);
  waitForScene(sceneName::storyPage(number, allChapters()[number - 1].pages.front().name));
}

void Driver::openPuzzle(int number) {
  goToMainMenu();
  choose("&");
  tap("Question " + std::to_string(number));
  waitForScene(sceneName::question(number));
}

Shape* Driver::chevron(Direction direction) {
  for (Image* image : shown<Image>()) {
    const bool isChevron =
        image->frame().name == "chevron" || image->frame().name == "whiteChevron";
    // Both directions use the same frame names, so the half of the screen tells them apart: right
    // is next, left is previous.
    const bool onTheRight = image->boundsOnScreen().center().x > size().width / 2;
    if (isChevron && onTheRight == (direction == Direction::next)) return image;
  }
  return nullptr;
}

void Driver::turnPage(Direction direction) {
  const char* which = direction == Direction::next ? "next" : "previous";
  const Shape* found = chevron(direction);
  if (!found) throw std::runtime_error(std::string("no ") + which + " chevron on " + screen());
  const std::string before = screen();
  tap(found->boundsOnScreen().center());
  // Each page is a scene or overlay of its own, which takes the place of the last at once.
  if (screen() == before) {
    throw std::runtime_error(std::string("the ") + which + " chevron on " + before +
                             " turned no page");
  }
}

int Driver::pageThrough(Direction direction, const std::function<void()>& each) {
  // Far more than the longest unbroken run of pages, in the story or in the help.
  constexpr int mostPages = 100;
  int turned = 0;
  // The starting page is not passed to `each`, which runs after a turn. Exactly 100 turns are
  // accepted if no chevron is left then.
  for (; chevron(direction); ++turned) {
    if (turned == mostPages) {
      throw std::runtime_error("still paging on " + screen() + " after " +
                               std::to_string(mostPages) + " pages");
    }
    turnPage(direction);
    if (each) each();
  }
  return turned;
}

void Driver::setSlider(VariableKey key, double value) {
  const SliderRow& row = *std::find_if(std::begin(sliderRows), std::end(sliderRows),
                                       [key](const auto& each) { return each.variableKey == key; });
  const Box list = shown<ScrollList>().at(0)->boundsOnScreen();
  const auto reachableSlider = [&]() -> const Slider* {
    for (const Text* label : shown<Text>()) {
      if (label->text() != row.name) continue;
      for (const Slider* slider : shown<Slider>()) {
        // Leaves out rows within 8% of the list's height from either edge, where the handle might
        // be hard to grip. Label and slider belong together when they share a parent.
        const bool inView = std::abs(slider->pointAt(0).y - list.center().y) < 0.42 * list.height;
        if (slider->parent() == label->parent() && inView) return slider;
      }
    }
    return nullptr;
  };

  // Downwards first and then back up, by dragging over the icons.
  const Point grip = {list.left + 0.1 * list.width, list.center().y};
  // Four drags of 0.3 of the list's height go down the list and four come back, so a row is found
  // wherever the list stood within that range.
  for (int scrolls = 0; !reachableSlider(); ++scrolls) {
    if (scrolls == 8) throw std::runtime_error(std::string("cannot scroll to ") + row.name);
    drag(grip, grip + Point{0, (scrolls < 4 ? -0.3 : 0.3) * list.height});
    wait(400);
  }
  const Slider& slider = *reachableSlider();
  // pointAt() takes a percentage of the track: on a slider from 2 to 10, the value 4 is dragged to
  // 25.
  drag(slider.pointAt(slider.handlePosition()),
       slider.pointAt((value - row.sliderMin) / (row.sliderMax - row.sliderMin) * 100));
}

void Driver::answer(const SliderValues& values) {
  choose("slidersIcon");
  for (const auto& [key, value] : values) setSlider(key, value);
  choose("tickIcon");
}

void Driver::playToSummary() {
  tap("playIcon");
  // The summary is an overlay, so waiting for a scene name would not find it.
  waitUntil([this] { return overlay() == sceneName::resultSummary; }, "the summary of a run");
  settle();
}

Point Driver::placeOf(ElementKey key) const {
  const auto& element = app_->modelView().visualManager.part(key);
  // Throws std::bad_cast for an element that is not a picture.
  return dynamic_cast<const PictureElement&>(element).image().boundsOnScreen().center();
}

const Node* Driver::frontScreen() {
  const auto& sceneLayer = dynamic_cast<const Group&>(*engine().stage.children().at(2));
  // Children are drawn back to front, so the last one is in front.
  return sceneLayer.children().back().get();
}

}  // namespace quorvane
