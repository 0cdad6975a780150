// Quick series of taps, as a careless finger makes them, on every control that changes what lies
// under the finger. A series is meant for what lay under its first tap, so it ends as that tap
// alone does, or as repeated taps on a control that looks the same in the same place do, wherever
// on the control the later taps land.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <tuple>

#include "support/copies.h"
#include "support/model_screen_test.h"

namespace quorvane {
namespace {

inline constexpr Size sidewaysPhone{800, 360};

/// Where a tap of a series lands: one of the spots of its control's reach, or scattered about the
/// control's centre.
constexpr int scattered = -1;

/// Taps that follow each other: each pressed `gap` ms after the last one lifted, and held for
/// `hold` ms. The first lands on its control's centre and slides `firstSlide` px sideways before it
/// lifts; each after it lands elsewhere on the control and slides `slide`. A mouse's button taps as
/// one finger; a touch screen gives each tap a finger of its own.
struct Series {
  int taps;
  double gap;
  double hold;
  double firstSlide;
  double slide;
  /// The spot of the control's reach that the second tap lands on, the next for the third; or
  /// `scattered`.
  int spot;
  bool byMouse;
  /// Scattered taps land up to this far from the centre, each way, in a direction of their own.
  double scatter = 0;
  unsigned seed = 0;
};

/// The spots of a control's reach, from its centre outwards: the centre, then the edges and the
/// corners of what takes a press for it.
constexpr const char* spotNames[] = {
    "centre",           "left edge",          "right edge",
    "top edge",         "bottom edge",        "top left corner",
    "top right corner", "bottom left corner", "bottom right corner"};
constexpr int spotCount = std::size(spotNames);

std::ostream& operator<<(std::ostream& out, const Series& series) {
  // At the precision of its figures, which a test's message would otherwise spell out in full.
  std::ostringstream said;
  said << series.taps << " taps " << (series.byMouse ? "by mouse" : "by touch") << ", "
       << series.gap << " ms apart, held " << series.hold << " ms, the first sliding "
       << series.firstSlide << " px and the others " << series.slide << " px";
  if (series.spot == scattered) {
    said << ", the others scattered up to " << series.scatter << " px (seed " << series.seed << ")";
  } else {
    said << ", the others on the control's " << spotNames[series.spot];
    for (int tap = 2; tap < series.taps; ++tap) {
      said << " and then " << spotNames[(series.spot + 4 * (tap - 1)) % spotCount];
    }
  }
  return out << said.str();
}

/// From the first press to when the outcome is read: after the longest series has settled.
constexpr double outcomeTime = 2200;
/// Long enough apart for each tap to be a series of its own.
constexpr double slowTapGap = 400;

/// A control: the picture or words that it shows, and where.
struct Control {
  std::string look;
  Point place;
  /// Where presses reach it, as `spotNames` lists them; found by pressing.
  std::vector<Point> spots;
};

/// What a pupil can tell apart once the screen has settled.
std::string outcomeOf(Driver& driver) {
  std::ostringstream out;
  out << driver.scene() << " / " << driver.overlay() << " / " << iconsShown(driver);
  if (driver.app().modelView().onTapManager.infoShown()) out << " / an explanation";
  out << " / picture at " << std::lround(100 * driver.pictureScale()) << " %";
  for (const std::string& request : driver.host().requests) out << " / " << request;
  return out.str();
}

/// Runs `what` in a copy of this process, so that the app here is left as it was for the next case.
std::string inCopy(const std::function<std::string()>& what) {
  const auto [child, output] = startCopy([&](int out) {
    std::string said;
    try {
      said = what();
    } catch (const std::exception& error) {
      said = std::string("threw: ") + error.what();
    }
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t wrote = write(out, said.data() + done, said.size() - done);
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
  });
  std::string said;
  char chunk[4096];
  for (ssize_t got; (got = read(output, chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    said.append(chunk, static_cast<std::size_t>(got));
  }
  close(output);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (and then the copy crashed)";
  return said;
}

/// Whether the control, or one that looks the same, stands where it stood.
bool standsThere(Driver& driver, const Control& control) {
  const auto there = [&](const Shape* shape) {
    return distance(shape->boundsOnScreen().center(), control.place) < 1;
  };
  const auto images = driver.shown<Image>();
  const auto texts = driver.shown<Text>();
  return std::any_of(images.begin(), images.end(),
                     [&](const Image* image) {
                       return image->frame().name == control.look && there(image);
                     }) ||
         std::any_of(texts.begin(), texts.end(),
                     [&](const Text* text) { return text->text() == control.look && there(text); });
}

void holdAndLift(Driver& driver, Point from, double hold, Point to, int finger = 0) {
  driver.press(from, finger);
  driver.wait(hold);
  driver.move(to, finger);
  driver.release(to, finger);
}

/// Taps the control, and then, up to `taps` times in all, the control of its look that the last
/// tap brought to its place, each after a pause that makes it a tap of its own.
std::string tappedSlowly(Driver& driver, const Control& control, int taps, double hold) {
  const double start = driver.engine().clock.now();
  holdAndLift(driver, control.place, hold, control.place);
  for (int tap = 1; tap < taps; ++tap) {
    driver.wait(slowTapGap);
    if (!standsThere(driver, control)) break;
    holdAndLift(driver, control.place, hold, control.place);
  }
  driver.wait(start + outcomeTime - driver.engine().clock.now());
  return outcomeOf(driver);
}

std::string tappedInSeries(Driver& driver, const Control& control, const Series& series) {
  const double start = driver.engine().clock.now();
  std::mt19937 random(series.seed);
  std::uniform_real_distribution<double> scatter(-series.scatter, series.scatter);
  for (int tap = 0; tap < series.taps; ++tap) {
    if (tap > 0) driver.wait(series.gap);
    Point at = control.place;
    if (tap > 0) {
      at = series.spot == scattered ? control.place + Point{scatter(random), scatter(random)}
                                    : control.spots[(series.spot + 4 * (tap - 1)) % spotCount];
    }
    // Towards the middle, so that the finger stays on the screen.
    const double inwards = at.x < driver.size().width / 2 ? 1 : -1;
    const double slide = tap > 0 ? series.slide : series.firstSlide;
    holdAndLift(driver, at, series.hold, at + Point{inwards * slide, 0},
                series.byMouse ? 0 : tap + 1);
  }
  driver.wait(start + outcomeTime - driver.engine().clock.now());
  return outcomeOf(driver);
}

/// Where a press first fails to reach what a press at `from` reaches, going a pixel at a time
/// `towards`, less that pixel. Each press is cancelled, as a finger that the system takes back is.
Point edgeOfReach(Driver& driver, Point from, Point towards) {
  Input& input = driver.engine().input;
  const auto reached = [&](Point at) {
    driver.press(at);
    Node* holder = input.holderOf(0);
    input.cancelTouches();
    return holder;
  };
  Node* const control = reached(from);
  if (!control) throw std::runtime_error("nothing takes a press at the control's centre");
  const double longest = std::max(driver.size().width, driver.size().height);
  Point inside = from;
  for (double step = 1; step < longest; ++step) {
    const Point next = from + towards * step;
    if (reached(next) != control) break;
    inside = next;
  }
  return inside;
}

std::optional<Control> controlAt(Driver& driver, std::string look, Point place) {
  Control control{std::move(look), place, {place}};
  for (const Point towards : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}, Point{-1, -1},
                              Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
    control.spots.push_back(edgeOfReach(driver, place, towards));
  }
  return control;
}

/// Brings the app to a screen, and finds the control to tap there; none where it has none.
using Setup = std::function<std::optional<Control>(Driver&)>;
using Steps = std::function<void(Driver&)>;

Setup on(Steps reach, std::string look) {
  return [reach = std::move(reach), look = std::move(look)](Driver& driver) {
    reach(driver);
    const Shape* shape = driver.find(look);
    return shape ? controlAt(driver, look, shape->boundsOnScreen().center()) : std::nullopt;
  };
}

Setup onChevron(Steps reach, Direction direction) {
  return [reach = std::move(reach), direction](Driver& driver) {
    reach(driver);
    const auto* shape = dynamic_cast<const Image*>(driver.chevron(direction));
    return shape ? controlAt(driver, shape->frame().name, shape->boundsOnScreen().center())
                 : std::nullopt;
  };
}

Steps menus(std::vector<const char*> entries) {
  return [entries = std::move(entries)](Driver& driver) {
    driver.goToMainMenu();
    for (const char* entry : entries) driver.choose(entry);
  };
}

Steps model(std::vector<const char*> icons = {}) {
  return [icons = std::move(icons)](Driver& driver) {
    driver.openModel();
    for (const char* icon : icons) driver.choose(icon);
  };
}

Steps puzzle(std::vector<const char*> choices) {
  return [choices = std::move(choices)](Driver& driver) {
    driver.openPuzzle(1);
    for (const char* choice : choices) driver.choose(choice);
  };
}

/// The story's pages from chapter 2, or the help's from the model screen, after `turns` turns.
Steps page(bool inStory, int turns) {
  return [inStory, turns](Driver& driver) {
    inStory ? driver.openChapter(2) : driver.openModel();
    for (int turn = 0; turn < turns; ++turn) {
      driver.turnPage();
      driver.settle();
    }
  };
}

/// A chapter's title page, which a reader pages back to from its first page.
void chapterTitle(Driver& driver) {
  driver.openChapter(2);
  driver.turnPage(Direction::previous);
  driver.settle();
}

void summary(Driver& driver) {
  driver.openModel();
  driver.playToSummary();
}

constexpr const char* helpUnseen = R"({"quoteShown": true, "termsAgreed": true})";

struct Case {
  const char* control;
  Setup setup;
  const char* record = returningUser;
  /// Whether every build has it: a Chromebook has no camera, and no exit icon.
  bool everywhere = true;
};

const Case cases[] = {
    {"the story contents' back icon", on(menus({"the Story"}), "backIcon")},
    {"the puzzle menu's back icon", on(menus({"&"}), "backIcon")},
    {"the information menu's back icon", on(menus({"infoIcon"}), "backIcon")},
    {"Related Reading's back icon", on(menus({"infoIcon", "Related Reading"}), "backIcon")},
    {"Key Limitations' back icon", on(menus({"infoIcon", "Key Limitations"}), "backIcon")},
    {"the model screen's back icon", on(model(), "backIcon")},
    {"a chapter title's back icon", on(chapterTitle, "backIcon")},
    {"a story page's back icon", on(page(true, 0), "backIcon")},
    {"a question's back icon", on(puzzle({}), "backIcon")},
    {"the main menu's exit icon", on(menus({}), "exitIcon"), returningUser, false},
    {"the Story", on(menus({}), "the Story")},
    {"the Model", on(menus({}), "the Model")},
    {"the puzzles", on(menus({}), "&")},
    {"the information icon", on(menus({}), "infoIcon")},
    {"a chapter's title", on(menus({"the Story"}), chapterTitles[1])},
    {"a question's title", on(menus({"&"}), "Question 1")},
    {"Related Reading", on(menus({"infoIcon"}), "Related Reading")},
    {"Key Limitations", on(menus({"infoIcon"}), "Key Limitations")},
    {"Contact Us", on(menus({"infoIcon"}), "Contact Us")},
    {"play", on(model(), "playIcon")},
    {"pause", on(model({"playIcon"}), "pauseIcon")},
    {"reset", on(model({"playIcon", "pauseIcon"}), "resetIcon")},
    {"the sliders icon", on(model(), "slidersIcon")},
    {"the sliders' tick", on(model({"slidersIcon"}), "tickIcon")},
    {"the graph toggle, up", on(model(), "showGraphIcon")},
    {"the graph toggle, down", on(model({"showGraphIcon"}), "showHideIcon")},
    {"the camera", on(model(), "cameraIcon"), returningUser, false},
    {"the summary's tick", on(summary, "tickIcon")},
    {"Check Answer", on(puzzle({"Yes"}), "Check Answer")},
    {"Check Answer, wrongly", on(puzzle({"No"}), "Check Answer")},
    {"the popup's tick", on(puzzle({"Yes", "Check Answer"}), "tickIcon")},
    {"Go to the Model", on(puzzle({}), "Go to the Model")},
    {"a story page's next chevron", onChevron(page(true, 0), Direction::next)},
    {"a story page's previous chevron", onChevron(page(true, 1), Direction::previous)},
    {"a help page's next chevron", onChevron(page(false, 0), Direction::next), helpUnseen},
    {"a help page's previous chevron", onChevron(page(false, 1), Direction::previous), helpUnseen},
    {"Got it!", on(page(false, 3), "Got it!"), helpUnseen},
};

/// Every series of that many taps in the sweep, on a screen of that size: the pause after a short
/// hold falls inside a menu's fade, and the slides go from none to past what still counts as a tap,
/// for the first tap and for the others, in proportion to the screen. Each of these series is
/// tapped twice: once with its later taps on the spots of the control's reach, the spot changing
/// from series to series, and once scattered about its centre as a hurried finger's are. The two
/// take the mouse and the touch screen in turn.
std::vector<Series> allSeries(int taps, Size screen) {
  // On a phone 540 px wide, which counts 13.5 px as a slide.
  const double scale = std::min(screen.width, screen.height) / phone.width;
  // Up to 20 px each way on a phone 360 px wide.
  const double scatter = 20 * std::min(screen.width, screen.height) / tallPhone.width;
  std::vector<Series> all;
  for (const double gap : {80, 190, 290}) {
    for (const double hold : {40, 200}) {
      for (const double first : {0, 5, 14, 30}) {
        for (const double slide : {0, 5, 14, 30}) {
          const auto scaled = [scale](double px) { return std::round(10 * px * scale) / 10; };
          const auto count = static_cast<unsigned>(all.size() / 2);
          const bool byMouse = count % 2 == 0;
          all.push_back({taps, gap, hold, scaled(first), scaled(slide),
                         static_cast<int>(count % spotCount), byMouse});
          all.push_back(
              {taps, gap, hold, scaled(first), scaled(slide), scattered, !byMouse, scatter, count});
        }
      }
    }
  }
  return all;
}

/// A shape of screen on a build.
struct Target {
  Size size;
  DeviceInfo device;
};

std::vector<Target> allTargets() {
  std::vector<Target> all;
  for (const DeviceInfo device : {androidDevice, chromebookDevice}) {
    for (const Size size : {tallPhone, phone, tablet, Size{800, 1280}, sidewaysPhone}) {
      all.push_back({size, device});
    }
  }
  return all;
}

std::string nameOf(const Target& target) {
  const Size size = target.size;
  return std::string(target.device.platform == Platform::android ? "android" : "chromebook") +
         std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
}

/// Series of two taps and of three are swept apart, which halves the time that each test takes.
using Sweep = std::tuple<Target, int>;

void PrintTo(const Target& target, std::ostream* out) {
  *out << nameOf(target);
}

std::string targetName(const testing::TestParamInfo<Target>& info) {
  return nameOf(info.param);
}

std::string sweepName(const testing::TestParamInfo<Sweep>& info) {
  return nameOf(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param)) + "taps";
}

class QuickSeries : public testing::TestWithParam<Sweep> {};

TEST_P(QuickSeries, EndsAsItsFirstTapOrAsTapsOnAControlOfTheSameLookInItsPlace) {
  const auto [target, length] = GetParam();
  const auto [size, device] = target;
  const std::vector<Series> sweep = allSeries(length, size);
  for (const auto& [name, setup, record, everywhere] : cases) {
    Driver driver({.size = size, .device = device, .record = record});
    const std::optional<Control> control = setup(driver);
    if (!control) {
      EXPECT_FALSE(everywhere) << "no " << name << " on " << driver.screen();
      continue;
    }
    // What one, two or three taps each of their own come to, held as long as the series' are.
    std::map<double, std::vector<std::string>> outcomesOfSlowTaps;
    for (const Series& series : sweep) {
      std::vector<std::string>& slowly = outcomesOfSlowTaps[series.hold];
      for (int taps = int(slowly.size()) + 1; taps <= series.taps; ++taps) {
        slowly.push_back(inCopy([&] { return tappedSlowly(driver, *control, taps, series.hold); }));
      }
      const std::string outcome = inCopy([&] { return tappedInSeries(driver, *control, series); });
      const auto end = slowly.begin() + series.taps;
      EXPECT_TRUE(std::find(slowly.begin(), end, outcome) != end)
          << name << ", " << series << ":\n  came to " << outcome << "\n  where one tap comes to "
          << slowly[0] << "\n  and two of their own to " << slowly[1];
    }
  }
}

/// The year in the time box, as in "120 yrs"; empty while it shows none.
std::string yearShown(Driver& driver) {
  for (const Text* text : driver.shown<Text>()) {
    if (text->text().ends_with(" yrs") || text->text().ends_with(" yr")) return text->text();
  }
  return "";
}

/// Whether the run goes on, as its year does, or where it stays.
std::string runState(Driver& driver) {
  driver.wait(100);
  const std::string year = yearShown(driver);
  driver.wait(300);
  return yearShown(driver) == year ? "paused at " + year + " with " + iconsShown(driver) : "plays";
}

class AgainAndAgain : public testing::TestWithParam<Target> {};

/// A pupil who taps pause again and again, as quickly as a double tap's taps come, means it, and so
/// does one who taps play again after a pause: the series swallows the two taps after its first,
/// which may be the careless end of a double or triple tap, but no more.
TEST_P(AgainAndAgain, PauseAndPlayActByTheFourthTapOfASeries) {
  const auto [size, device] = GetParam();
  Driver driver({.size = size, .device = device});
  driver.openModel();
  const Point place = driver.placeOf("playIcon");
  struct Start {
    const char* first;
    bool playing;
  };
  for (const auto& [first, playing] : {Start{"play", false}, Start{"pause", true}}) {
    if (playing) {
      driver.tap(place);
      driver.wait(slowTapGap);
    }
    for (const double gap : {200, 250, 300}) {
      for (int taps = 1; taps <= 4; ++taps) {
        const std::string state = inCopy([&] {
          for (int tap = 0; tap < taps; ++tap) {
            if (tap > 0) driver.wait(gap);
            holdAndLift(driver, place, 50, place);
          }
          return runState(driver);
        });
        // The first tap turns it, and the fourth turns it back; the two between are swallowed.
        const bool turnedOnce = taps < 4;
        EXPECT_EQ(state == "plays", turnedOnce != playing)
            << first << " and " << taps - 1 << " taps more, " << gap << " ms apart: " << state;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(On, AgainAndAgain, testing::ValuesIn(allTargets()), targetName);

INSTANTIATE_TEST_SUITE_P(On, QuickSeries,
                         testing::Combine(testing::ValuesIn(allTargets()), testing::Values(2, 3)),
                         sweepName);

}  // namespace
}  // namespace quorvane
