/*
 * Checks the order in which scenes get their will and did steps, and who takes a touch, while
 * changes and overlays overlap. Each scene is a probe that writes its steps to the fixture's log,
 * and a hook can start another change from inside a step. Tests move time with the driver, then
 * read and empty the log with taken().
 */
#include <gtest/gtest.h>

#include <map>

#include "support/stage_driver.h"

namespace quorvane {
namespace {

class ScenesTest : public testing::Test {
 protected:
  /// Notes its steps as "a+will", "a-did" and so on, and a touch as "a!".
  class Probe final : public Scene {
   public:
    Probe(Group& view, ScenesTest& test, std::string name) : test_(test), name_(std::move(name)) {
      view.add<Rectangle>(spot, Size{50, 50}, white).onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) note("!");
        return true;
      });
    }
    void willShow(const std::any& params) override {
      note(params.has_value() ? "+will*" : "+will");
    }
    void didShow(const std::any&) override { note("+did"); }
    void willHide() override { note("-will"); }
    void didHide() override { note("-did"); }

   private:
    void note(const char* step) {
      test_.log += name_ + step + ' ';
      // Extracting takes the hook out of the map before it runs, so the same step reached again
      // finds none, and the handle keeps the function alive during the call.
      if (const auto hook = test_.hooks.extract(name_ + step)) hook.mapped()();
      test_.lastName = name_;  // Reads the scene after a hook may have closed it.
    }

    ScenesTest& test_;
    std::string name_;
  };

  ScenesTest() {
    for (const char* name : {"a", "b", "c", "o"}) {
      scenes.add(name,
                 [=, this](Group& view) { return std::make_unique<Probe>(view, *this, name); });
    }
    scenes.gotoScene("a");
    taken();
  }

  std::string taken() { return std::exchange(log, {}); }

  static constexpr Point spot{100, 100};
  std::string log;
  std::string lastName;
  /// Each runs once, inside the step of its name.
  std::map<std::string, std::function<void()>> hooks;
  EngineDriver driver;
  SceneManager& scenes = driver.engine().scenes;
};

TEST_F(ScenesTest, EveryWillGetsItsDidWhenChangesOverlap) {
  // The change to c is asked for while b is still appearing, so b's 300 ms fade is cut short:
  // a-did and b+did come before b-will, with no time passed.
  hooks["b+will*"] = [this] { scenes.gotoScene("c", slideLeft(700)); };
  scenes.gotoScene("b", fade(300, 1));
  EXPECT_EQ(taken(), "a-will b+will* a-did b+did b-will c+will ");

  driver.wait(100);
  // Cuts in 100 ms into the 700 ms slide. The single rectangle at spot shows that no offset of the
  // slide is left behind.
  scenes.gotoScene("b");
  driver.wait(1000);
  EXPECT_EQ(taken(), "b-did c+did c-will b+will c-did b+did ");
  ASSERT_EQ(driver.shown<Rectangle>().size(), 1U);
  EXPECT_EQ(driver.shown<Rectangle>()[0]->boundsOnScreen().center(), spot);
}

TEST_F(ScenesTest, AChangeTakesNoInputAndEndsEvenIfAllTransitionsAreStopped) {
  driver.press(spot);
  scenes.gotoScene("b", fade(300));
  driver.release(spot);
  driver.engine().transitions.cancelAll();
  // At 250 of 300 ms a tap is still ignored, though the fade was stopped; at 350 ms b takes one.
  driver.wait(250);
  driver.tap(spot);
  driver.wait(100);
  driver.tap(spot);
  EXPECT_EQ(taken(), "a-will b+will a-did b+did b! ");
}

TEST_F(ScenesTest, AChangeClosesAnOverlayOnceUnlessTheNewSceneOpenedIt) {
  hooks["b+will"] = [this] { scenes.showOverlay("o", fade(500)); };
  scenes.gotoScene("b");
  EXPECT_EQ(scenes.overlayName(), "o");
  taken();

  // The overlay's 500 ms fade has not ended, so it gets o+did before o-will, all ahead of b-will.
  scenes.gotoScene("c");
  driver.wait(1000);
  EXPECT_EQ(taken(), "o+did o-will o-did b-will c+will b-did c+did ");
}

TEST_F(ScenesTest, AnOverlayBlocksItsSceneButNotPanelsAndMayCloseItself) {
  bool panelTouched = false;
  driver.engine().stage.add<Rectangle>(Point{300, 300}, Size{50, 50}, white).onTouch([&](auto&) {
    return panelTouched = true;
  });
  scenes.showOverlay("o", fade(100));
  // The overlay is still fading in, so this tap leaves no mark; the one "o!" below comes from a
  // later tap.
  driver.tap(spot);
  driver.tap(Point{300, 300});
  EXPECT_TRUE(panelTouched);

  driver.wait(200);
  hooks["o!"] = [this] { scenes.hideOverlay(); };
  driver.tap(spot);
  // A quick tap after it was meant for the overlay too, and what that uncovered takes none.
  driver.tap(spot);
  EXPECT_EQ(taken(), "o+will o+did o! o-will o-did ");
  driver.wait(400);
  driver.tap(spot);
  EXPECT_EQ(taken(), "a! ");

  scenes.showOverlay("o");
  scenes.hideOverlay(300);
  driver.wait(100);
  driver.tap(spot);
  EXPECT_EQ(taken(), "o+will o+did o-will ") << "while it fades out, neither takes input";
}

}  // namespace
}  // namespace quorvane
