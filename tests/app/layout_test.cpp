// Tours the whole app at each shape of screen, and holds every stop against the same rules.
#include <gmock/gmock.h>

#include <set>

#include "support/tour.h"

namespace quorvane {
namespace {

/// Something that nothing else of its kind may run into.
struct Item {
  std::string name;
  Box box;
  bool isText;
};

bool encloses(const Box& outer, const Box& inner) {
  return outer.contains({inner.left, inner.top}) && outer.contains({inner.right(), inner.bottom()});
}

bool isInAList(const Node* node) {
  while (node && !dynamic_cast<const ScrollList*>(node)) node = node->parent();
  return node != nullptr;
}

/// The texts and pictures of the screen or overlay in front. Rows of lists are left out, as they
/// are meant to be cut off.
std::vector<Item> frontItems(Driver& driver) {
  const Node* front = driver.frontScreen();
  std::vector<Item> items;
  for (const Shape* shape : driver.shown<Shape>()) {
    if (!isWithin(shape, front) || isInAList(shape)) continue;
    if (const auto* text = dynamic_cast<const Text*>(shape)) {
      items.push_back({text->text(), text->toScreen().apply(text->writtenBounds()), true});
    } else if (const auto* image = dynamic_cast<const Image*>(shape)) {
      const Frame& frame = image->frame();
      const Box box = image->localBounds();
      const Box stored = {box.left + frame.offset.x, box.top + frame.offset.y, frame.source.width,
                          frame.source.height};
      items.push_back({frame.name, image->toScreen().apply(stored), false});
    } else if (dynamic_cast<const Circle*>(shape)) {
      items.push_back({"the confirm button", shape->boundsOnScreen(), false});
    }
  }
  return items;
}

void checkLayout(Driver& driver) {
  const Size size = driver.size();
  Box room = {0, 0, size.width, size.height};
  if (driver.sees("Years")) room.height -= driver.app().modelView().graphManager.boundaryHeight();
  if (const Shape* tab = driver.sees("Years") ? driver.find("Tree Capacity") : nullptr) {
    if (size != laptop) room.height = tab->parent()->boundsOnScreen().top;
  }
  // The front screen's own panel; the slider panel, which lies over any screen, holds none of
  // the screen's texts.
  const Node* front = driver.frontScreen();
  const Rectangle* panel = nullptr;
  for (const Rectangle* rectangle : driver.shown<Rectangle>()) {
    if (driver.sees("tickIcon") && rectangle->fill() == white &&
        rectangle->width() >= 0.8 * size.width && isWithin(rectangle, front)) {
      panel = rectangle;
    }
  }

  const std::vector<Item> items = frontItems(driver);
  for (const Item& item : items) {
    if (item.name != "the confirm button" && item.name != "tickIcon") {
      EXPECT_TRUE(encloses(room, item.box)) << item.name << " is cut off";
    }
    if (!item.isText) continue;
    if (panel && item.name != "Simulation Summary") {
      EXPECT_TRUE(encloses(panel->boundsOnScreen(), item.box)) << item.name << " leaves its panel";
    }
    // A line's box has room above and below its letters, which neighbours may share.
    const Box ink = item.box.grown(-0.005 * size.width);
    for (const Item& other : items) {
      if (&other == &item || other.name == "&" || item.name == "&") continue;
      EXPECT_FALSE(ink.overlaps(other.box)) << item.name << " runs into " << other.name;
    }
  }
}

class Layout : public testing::TestWithParam<Size> {};

INSTANTIATE_TEST_SUITE_P(At, Layout, testing::Values(phone, tallPhone, tablet, laptop),
                         [](const auto& test) {
                           return std::to_string(static_cast<int>(test.param.width)) + 'x' +
                                  std::to_string(static_cast<int>(test.param.height));
                         });

TEST_P(Layout, EverySceneIsReachedAndNothingIsCutOffOrCollides) {
  const Size size = GetParam();
  Driver driver({size, size == laptop ? chromebookDevice : androidDevice, newUser});
  const auto names = driver.engine().scenes.names();
  std::set<std::string> unvisited(names.begin(), names.end());

  const TourStop stop = [&](const std::string& name) {
    SCOPED_TRACE(name);
    unvisited.erase(name.substr(0, name.find('-')));
    driver.render();
    // Midway through a change, two screens may share the screen.
    if (!name.starts_with(sceneName::modelScene) && !name.ends_with("-partway")) {
      checkLayout(driver);
    }
  };
  tourShell(driver, stop);
  tourStory(driver, stop);
  tourPuzzles(driver, stop);
  EXPECT_THAT(unvisited, testing::IsEmpty());
}

}  // namespace
}  // namespace quorvane
