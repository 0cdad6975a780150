/*
 * Drives the app through its opening, help, menus, lists and pages by taps, drags, keys and waits,
 * then checks what is on screen, what was saved and what the host was asked to do. A test makes
 * its own Driver, and the saved record given to it decides how much of the opening and the help
 * still comes up. Within a test the steps build on each other: the screen, the record and the
 * host's requests carry over from one step to the next. The tests on OnBothBuilds run once as
 * Android and once as Chromebook, while the others choose their device or take the Driver's
 * default. The quick-tap helpers settle the app before they return, so a check may follow at once.
 */
#include <fstream>

#include "shell/info_texts.h"
#include "support/model_screen_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OnBothBuilds : public testing::TestWithParam<bool> {
 protected:
  // Must stay declared before `device`, whose initializer reads it: members are initialized in the
  // order of their declaration.
  const bool chrome = GetParam();
  const DeviceInfo device = chrome ? chromebookDevice : androidDevice;
};

INSTANTIATE_TEST_SUITE_P(IsChromeBuild, OnBothBuilds, testing::Bool());

TEST_P(OnBothBuilds, EachStepOfTheOpeningIsShownUntilItHasOnceBeenCompleted) {
  Driver driver({.device = device, .record = newUser});
  // Long, yet not the end of the quote: neither this wait nor the tap after it may count as having
  // completed it, so the restart has to show it again.
  driver.wait(10400);
  driver.tap(driver.at(0.5, 0.5));
  driver.restart();
  EXPECT_EQ(driver.scene(), sceneName::quoteScene);
  driver.waitForScene(sceneName::splash);

  driver.restart();
  driver.choose("Terms of Service");
  // Reading the terms for ten seconds must neither agree to them nor move the app on. The button
  // chosen below is still there to be pressed, and the host has had the one request.
  driver.wait(10000);
  EXPECT_THAT(driver.host().requests, ElementsAre("open https://example.org/quorvane/terms"));
  driver.choose("AGREE & CONTINUE");
  EXPECT_EQ(driver.scene(), sceneName::mainMenu);

  driver.restart();
  EXPECT_FALSE(driver.sees("AGREE & CONTINUE"));
  // After agreement the splash passes by itself: no tap is made between the restart and the main
  // menu.
  driver.wait(2100);
  EXPECT_EQ(driver.scene(), sceneName::mainMenu);
}

TEST_P(OnBothBuilds, HelpBlocksTheControlsAndComesOnlyOnce) {
  Driver driver({.device = device, .record = R"({"quoteShown": true, "termsAgreed": true})"});
  driver.openModel();
  for (const char* icon : {"playIcon", "resetIcon", "showGraphIcon", "backIcon"})
    driver.choose(icon);
  // One check for all four icons: the help's words are still there, so back left nothing; the year
  // is still 0, so play started nothing; and no graph has opened to show its "Years".
  EXPECT_TRUE(driver.sees("Reset the Sim") && driver.sees("0 yr") && !driver.sees("Years"));

  driver.turnPage();
  EXPECT_EQ(driver.sees("Take a Screenshot"), !chrome);
  driver.turnPage();
  EXPECT_TRUE(driver.sees(chrome ? "Double-click to zoom*" : "Pinch to zoom*"));
  driver.turnPage();
  // Back from the fourth page to the third and on again, so that "Got it!" is also reached by a
  // reader who pages back.
  driver.turnPage(Direction::previous);
  driver.turnPage();
  driver.choose("Got it!");
  // The help shows a reset icon for its callout to point at, though a model that has not yet run
  // has none. Its absence tells that the help took it away on closing.
  EXPECT_FALSE(driver.sees("resetIcon"));
  EXPECT_TRUE(driver.savedRecord().helpShown) << "before the run, whose end saves too";
  driver.playToSummary();

  driver.restart();
  driver.openModel();
  EXPECT_EQ(driver.overlay(), "");
}

TEST_P(OnBothBuilds, BothListsScrollToTheirEnds) {
  Driver driver({.device = device});
  driver.goToMainMenu();
  driver.choose("infoIcon");
  for (const auto& [entry, lastText] : {std::pair{"Related Reading", "Turchin*"},
                                        {"Key Limitations", std::end(limitations)[-1].body}}) {
    driver.choose(entry);
    // Each drag covers 0.7 of the screen's height, so the four ask for up to 2.8 screens of
    // travel, and the wait after them lets the list come to rest.
    for (int i = 0; i < 4; ++i) driver.drag(driver.at(0.5, 0.9), driver.at(0.5, 0.2), true);
    driver.wait(2000);
    // Fails both ways: a bottom at 1 or more means that the last text is cut off by the screen's
    // edge, and one at 0.9 or less that the list ran on past its end.
    EXPECT_THAT(driver.get(lastText).boundsOnScreen().bottom() / phone.height,
                testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
    driver.choose("backIcon");
  }
}

/// Where the main menu has its exit icon, and the screens reached from it their back icon.
constexpr Point exitOrBackIcon = {0.1 * phone.width, 0.08 * phone.width};

TEST(Menus, LinksAndExitReachTheHostAsEachDeviceNeeds) {
  const std::string rate = "rate org.example.quorvane";
  const std::string mail = "open mailto:hello@example.org?subject=Hello%20Orlenth";
  // Each list is compared whole and in order. A case without "exit" therefore also checks that a
  // tap where Android has its exit icon asks for nothing on that device.
  const std::pair<DeviceInfo, std::vector<std::string>> cases[] = {
      {androidDevice, {"exit", rate, mail}},
      {iosDevice, {rate, mail}},
      {{Platform::other, false, Environment::simulator}, {rate, mail}},
      {{Platform::android, false},
       {"open https://example.org/quorvane/store", "open https://example.org/quorvane/contact"}}};
  for (const auto& [device, requests] : cases) {
    Driver driver({.device = device});
    driver.goToMainMenu();
    driver.tap(exitOrBackIcon);
    for (const char* name : {"rateIcon", "infoIcon", "Contact Us"}) driver.choose(name);
    EXPECT_EQ(driver.host().requests, requests);
  }
}

TEST(Menus, TheBackKeyIsSwallowedEverywhereAndExitsOnlyFromTheMainMenu) {
  Driver driver;
  driver.openModel();
  EXPECT_TRUE(driver.pressKey(Key::back));
  driver.goToMainMenu();
  EXPECT_FALSE(driver.pressKey(Key::other));
  // Goes to the engine directly, to leave the key down without a release. That alone must not
  // exit, and the check below also covers the back key pressed on the model screen.
  driver.engine().key(Key::back, KeyPhase::down);
  EXPECT_THAT(driver.host().requests, IsEmpty());
  driver.pressKey(Key::b);
  EXPECT_THAT(driver.host().requests, ElementsAre("exit"));
}

/// Taps that follow each other as quickly as a double tap's.
void tapQuickly(Driver& driver, Point point, int taps = 2) {
  for (int tap = 0; tap < taps; ++tap) {
    if (tap > 0) driver.wait(200);
    driver.tap(point);
  }
  driver.settle();
}

/// The second tap of a double tap comes 200 ms after the first: after a menu's fade, well within
/// the interval of a double tap.
void doubleTap(Driver& driver, Point point) {
  tapQuickly(driver, point);
}

// The first tap goes back to the main menu, whose exit icon then lies under the finger. If a later
// tap of the series counted, the app would close.
TEST(Menus, QuickTapsOnABackIconLeaveTheAppOnTheMainMenu) {
  Driver driver;
  for (const int taps : {2, 3}) {
    for (const char* entry : {"the Story", "the Model", "&", "infoIcon"}) {
      driver.goToMainMenu();
      driver.choose(entry);
      tapQuickly(driver, exitOrBackIcon, taps);
      EXPECT_EQ(driver.scene(), sceneName::mainMenu) << entry << ", " << taps << " taps";
      EXPECT_THAT(driver.host().requests, IsEmpty()) << entry << ", " << taps << " taps";
    }
  }
  // The series is over by now, so a tap on the same spot has to work again: swallowing must not
  // outlast the series.
  driver.tap(exitOrBackIcon);
  EXPECT_THAT(driver.host().requests, ElementsAre("exit"));
}

/// A second tap of a double tap on the same spot whose finger slides a little before it lifts, as a
/// pupil's often does: just past what still counts as a tap.
void tapAndSlide(Driver& driver, Point point) {
  driver.tap(point);
  driver.wait(200);
  const Size size = driver.size();
  // On the phone, 540 px wide, this is 14.04 px, just over the 13.5 px that count as a slide.
  // Taking the shorter side keeps the proportion on other screens.
  const Point slid = point + Point{0.026 * std::min(size.width, size.height), 0};
  driver.press(point);
  driver.move(slid);
  driver.release(slid);
  driver.settle();
}

TEST(Menus, ASlidingSecondTapPressesNothingThatTheFirstBrought) {
  for (const Size size : {tallPhone, phone}) {
    const std::string shape =
        std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
    Driver driver({.size = size});
    for (const char* entry : {"the Story", "the Model", "&", "infoIcon"}) {
      driver.goToMainMenu();
      driver.choose(entry);
      tapAndSlide(driver, driver.placeOf("backIcon"));
      EXPECT_EQ(driver.scene(), sceneName::mainMenu) << entry << " at " << shape;
      EXPECT_THAT(driver.host().requests, IsEmpty()) << entry << " at " << shape;
    }

    driver.choose("the Model");
    tapAndSlide(driver, driver.placeOf("playIcon"));
    // Pause in the list shows that the first tap started the run and that the sliding second one
    // did not stop it.
    EXPECT_EQ(iconsShown(driver), "back pause showGraph camera") << shape;
  }
}

TEST(Menus, ASwipeOrAPinchSoonAfterATapIsNoTap) {
  // The list, swiped from where its entry was tapped, against one left alone, by a row that stays
  // in view.
  for (const auto& [entry, row] : {std::pair{"Related Reading", "Diamond,*"},
                                   {"Key Limitations", "Non-linear graphical relations"}}) {
    Driver still;
    still.goToMainMenu();
    still.choose("infoIcon");
    still.choose(entry);
    Driver driver;
    driver.goToMainMenu();
    driver.choose("infoIcon");
    const Point spot = driver.placeOf(entry);
    driver.tap(spot);
    driver.wait(200);
    // Starts on the very spot just tapped, within a double tap's interval, and moves 150 px up.
    // Swallowing it like a second tap would leave the list where it was.
    driver.drag(spot, spot - Point{0, 150});
    driver.settle();
    const Shape* swiped = driver.find(row);
    // Stops the test if the row is gone, since the next line reads through the pointer.
    ASSERT_NE(swiped, nullptr) << entry;
    EXPECT_LT(swiped->boundsOnScreen().top, still.get(row).boundsOnScreen().top - 50) << entry;
  }

  Driver reference;
  reference.openModel();
  Driver driver;
  driver.goToMainMenu();
  const Point spot = driver.placeOf("the Model");
  driver.tap(spot);
  driver.wait(200);
  driver.pinch(spot, 50, 150);
  driver.settle();
  // The untouched model gives the scale to compare with, so the test needs no fixed figure. A
  // pinch taken for part of the tap would leave the two equal.
  EXPECT_GT(driver.pictureScale(), 1.5 * reference.pictureScale());
}

TEST(Pages, TurnOnEachQuickTapOfTheirChevrons) {
  Driver driver({.record = R"({"quoteShown": true, "termsAgreed": true})"});
  driver.openModel();
  // Unlike a back icon's, both taps count here, because the next page has the same chevron in the
  // same place: page 1 goes to 3, and the two taps below go back to 1.
  doubleTap(driver, driver.chevron(Direction::next)->boundsOnScreen().center());
  EXPECT_EQ(driver.overlay(), sceneName::helpPage(3));
  doubleTap(driver, driver.chevron(Direction::previous)->boundsOnScreen().center());
  EXPECT_EQ(driver.overlay(), sceneName::helpPage(1));

  Driver reader;
  reader.openChapter(2);
  doubleTap(reader, reader.chevron(Direction::next)->boundsOnScreen().center());
  EXPECT_EQ(reader.scene(), sceneName::storyPage(2, "scene3"));
}

/// On the box's outline, give or take a unit.
bool touches(const Box& box, Point point) {
  // Accepts a band two units wide along the edge. For a box whose left edge is at x = 10, a point
  // halfway down at x = 10.5 touches it, while one at x = 20 lies inside and does not.
  return box.grown(1).contains(point) && !box.grown(-1).contains(point);
}

TEST(Help, EachLeaderRunsFromItsIconToItsWords) {
  const std::pair<const char*, const char*> callouts[] = {{"Play/Pause the Sim", "playIcon"},
                                                          {"Reset the Sim", "resetIcon"},
                                                          {"Show/Hide the Graphs", "showGraphIcon"},
                                                          {"Take a Screenshot", "cameraIcon"},
                                                          {"Slider Panel", "slidersIcon"}};
  for (const Size size : {phone, tallPhone, tablet, laptop}) {
    Driver driver({.size = size, .record = R"({"quoteShown": true, "termsAgreed": true})"});
    driver.openModel();
    int found = 0;
    for (int page = 1; page <= 2; ++page) {
      for (const auto& [words, icon] : callouts) {
        // The callouts are spread over the first two pages, so one that is not on this page is
        // passed over here. The count after the loop catches any that never came up.
        if (!driver.sees(words)) continue;
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " wide, " + words);
        ++found;
        const auto& text = dynamic_cast<const Text&>(driver.get(words));
        const Box wordsBox = text.toScreen().apply(text.writtenBounds());
        const Box iconBox = driver.get(icon).boundsOnScreen();
        const auto lines = driver.shown<Line>();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const Line* line) {
          const Matrix toScreen = line->toScreen();
          // The order of the line's points matters: it has to begin at the icon and end at the
          // words. Both boxes are in screen coordinates, so the points are converted too.
          return touches(iconBox, toScreen.apply(line->points().front())) &&
                 touches(wordsBox, toScreen.apply(line->points().back()));
        }));
      }
      driver.turnPage();
      driver.settle();
    }
    EXPECT_EQ(found, 5);
  }
}

TEST(StartUp, WorksOnWhenNothingCanBeSaved) {
  Driver driver;
  std::filesystem::remove_all(driver.host().documents());
  // A plain file now has the folder's name, so nothing can be written beneath it. The temporary
  // stream closes at the end of this statement, before the app starts again.
  std::ofstream(driver.host().documents()) << "a file where the folder should be";
  driver.restart();
  // The saved record went with the folder, so the opening starts over, and agreeing must still
  // lead on although it cannot be stored.
  driver.waitForScene(sceneName::splash);
  driver.choose("AGREE & CONTINUE");
  EXPECT_EQ(driver.scene(), sceneName::mainMenu);
}

}  // namespace
}  // namespace quorvane
