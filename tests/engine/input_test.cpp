#include <gmock/gmock.h>

#include "support/stage_driver.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
 protected:
  Rectangle& addSquare(Group& parent, Point center = middle) {
    return parent.add<Rectangle>(center, Size{100, 100}, transparent);
  }

  /// Notes the touches that reach the node as "name began" and so on, and "name began late" for a
  /// touch that was held back.
  void listen(Node& node, const std::string& name, bool handles = true) {
    node.onTouch([=, this](const TouchEvent& event) {
      constexpr const char* phases[] = {" began", " moved", " ended", " cancelled"};
      log.push_back(name + phases[static_cast<int>(event.phase)] +
                    (event.givenLate ? " late" : ""));
      return handles;
    });
  }

  std::vector<std::string> taken() { return std::exchange(log, {}); }

  static constexpr Point middle{200, 200};
  static constexpr Point corner{20, 20};
  EngineDriver driver;
  Stage& stage = driver.engine().stage;
  std::vector<std::string> log;
};

TEST_F(InputTest, GoesFrontToBackAndUpwardsUntilHandled) {
  listen(addSquare(stage), "bottom");
  listen(addSquare(stage), "beneath");
  Group& group = stage.add();
  listen(group, "group", false);
  Rectangle& front = addSquare(group);
  listen(front, "first", false);
  listen(front, "second", false);
  addSquare(stage);  // Has no listener, so it blocks nothing.

  driver.press(middle);
  EXPECT_THAT(taken(), ElementsAre("first began", "second began", "group began", "beneath began"));
  driver.cancel();
  taken();

  listen(front, "third");
  listen(front, "fourth", false);
  driver.press(middle);
  EXPECT_THAT(taken(), ElementsAre("first began", "second began", "third began", "fourth began"));
}

TEST_F(InputTest, HiddenOrClippedNodesTakeNothing) {
  Group& group = stage.add();
  Rectangle& square = addSquare(group);
  listen(square, "square");
  const auto takesInput = [&] {
    driver.tap(middle);
    return !taken().empty();
  };

  square.setAlpha(0);
  EXPECT_FALSE(takesInput());
  square.setAlpha(1);
  square.setVisible(false);
  EXPECT_FALSE(takesInput());
  square.setVisible(true);
  EXPECT_TRUE(takesInput());
  group.setAlpha(0);
  EXPECT_FALSE(takesInput());
  group.setAlpha(1);
  group.setClip({0, 0, 190, 190});
  EXPECT_FALSE(takesInput());
}

TEST_F(InputTest, EachFingerStaysWithItsNodeAndOnlyTheFirstCountsWithoutMultiTouch) {
  listen(addSquare(stage), "a");
  listen(addSquare(stage, corner), "b");
  const auto crossFingers = [&] {
    driver.press(middle, 1);
    driver.press(corner, 2);
    driver.release(middle, 2);
    driver.release(corner, 1);
    return taken();
  };
  EXPECT_THAT(crossFingers(), ElementsAre("a began", "a ended"));
  driver.engine().input.setMultiTouch(true);
  EXPECT_THAT(crossFingers(), ElementsAre("a began", "b began", "b ended", "a ended"));
}

TEST_F(InputTest, CountsTapsButNotDragsOrDistantOrLateSeconds) {
  std::vector<int> counts;
  auto& screen = stage.add<Rectangle>(middle, driver.size(), white);
  listen(screen, "screen");
  screen.onTap([&](const TapEvent& tap) {
    counts.push_back(tap.count);
    return true;
  });

  driver.drag(middle, corner);
  EXPECT_THAT(counts, IsEmpty());
  for (const double pause : {200, 100, 400}) {
    driver.tap(middle);
    driver.wait(pause);
  }
  driver.tap(middle);
  driver.tap(corner);
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 1, 1));
}

/// A screen whose first tap brings a control under the finger, as a menu entry brings the next
/// screen's icon, and the control, which goes as soon as it is pressed.
class QuickSeriesTest : public InputTest {
 protected:
  QuickSeriesTest() {
    listen(screen, "screen");
    screen.onTap([this](const TapEvent& tap) {
      log.push_back("screen tap " + std::to_string(tap.count));
      control.setVisible(true);
      return true;
    });
    listen(control, "control");
    control.onTap([this](const TapEvent&) {
      log.push_back("control tap");
      return true;
    });
    control.setVisible(false);
  }

  Rectangle& screen = stage.add<Rectangle>(middle, driver.size(), white);
  Rectangle& control = addSquare(stage);
};

TEST_F(QuickSeriesTest, ATapSoonAfterIsForTheScreenButADragOrPinchIsForTheControl) {
  driver.tap(middle);
  driver.wait(200);
  driver.tap(middle);
  EXPECT_THAT(taken(), ElementsAre("screen began", "screen ended", "screen tap 1", "control began",
                                   "control cancelled", "screen tap 2"));

  driver.wait(200);
  driver.drag(middle, middle + Point{0, 40});
  const std::vector<std::string> dragged = taken();
  EXPECT_THAT(dragged, testing::Contains("control moved late"));
  EXPECT_EQ(dragged.back(), "control ended late");

  driver.engine().input.setMultiTouch(true);
  control.setVisible(false);
  driver.wait(400);
  driver.tap(middle);
  driver.wait(200);
  driver.press(middle - Point{10, 0}, 1);
  driver.press(middle + Point{10, 0}, 2);
  driver.move(middle - Point{50, 0}, 1);
  driver.move(middle + Point{50, 0}, 2);
  EXPECT_THAT(taken(), ElementsAre("screen began", "screen ended", "screen tap 1", "control began",
                                   "control cancelled", "control began", "control cancelled",
                                   "control began late", "control began late", "control moved late",
                                   "control moved late"));
}

TEST_F(QuickSeriesTest, GoesOnWhateverComesBetweenItsTaps) {
  Input& input = driver.engine().input;
  struct Between {
    const char* what;
    std::function<void()> happen;
    /// Which tap of the series the one after it is: a slide makes it no second of a double tap.
    int nextCount;
  };
  // Each comes 200 ms after the last finger lifted.
  const Between betweens[] = {
      {"a tap while input is blocked",
       [&] {
         input.setBlocked(true);
         driver.tap(middle);
         input.setBlocked(false);
       },
       3},
      {"a tap that slides",
       [&] {
         driver.drag(middle, middle + Point{30, 0}, true);
       },
       1},
      {"a tap held for 250 ms",
       [&] {
         driver.press(middle);
         driver.wait(250);
         driver.release(middle);
       },
       3},
  };
  for (const auto& [between, happen, nextCount] : betweens) {
    control.setVisible(false);
    driver.wait(400);
    driver.tap(middle);
    driver.wait(200);
    happen();
    driver.wait(200);
    driver.tap(middle);
    const std::vector<std::string> last = taken();
    EXPECT_EQ(std::count(last.begin(), last.end(), "control ended"), 0) << between;
    EXPECT_EQ(std::count(last.begin(), last.end(), "control tap"), 0) << between;
    EXPECT_EQ(last.back(), "screen tap " + std::to_string(nextCount)) << between;
  }
}

/// A button acts on its release wherever the finger has slid, and what it brings under the finger
/// is then as far from the next tap's reach as after a still tap. After a swipe that only the
/// screen followed, the next tap is a single one.
TEST_F(QuickSeriesTest, APressThatAControlTookAsATapBeginsItsSeriesHoweverFarItSlid) {
  Rectangle& button = addSquare(stage);
  button.onTouch([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::ended) {
      event.takenAsTap = true;
      button.setVisible(false);
      control.setVisible(true);
    }
    return true;
  });
  driver.drag(middle, middle + Point{30, 0});
  driver.wait(200);
  driver.tap(middle);
  EXPECT_THAT(taken(), ElementsAre("control began", "control cancelled"));

  control.setVisible(false);
  driver.wait(400);
  driver.drag(middle, middle + Point{30, 0});
  control.setVisible(true);
  driver.wait(200);
  driver.tap(middle);
  const std::vector<std::string> swiped = taken();
  EXPECT_THAT(std::vector(swiped.end() - 3, swiped.end()),
              ElementsAre("control began", "control ended", "control tap"));
}

/// A small button with a wide hit area, which takes itself away when tapped and brings two
/// controls: a tall one in its place, narrower than the hit area, and one beside it, each of which
/// acts on its release. A quick tap anywhere within the button's reach, or the tall control's, goes
/// on the series and acts on neither; one beyond the distance of a series and off both acts on what
/// is there.
TEST_F(InputTest, AQuickSeriesReachesAsFarAsItsFirstControlOrWhatStandsInItsPlace) {
  Rectangle& face = stage.add<Rectangle>(middle, Size{20, 20}, transparent);
  Rectangle& area = stage.add<Rectangle>(middle, Size{160, 60}, transparent);
  Rectangle& inPlace = stage.add<Rectangle>(middle, Size{100, 240}, transparent);
  Rectangle& beside = stage.add<Rectangle>(middle + Point{90, 0}, Size{40, 40}, transparent);
  const auto show = [&](bool button) {
    face.setVisible(button);
    area.setVisible(button);
    inPlace.setVisible(!button);
    beside.setVisible(!button);
  };
  area.onTouch([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) event.handFocusTo(face);
    return true;
  });
  face.onTouch([&](const TouchEvent& event) {
    if (event.phase == TouchPhase::ended) {
      event.takenAsTap = true;
      show(false);
    }
    return true;
  });
  for (Rectangle* control : {&inPlace, &beside}) {
    control->onTouch([this, control, &beside](const TouchEvent& event) {
      if (event.phase == TouchPhase::ended)
        log.push_back(control == &beside ? "beside" : "in place");
      return true;
    });
  }

  struct Case {
    const char* where;
    Point first;
    Point second;
    std::vector<std::string> acted;
  };
  // The distance of a series is 32 px on this screen.
  const Case cases[] = {
      {"from one end of the hit area to the other, over the control beside",
       middle - Point{75, 0},
       middle + Point{75, 0},
       {}},
      {"on the control beside, past the hit area", middle, middle + Point{100, 0}, {"beside"}},
      {"on the control in its place, past the hit area", middle, middle + Point{0, 85}, {}},
  };
  for (const auto& [where, first, second, acted] : cases) {
    show(true);
    driver.wait(400);
    driver.tap(first);
    driver.wait(200);
    driver.tap(second);
    EXPECT_EQ(taken(), acted) << where;
  }
}

/// A finger that rests on the screen, as a thumb holding a tablet does, leaves the taps beside it
/// to series of their own.
TEST_F(QuickSeriesTest, ATapBesideARestingFingerIsASingleOne) {
  driver.engine().input.setMultiTouch(true);
  control.setVisible(true);
  driver.press(corner, 1);
  for (const double pause : {400, 400}) {
    driver.wait(pause);
    driver.tap(middle, 2);
  }
  driver.release(corner, 1);
  EXPECT_THAT(taken(), ElementsAre("screen began", "control began", "control ended", "control tap",
                                   "control began", "control ended", "control tap", "screen ended",
                                   "screen tap 1"));
}

TEST_F(QuickSeriesTest, ATapThatPressesItsControlAwayReachesNothingBeneathNorDoesItsSeries) {
  control.onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::ended) control.setVisible(false);
    return true;
  });
  control.setVisible(true);
  for (const double pause : {200, 400}) {
    driver.tap(middle);
    driver.wait(pause);
  }
  driver.tap(middle);
  EXPECT_THAT(taken(),
              ElementsAre("control began", "control ended", "screen began", "screen cancelled",
                          "screen began", "screen ended", "screen tap 1"));
}

TEST_F(InputTest, AListenerMayRemoveItsOwnNodeAndTheNodesBeneath) {
  Rectangle& beneath = addSquare(stage);
  listen(beneath, "beneath");
  Group& group = stage.add();
  Rectangle& front = addSquare(group);
  front.onTouch([&](const TouchEvent&) {
    beneath.removeSelf();
    group.removeSelf();
    return false;
  });
  listen(front, "front");

  driver.tap(middle);
  EXPECT_THAT(taken(), ElementsAre("front began"));
  EXPECT_THAT(driver.shown<Rectangle>(), IsEmpty());
}

TEST(EventBus, ReachesTheListenersPresentAtSendingLessThoseRemovedMeanwhile) {
  EventBus bus;
  std::string log;
  Subscription first, second, added;
  first = bus.listen<int>([&](int) {
    first.cancel();
    second.cancel();
    added = bus.listen<int>([&](int) { log += "added "; });
    log += "first ";
  });
  second = bus.listen<int>([&](int) { log += "second "; });
  const Subscription third = bus.listen<int>([&](int) { log += "third "; });
  const Subscription other = bus.listen<char>([&](char) { log += "other "; });

  bus.send(1);
  bus.send(2);
  EXPECT_EQ(log, "first third third added ");
}

}  // namespace
}  // namespace quorvane
