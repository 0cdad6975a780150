// Everything that the Chromebook build does otherwise than the builds for phones and tablets: a
// row for each difference, and every row held on both builds.
#include <gmock/gmock.h>

#include "support/model_screen_test.h"
#include "support/tour.h"

namespace quorvane {
namespace {

/// What the build does, told in a few words.
using Outcome = std::function<std::string(Driver&)>;

// One row of the table below. `outcome` acts on a driver started for this row alone and tells in
// words what came of it; `what` names the row in a failure. An expected text that ends in `*` need
// only be the start of the outcome.
struct Difference {
  const char* what;
  Outcome outcome;
  std::string onChromebook;
  std::string otherwise;
};

// The word "nothing" stands in for an empty list, on which `back()` would be undefined, so a row
// whose press asks nothing of the host fails with a readable outcome.
std::string lastRequest(Driver& driver) {
  const auto& requests = driver.host().requests;
  return requests.empty() ? "nothing" : requests.back();
}

/// Whether the top of a list follows a finger that pulls it down past its first row.
std::string pullingDown(Driver& driver, std::string_view firstRow) {
  const double before = driver.get(firstRow).boundsOnScreen().top;
  const Point grip = driver.placeOf(firstRow);
  driver.press(grip);
  Point finger = grip;
  // Eight steps of 3% of the screen's height, with a frame's wait before each, pull the finger
  // down by 24% in all: 192 pixels on a screen 800 high.
  for (int step = 1; step <= 8; ++step) {
    driver.wait(StageDriver::frameTime);
    finger = grip + Point{0, step * 0.03 * driver.size().height};
    driver.move(finger);
  }
  // Measured while the finger still holds the list, since a list that gives way may be back at its
  // place once it is released and settled.
  const double moved = driver.get(firstRow).boundsOnScreen().top - before;
  driver.release(finger);
  driver.settle();
  // A shift of a pixel or less counts as standing still, so rounding cannot pass for a bounce.
  return moved > 1 ? "bounces" : "stays";
}

/// An entry of the information menu.
void openInformation(Driver& driver, const char* entry) {
  driver.goToMainMenu();
  driver.choose("infoIcon");
  driver.choose(entry);
}

// Leaves the model free of its help, which the rows that press or zoom the model need before they
// begin.
void openModelAfterHelp(Driver& driver) {
  driver.openModel();
  driver.pageThrough(Direction::next);
  driver.choose("Got it!");
}

/// The help page of that number, reached from the first.
void openHelpPage(Driver& driver, int number) {
  driver.openModel();
  // The first page needs no turn, so page 3 takes two. The wait to settle comes after the last
  // turn, before a row reads the page.
  for (int page = 1; page < number; ++page) driver.turnPage();
  driver.settle();
}

/// The first of the words that some text on the screen holds.
std::string saysOneOf(Driver& driver, std::initializer_list<const char*> choices) {
  for (const char* words : choices) {
    for (const Text* text : driver.shown<Text>()) {
      if (text->text().find(words) != std::string::npos) return words;
    }
  }
  // This matches neither build's expected words, so a help text worded in some third way fails the
  // row on both builds.
  return "none of them";
}

// Gives the scale after the gesture as a multiple of the scale before it: 1 is no change, 1.5 is
// half as large again. The first scale is read once the help is gone and the second once the
// picture has settled, so a zoom still under way is not measured.
double scaleAfter(Driver& driver, const std::function<void(Point)>& gesture) {
  openModelAfterHelp(driver);
  const Point stress = driver.placeOf(ElementKey::consumptionByCapacity);
  const double before = driver.pictureScale();
  gesture(stress);
  driver.settle();
  return driver.pictureScale() / before;
}

// A row may leave the app on any screen, as the next one starts with a new driver. The outcomes
// are compared as text, so the words a row returns must match its expected ones to the letter.
const Difference differences[] = {
    {"the rate icon",
     [](Driver& driver) {
       driver.goToMainMenu();
       driver.choose("rateIcon");
       return lastRequest(driver);
     },
     "open https://example.org/quorvane/store", "rate org.example.quorvane"},
    {"Contact Us",
     [](Driver& driver) {
       openInformation(driver, "Contact Us");
       return lastRequest(driver);
     },
     "open https://example.org/quorvane/contact", "open mailto:hello@example.org*"},
    {"the exit icon on the main menu",
     [](Driver& driver) {
       driver.goToMainMenu();
       return std::string(driver.sees("exitIcon") ? "shown" : "hidden");
     },
     "hidden", "shown"},
    {"the related reading",
     [](Driver& driver) {
       openInformation(driver, "Related Reading");
       return pullingDown(driver, "Costanza*");
     },
     "stays", "bounces"},
    {"the key limitations",
     [](Driver& driver) {
       openInformation(driver, "Key Limitations");
       return pullingDown(driver, "Highly aggregated");
     },
     "stays", "bounces"},
    {"the slider panel",
     [](Driver& driver) {
       openModelAfterHelp(driver);
       driver.choose("slidersIcon");
       return pullingDown(driver, "Population");
     },
     "stays", "bounces"},
    {"the screenshot button",
     [](Driver& driver) {
       openModelAfterHelp(driver);
       // Read before the graph is opened, because that changes the screen. The button is then
       // looked for again, so "never shown" means that it was missing in both states.
       const bool atRest = driver.sees("cameraIcon");
       driver.choose("showGraphIcon");
       return std::string(atRest || driver.sees("cameraIcon") ? "shown" : "never shown");
     },
     "never shown", "shown"},
    {"the first step of playback",
     [](Driver& driver) {
       openModelAfterHelp(driver);
       driver.tap("playIcon");
       const Text& time = driver.app().modelView().simController.controlBar().timeLabel();
       // The space after the 0 matters: the wait ends at the first label whose number is no longer
       // 0, and that label gives the length of the first step.
       driver.waitUntil([&] { return !time.text().starts_with("0 "); }, "the first year after 0");
       return time.text();
     },
     "4 yrs", "2 yrs"},
    {"the years between the baseline's dots",
     [](Driver& driver) {
       openModelAfterHelp(driver);
       driver.playToSummary();
       driver.choose("tickIcon");
       driver.choose("showGraphIcon");
       std::vector<double> xs;
       for (const Circle* dot : driver.shown<Circle>()) {
         // The baseline's dots are told from the others by their faded fill. Their order matters
         // below, where the first and last are taken for the ends of the axis and the first two
         // for neighbours.
         if (dot->fill().alpha < 1) xs.push_back(dot->boundsOnScreen().center().x);
       }
       // The axis spans the run's 500 years.
       const double yearsPerPixel = 500 / (xs.back() - xs.front());
       // Rounding absorbs a last dot that falls short of the axis's end: 62 equal gaps give 500 /
       // 62 = 8.06, told as 8, while 125 gaps give exactly 4.
       return std::to_string(std::lround((xs[1] - xs[0]) * yearsPerPixel));
     },
     "8", "4"},
    {"a single tap on an element",
     [](Driver& driver) {
       openModelAfterHelp(driver);
       const OnTapManager& panel = driver.app().modelView().onTapManager;
       // The panel takes 300 ms to rise.
       driver.tap(driver.placeOf(ElementKey::population));
       // A panel that starts to rise at once is up by 400 ms. One that is up only at the second
       // look, at 600 ms, started roughly 100 to 300 ms after the tap.
       driver.wait(400);
       const bool atOnce = panel.infoShown();
       driver.wait(200);
       return std::string(atOnce              ? "opens its panel at once"
                          : panel.infoShown() ? "opens its panel after a while"
                                              : "opens no panel");
     },
     "opens its panel after a while", "opens its panel at once"},
    {"a double tap on the picture",
     [](Driver& driver) {
       const double scale = scaleAfter(driver, [&](Point point) {
         driver.tap(point);
         driver.tap(point);
       });
       // Growth of 1% or less is taken for no zoom, which leaves room for rounding in the ratio.
       return std::string(scale > 1.01 ? "zooms" : "does not zoom");
     },
     "zooms", "does not zoom"},
    {"a pinch on the picture",
     [](Driver& driver) {
       const double scale = scaleAfter(driver, [&](Point point) { driver.pinch(point, 100, 180); });
       return std::string(scale > 1.01 ? "zooms" : "does not zoom");
     },
     "does not zoom", "zooms"},
    {"the help's second page",
     [](Driver& driver) {
       openHelpPage(driver, 2);
       return std::string(driver.sees("Take a Screenshot") ? "shows the screenshot callout"
                                                           : "no screenshot callout");
     },
     "no screenshot callout", "shows the screenshot callout"},
    {"the help's third page",
     [](Driver& driver) {
       openHelpPage(driver, 3);
       // Both wordings are offered on both builds, so a build that shows the other's text is
       // reported with that text.
       return saysOneOf(driver, {"Double-click to zoom in and out of the model...",
                                 "Pinch to zoom in and out of the model..."});
     },
     "Double-click to zoom in and out of the model...", "Pinch to zoom in and out of the model..."},
    {"the help's fourth page",
     [](Driver& driver) {
       openHelpPage(driver, 4);
       return saysOneOf(driver, {"...and click on the images to see the equations under the hood.",
                                 "...and tap on the images to see the equations under the hood."});
     },
     "...and click on the images to see the equations under the hood.",
     "...and tap on the images to see the equations under the hood."},
};

// The parameter is true for the Chromebook build and false for the other.
class Builds : public testing::TestWithParam<bool> {};

// Names the two runs by build instead of by number, so a failure shows at once which build it is
// on.
INSTANTIATE_TEST_SUITE_P(On, Builds, testing::Bool(), [](const auto& test) {
  return std::string(test.param ? "Chromebook" : "Android");
});

TEST_P(Builds, DifferOnlyWhereTheChromebookIsMeantTo) {
  const bool chromebook = GetParam();
  for (const Difference& difference : differences) {
    // A new driver for each row keeps the requests, screens and zoom of one row out of the next.
    // The stored record marks the quote as shown and the terms as agreed, so the rows need not
    // deal with either.
    Driver driver({.device = chromebook ? chromebookDevice : androidDevice,
                   .record = R"({"quoteShown": true, "termsAgreed": true})"});
    const std::string expected = chromebook ? difference.onChromebook : difference.otherwise;
    const std::string outcome = difference.outcome(driver);
    // The star itself is cut off before the comparison. EXPECT rather than ASSERT lets the loop go
    // on after a failure, so a single run reports the rows that differ together.
    EXPECT_TRUE(expected.ends_with('*')
                    ? outcome.starts_with(expected.substr(0, expected.size() - 1))
                    : outcome == expected)
        << difference.what << ": " << outcome;
  }
}

}  // namespace
}  // namespace quorvane
