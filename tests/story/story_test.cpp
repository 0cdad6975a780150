/*
 * Plays the story as a reader would, through a Driver that taps, turns pages and waits for frames,
 * and checks which scene, words, labels and curves are on the screen. Most tests open a chapter,
 * read on to a scene and then page back or go over to the model screen, since state left behind by
 * one page or run tends to show up on the next. The picture, its graph and the sliders are shared
 * between the story and the model screen. The parameterised tests repeat such a walk for each
 * chapter, build or discussed run.
 */
#include "story/story.h"

#include <map>
#include <set>
#include <stdexcept>

#include "common/model_files.h"
#include "story/chapters.h"
#include "support/model_readings.h"
#include "support/model_screen_test.h"
#include "support/tour.h"

namespace quorvane {
namespace {

using enum VariableKey;
using sceneName::storyPage;

// Goes forward by whatever the current scene asks for, and does nothing if the scene is already on
// show. The count bounds the search, so a scene that lies behind or does not exist ends in an
// exception rather than an endless loop.
void readUpTo(Driver& driver, const std::string& scene) {
  for (int read = 0; driver.scene() != scene; ++read) {
    if (read == storyLength()) throw std::runtime_error("read on past " + scene + " in vain");
    readOn(driver);
  }
}

void pageBackTo(Driver& driver, const std::string& scene) {
  for (int turned = 0; driver.scene() != scene; ++turned) {
    if (turned == storyLength()) throw std::runtime_error("paged back to " + scene + " in vain");
    driver.turnPage(Direction::previous);
  }
  // Lets the last turn finish, so that callers look at a page at rest.
  driver.settle();
}

/// Whether the elements have their titles on, also where the picture is out of sight or the zoom
/// has faded them out: "on", "off", or "some" if the labels were switched one by one.
std::string labelsShown(Driver& driver) {
  const auto& picture = driver.app().modelView().visualManager;
  const auto titled = std::ranges::count_if(diagramElements(), [&](const ElementOptions& element) {
    // Looks into the part's own texts rather than at the screen, so an element counts as titled
    // even while it cannot be seen.
    return std::ranges::count(textsIn(picture.part(element.visualKey)), element.title) > 0;
  });
  if (titled == 0) return "off";
  return titled == std::ssize(diagramElements()) ? "on" : "some";
}

// Opens the model screen from wherever the driver is and expects it as a new user would find it:
// all icons there, no leftovers of a story page, and a run that plays through to the summary as
// the baseline. That name also shows that the inputs are back at their defaults. The driver ends
// up on the model screen, out of the story.
void expectWorkingModelScreen(Driver& driver) {
  driver.openModel();
  EXPECT_EQ(iconsShown(driver), "back play sliders showGraph camera");
  EXPECT_FALSE(driver.sees("Years"));
  EXPECT_FALSE(driver.sees("000"));
  driver.playToSummary();
  EXPECT_TRUE(driver.sees("Baseline Run"));
  driver.choose("tickIcon");
}

/// Going back, the pages come in exactly the opposite order.
TEST(Story, PagesBackwardsAsFarAsTheLastRunOrTheBeginning) {
  Driver driver;
  driver.openChapter(1);
  std::vector<std::string> stretch;
  std::vector<std::string> starts;
  for (int read = 0; driver.scene() != sceneName::mainMenu; readOn(driver), ++read) {
    ASSERT_LT(read, storyLength()) << "the story goes on, on " << driver.screen();
    // A page without a chevron back starts a new stretch, as nothing before it can be reached by
    // paging.
    if (!driver.chevron(Direction::previous)) stretch.clear();
    stretch.push_back(driver.scene());
    // Only the end of a stretch is worth walking back from, which is a page without a chevron
    // forward. A stretch of one page has nowhere to go back to.
    if (driver.chevron(Direction::next) || stretch.size() == 1) continue;

    // The last entry is the page on show, so the walk back starts from the one before it.
    for (auto scene = stretch.rbegin() + 1; scene != stretch.rend(); ++scene) {
      driver.turnPage(Direction::previous);
      ASSERT_EQ(driver.scene(), *scene);
    }
    starts.push_back(driver.scene());
    // Returns to the page where the walk back began, so that the outer loop goes on from there and
    // enters no page in the stretch twice.
    readUpTo(driver, stretch.back());
  }
  EXPECT_THAT(starts, testing::ElementsAre(storyPage(1, "scene1"), storyPage(3, "scene2"),
                                           storyPage(4, "scene13"), storyPage(4, "scene22"),
                                           storyPage(4, "scene30"), storyPage(5, "scene8")));
}

/// Each page sets its labels as it is shown, so a later page that set them otherwise leaves no
/// trace on the pages that the reader pages back through.
TEST(Story, EveryPageShowsTheSameLabelsWhicheverWayItIsReached) {
  Driver driver;
  driver.openChapter(1);
  std::map<std::string, std::string> forwards;
  for (int read = 0; driver.scene() != sceneName::mainMenu; readOn(driver), ++read) {
    ASSERT_LT(read, storyLength()) << "the story goes on, on " << driver.screen();
    // Scenes that are not pages, such as the title cards, have no labels to compare.
    if (const Page* page = currentPage(driver)) {
      forwards[driver.scene()] = labelsShown(driver);
      EXPECT_EQ(forwards[driver.scene()], page->labels ? "on" : "off") << driver.scene();
    }
    if (driver.chevron(Direction::next)) continue;

    const std::string end = driver.scene();
    // Here the end of a stretch has been reached, so the pages paged back through have been read
    // forwards already and have an entry in the map; at would throw for one that had none.
    driver.pageThrough(Direction::previous, [&] {
      if (!currentPage(driver)) return;
      EXPECT_EQ(labelsShown(driver), forwards.at(driver.scene()))
          << driver.scene() << ", paged back from " << end;
    });
    readUpTo(driver, end);
  }
}

/// Chapter 3 reads its run with the labels on, and walks round the loops without them, as the
/// labels of the close-ups would sit behind the words.
TEST(Story, ChapterThreeTurnsTheLabelsOffForGoodOnItsFourthPage) {
  Driver driver;
  driver.openChapter(3);
  readUpTo(driver, storyPage(4, "scene10"));
  // The labels are on before paging back begins, so finding them off on page 26 shows that the
  // page itself switched them.
  ASSERT_EQ(labelsShown(driver), "on");
  for (int page = 26; page >= 2; --page) {
    pageBackTo(driver, storyPage(3, "scene" + std::to_string(page)));
    EXPECT_EQ(labelsShown(driver), page >= 4 ? "off" : "on") << "page " << page;
    if (page == 17) {
      EXPECT_FALSE(driver.sees("Degradation Rate"));
    }
  }
}

/// Page 5 rewinds the picture to year 0; paging back to page 4 brings back the curves of the run,
/// but not its sizes.
TEST(Story, TheCurvesComeBackOverTheRewoundPicture) {
  Driver driver;
  const auto& picture = driver.app().modelView().visualManager;
  const auto sizes = [&] {
    std::vector<double> scales;
    for (const ElementOptions& element : diagramElements()) {
      // The cast to a reference throws if a part is of another type, so the test cannot pass by
      // skipping it.
      const auto& part = dynamic_cast<const PictureElement&>(picture.part(element.visualKey));
      scales.push_back(part.image().xScale());
    }
    return scales;
  };
  driver.openChapter(3);
  const auto atDefaults = sizes();
  readUpTo(driver, storyPage(3, "scene4"));
  // Makes sure that the run has changed the sizes at all; otherwise the comparison with the
  // defaults below would prove nothing.
  EXPECT_NE(sizes(), atDefaults);

  // Forward to the page that rewinds the picture, then back to the page that discusses the run.
  driver.turnPage();
  driver.turnPage(Direction::previous);
  driver.settle();
  ASSERT_EQ(driver.scene(), storyPage(3, "scene4"));
  expectGraph(driver, population, *runWith({}));
  EXPECT_EQ(sizes(), atDefaults);
  EXPECT_EQ(labelsShown(driver), "off");
  EXPECT_FALSE(driver.sees("500 yrs")) << "the control bar is in sight";
}

/// Coming from the right, a chapter's first page pushes its title card off by the left edge: both
/// move steadily leftwards, side by side, and stop where the page rests.
TEST(Story, EachChapterSlidesInSteadilyFromTheRight) {
  Driver driver;
  const double width = driver.size().width;
  // Reaches the screens by their place in the stage, its third child and that one's first, so a
  // change in the order of the layers has to be followed here. A wrong type throws.
  const auto& layer = dynamic_cast<const Group&>(*driver.engine().stage.children().at(2));
  const auto& screens = dynamic_cast<const Group&>(*layer.children().front());
  for (int chapter = 1; chapter <= std::ssize(allChapters()); ++chapter) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    const std::string first = storyPage(chapter, allChapters()[chapter - 1].pages.front().name);
    driver.goToMainMenu();
    driver.choose("the Story");
    driver.tap(chapterTitles[chapter - 1]);
    driver.waitUntil([&] { return driver.scene() == first; }, first);
    // The page comes to the front as it enters.
    const Node& entering = *screens.children().back();
    // The title card is the other screen still showing. If there is none, the page replaced it at
    // once instead of sliding.
    const Node* leaving = nullptr;
    for (const auto& each : screens.children()) {
      if (each.get() != &entering && each->isShown()) leaving = each.get();
    }
    ASSERT_TRUE(leaving) << "the page came in at once";

    bool partway = false;
    // The page starts one screen width to the right, and each frame is measured against the one
    // before it.
    double lastX = width;
    // A slide that took longer would hold the reader up.
    for (double waited = 0; driver.engine().scenes.isChanging(); waited += Driver::frameTime) {
      ASSERT_LT(waited, 1500) << "still sliding";
      const double x = entering.x();
      // The page may stand still or move left, but never back to the right or past its resting
      // place at 0.
      EXPECT_TRUE(x >= 0 && x <= lastX)
          << "the page stood at " << x << " after " << lastX << ", at " << waited << " ms";
      // A single frame may cover at most a quarter of the width, which tells a slide from a jump.
      EXPECT_LE(lastX - x, width / 4) << "it leapt at " << waited << " ms";
      // The card stays exactly one width to the left of the page, so no gap or overlap opens
      // between them: with the page at 0.3 of the width, the card is at -0.7.
      EXPECT_NEAR(leaving->x(), x - width, 1e-6) << "at " << waited << " ms";
      partway |= x > 0.1 * width && x < 0.9 * width;
      lastX = x;
      driver.wait(Driver::frameTime);
    }
    EXPECT_TRUE(partway) << "no frame halfway";
    EXPECT_EQ(entering.x(), 0);
    EXPECT_FALSE(leaving->isShown());
  }
}

class EveryPageOfChapter : public testing::TestWithParam<int> {};

// The end of the range is exclusive, so this covers chapters 1 to 6. A new chapter has to be added
// here by hand.
INSTANTIATE_TEST_SUITE_P(Story, EveryPageOfChapter, testing::Range(1, 7));

// Visits each page of the chapter and leaves it for the model screen in each state the page can be
// in: just reached, answered, playing or paged back from.
TEST_P(EveryPageOfChapter, LeavesAWorkingModelScreenBehindItsBackIcon) {
  const int chapter = GetParam();
  Driver driver;
  for (const Page& page : allChapters()[chapter - 1].pages) {
    SCOPED_TRACE(page.name);
    // Starts over from the opening of the chapter each time, because the check of the model screen
    // leaves the story. The step passed in is done on the page itself, just before leaving.
    const auto check = [&](const std::function<void()>& goOn) {
      driver.openChapter(chapter);
      readUpTo(driver, storyPage(chapter, page.name));
      goOn();
      expectWorkingModelScreen(driver);
    };
    check([] {});
    // A question is left after an unchanged answer and after one that has the asked values but
    // also moves the population, which was not asked for. In the branch below, Run needs its
    // namespace, as the plain name would find the member of testing::Test inside a fixture.
    if (std::holds_alternative<SliderQuestion>(page.kind)) {
      SliderValues alsoPopulation = askedBy(storyPage(chapter, page.name));
      alsoPopulation[population] = 100;
      check([&] { driver.answer({}); });
      check([&] { driver.answer(alsoPopulation); });
    } else if (std::holds_alternative<quorvane::Run>(page.kind)) {
      // Leaves while the run is still playing, so the model screen has to cope with a run cut
      // short.
      check([&] { driver.choose("playIcon"); });
    }
    // The address tells whether this is the first page, as page refers to the element in the
    // chapter itself. Paging back from there leaves the chapter's pages; chapter 1 is left out.
    if (chapter > 1 && &page == &allChapters()[chapter - 1].pages.front()) {
      check([&] { driver.turnPage(Direction::previous); });
    }
  }
}

class EveryPageOnBothBuilds : public testing::TestWithParam<Build> {};

INSTANTIATE_TEST_SUITE_P(Story, EveryPageOnBothBuilds, testing::ValuesIn(bothBuilds),
                         [](const auto& test) { return std::string(test.param.name); });

/// Within about a second a response keeps a reader's train of thought; a page that is still blank
/// after that is taken for empty, and tapped past. So every page that a chevron turns to has all
/// its words by then: whole on the screen, and opaque enough to read.
TEST_P(EveryPageOnBothBuilds, ShowsAllItsWordsWithinASecondOfItsTurn) {
  constexpr double readersPatience = 1000;
  Driver driver({.size = GetParam().size, .device = GetParam().device});
  // Half a unit of slack on each side keeps rounding at the edges from counting as text off the
  // screen.
  const Box screen = Box{0, 0, driver.size().width, driver.size().height}.grown(0.5);
  const auto onTheScreen = [&screen](const Box& box) {
    // Two opposite corners inside the screen mean that the whole box is.
    return screen.contains({box.left, box.top}) && screen.contains({box.right(), box.bottom()});
  };
  // Starts with all the words of the page and strikes out those found readable, so an empty result
  // means that the page is complete. Each text has to match in full. Words that the page holds
  // twice are struck out together by one match.
  const auto unread = [&](const Page& page) {
    std::vector<std::string> missing;
    for (const PageText& text : page.texts) missing.emplace_back(text.words);
    driver.visitShown([&](Node& node, double alpha) {
      const auto* text = dynamic_cast<const Text*>(&node);
      // The opacity passed in is multiplied by that of the text's own colour, so either one can
      // keep a text from counting as readable.
      if (!text || alpha * text->style().color.alpha < 0.9) return;
      if (!onTheScreen(text->boundsOnScreen())) return;
      std::erase(missing, text->text());
    });
    return missing;
  };

  // Each turn that a chevron makes, forwards and back.
  std::set<std::string> turnedTo;
  const auto turnTo = [&](Direction direction) {
    driver.turnPage(direction);
    const Page* page = currentPage(driver);
    // Looks before the first wait and then after each frame, so a page that has its words at once
    // costs no time. A turn to a scene that is not a page is not timed.
    for (double waited = 0; page && !unread(*page).empty(); waited += Driver::frameTime) {
      if (waited > readersPatience) {
        ADD_FAILURE() << driver.scene() << " still lacks, after " << waited
                      << " ms: " << testing::PrintToString(unread(*page));
        break;
      }
      driver.wait(Driver::frameTime);
    }
    if (page) turnedTo.insert(driver.scene());
    // The page comes to rest only after it was timed, so that the next turn starts from a still
    // screen.
    driver.settle();
  };
  // On each scene with a chevron back, it turns back and reads on again to where it was, then goes
  // forward by the chevron if there is one. Thus turns in both directions are timed in a single
  // pass through the story.
  for (driver.openChapter(1); driver.scene() != sceneName::mainMenu;) {
    if (driver.chevron(Direction::previous)) {
      turnTo(Direction::previous);
      readOn(driver);
    }
    driver.chevron(Direction::next) ? turnTo(Direction::next) : readOn(driver);
  }
  // Guards against a pass without any checks, for instance if a chapter lost its chevrons. The
  // page name is empty to give the prefix that all pages of the chapter share.
  for (int chapter = 1; chapter <= std::ssize(allChapters()); ++chapter) {
    EXPECT_TRUE(std::ranges::any_of(
        turnedTo,
        [&](const std::string& name) { return name.starts_with(storyPage(chapter, "")); }))
        << "no page turned to in chapter " << chapter;
  }
}

/// The pages that discuss one run.
struct Discussion {
  int chapter;
  std::vector<int> pages;
  // The sliders that differ from their defaults in this run; none for the baseline.
  SliderValues changes;
  /// The furthest scene from which the chevrons lead back to them.
  std::string end;
};

// Where the end lies in the following chapter, the run can also be reached by paging back from
// there, and the last test of PagesOfARun relies on this to choose its rows.
const Discussion discussions[] = {
    {3, {2, 3, 4, 10, 15, 25, 26}, {}, storyPage(4, "scene10")},
    {4, {13, 14, 15, 16}, {{resourceConsumptionPerCapita, 2}}, storyPage(4, "scene19")},
    {4, {22, 23, 24, 25, 26}, {{fractionalDegradationRate, 2}}, storyPage(4, "scene27")},
    {4,
     {30, 31, 32},
     {{resourceConsumptionPerCapita, 2}, {fractionalDegradationRate, 2}},
     storyPage(5, "scene5")},
    {5, {8}, {{fractionalBirthRate, 0.01}}, storyPage(6, "scene12")}};

class PagesOfARun : public testing::TestWithParam<std::size_t> {
 protected:
  /// Goes to each page in turn, checks it, and leaves it with the other tab chosen.
  template <class Pages>
  void visit(Driver& driver, const Pages& pages, void (*goTo)(Driver&, const std::string&)) {
    for (const int page : pages) {
      goTo(driver, storyPage(discussion.chapter, "scene" + std::to_string(page)));
      SCOPED_TRACE(driver.scene());
      // Chapter 3 reads the baseline curve by curve until its last two pages, which sum up the
      // whole run, as the pages after a run in the later chapters do.
      const bool keepsTab = discussion.chapter > 3 || page >= 25;
      // On pages that keep the tab, the graph has to show the one left chosen by the page before;
      // the others set their own. In chapter 4, page 13 starts on the population and is left on
      // the trees, so page 14 has to open with the trees.
      const bool ofTrees = keepsTab ? treesChosen : driver.scene() == storyPage(3, "scene3");
      expectGraph(driver, ofTrees ? resourceCapacity : population, *run);
      expectLabels(driver);
      chooseTab(driver, !ofTrees);
      expectGraph(driver, ofTrees ? population : resourceCapacity, *run);
    }
  }

  // Taps one of the two tabs by its place, as a share of the width and a distance from the bottom
  // that grows with the layout. It also notes the choice, which visit needs for the next page, so
  // tests must change tabs through this method.
  void chooseTab(Driver& driver, bool trees) {
    const double y = driver.size().height - 0.42 * driver.app().context().scale.wa(1);
    driver.tap(Point{(trees ? 0.6 : 0.4) * driver.size().width, y});
    treesChosen = trees;
  }

  // Checks that the picture stands at the end of the run: a year label, if shown, reads 500, and a
  // text belonging to an element is either its title or its value in that year.
  void expectLabels(Driver& driver) const {
    const auto& picture = driver.app().modelView().visualManager;
    for (const Text* text : driver.shown<Text>()) {
      if (text->text().ends_with(" yr") || text->text().ends_with(" yrs")) {
        EXPECT_EQ(text->text(), "500 yrs");
      }
      for (const ElementOptions& element : diagramElements()) {
        // A label sits two levels below the part it belongs to, so its grandparent tells which
        // element it describes.
        if (text->parent()->parent() != &picture.part(element.visualKey)) continue;
        EXPECT_THAT(
            text->text(),
            testing::AnyOf(element.title, valueLabelText(valueAt(*run, 500, element.variableKey))));
      }
    }
  }

  // The members below are built from this one, so it has to be declared before them.
  const Discussion& discussion = discussions[GetParam()];
  const RunData run = runWith(discussion.changes);
  const std::vector<int> backwards{discussion.pages.rbegin(), discussion.pages.rend()};
  bool treesChosen = false;
};

INSTANTIATE_TEST_SUITE_P(Story, PagesOfARun,
                         testing::Range<std::size_t>(0, std::size(discussions)));

TEST_P(PagesOfARun, ShowItForwardsAndBackwards) {
  Driver driver({.size = tallPhone});  // Where the value labels show above the graph.
  driver.openChapter(discussion.chapter);
  visit(driver, discussion.pages, readUpTo);
  // Goes as far as the chevrons still lead back from, so the way back crosses everything between
  // the discussion and that scene.
  readUpTo(driver, discussion.end);
  visit(driver, backwards, pageBackTo);
}

TEST_P(PagesOfARun, ShowItAfterAnUnrelatedRunOnTheOtherTab) {
  Driver driver({.size = tallPhone, .device = chromebookDevice});
  // Plays a run with values that none of the discussions use and leaves the tab on the trees, so
  // anything left over from it would show on the page visited next. The tab stays noted in
  // treesChosen, and pages that keep the tab are expected to open with it.
  const auto playUnrelatedRun = [&] {
    driver.openModel();
    driver.answer({{resourceConsumptionPerCapita, 0}, {fractionalBirthRate, 0.03}});
    driver.choose("showGraphIcon");
    chooseTab(driver, true);
    driver.playToSummary();
    driver.choose("tickIcon");
  };
  playUnrelatedRun();
  driver.openChapter(discussion.chapter);
  visit(driver, discussion.pages, readUpTo);

  // A chapter's last run can also be reached from the next chapter, without being played.
  if (discussion.end.starts_with(storyPage(discussion.chapter, ""))) return;
  // A second unrelated run replaces what the first walk left behind. Opening the next chapter then
  // skips the run under discussion, so its curves have to be brought back by paging alone.
  playUnrelatedRun();
  driver.openChapter(discussion.chapter + 1);
  visit(driver, backwards, pageBackTo);
}

TEST(Story, ARunThatIsOnlyBroughtBackLeavesNoTrace) {
  Driver driver;
  int events = 0;
  const Subscription counting =
      driver.engine().events.listen<SimEvent>([&](const SimEvent&) { ++events; });
  // The file that keeps the last run is compared as a whole, before and after, so bringing a run
  // back must not write to it.
  const auto lastRun = [&] { return driver.host().readFile(Folder::documents, runFileName); };
  const auto before = lastRun();
  driver.openChapter(5);
  // Enters chapter 4 from behind: its last run is shown with its figures, though it was never
  // played in this session.
  pageBackTo(driver, storyPage(4, "scene30"));
  EXPECT_TRUE(driver.sees("74 k"));
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(driver.savedRecord().firstSimDone);
  EXPECT_TRUE(lastRun() == before);

  // The model screen must not inherit the curves just shown. It offers an empty graph at year 0,
  // and playing it gives the baseline rather than the changed run of the story.
  driver.openModel();
  driver.choose("showGraphIcon");
  EXPECT_TRUE(driver.sees("14 k") && driver.sees("0 yr"));
  EXPECT_THAT(curvesShown(driver), testing::IsEmpty());
  driver.playToSummary();
  EXPECT_TRUE(driver.sees("Baseline Run"));
}

TEST(Story, AQuestionStartsFromTheDefaultsWhateverWasSetOnThePageBefore) {
  Driver driver;
  driver.openChapter(4);
  for (const auto& [question, run] : {std::pair{"scene19", "scene21"}, {"scene27", "scene29"}}) {
    readUpTo(driver, storyPage(4, question));
    // Sets the population on the page before, then turns to the question and answers it. The 100
    // people must not count as part of that answer, or it would lead to another scene than the
    // run.
    driver.turnPage(Direction::previous);
    driver.answer({{population, 100}});
    driver.turnPage();
    readOn(driver);
    ASSERT_EQ(driver.scene(), storyPage(4, run));
  }
}

TEST(Story, TheSharedFamiliesKeepARowsOwnSteps) {
  // A type of its own lets target find the step again inside the std::function: it gives a null
  // pointer for a callable of any other type.
  struct OwnStep {
    void operator()(const ModelView&, const Context&) const {}
  };
  const Steps own = {OwnStep{}};
  for (const auto family : {narrationPage, modelPage, graphPage, questionPage, experimentPage}) {
    // Each list gets the same step, and it has to come out as the last one. A family may put steps
    // of its own before it, but may neither drop it nor add any after it.
    const Page page =
        family({.will = own, .did = own, .onNext = own, .onPrevious = own, .onBack = own});
    for (const Steps& steps : {page.will, page.did, page.onNext, page.onPrevious, page.onBack}) {
      EXPECT_TRUE(!steps.empty() && steps.back().target<OwnStep>());
    }
  }
}

TEST(Story, ATitleMovesOnByItselfOnlyWhenChosenFromTheContents) {
  Driver driver;
  driver.goToMainMenu();
  driver.choose("the Story");
  driver.choose("Building the Model");
  // While the title is up there is nothing to tap, since it moves on by itself.
  EXPECT_FALSE(driver.sees("chevron") || driver.sees("backIcon"));
  driver.waitForScene(storyPage(2, "scene1"));
  // Reached by paging back, the same title has to stay. The five seconds give it time to move on
  // if it were still going to.
  driver.turnPage(Direction::previous);
  driver.wait(5000);
  EXPECT_EQ(driver.scene(), sceneName::chapterTitle(2));
  EXPECT_EQ(driver.savedRecord().chapterUnlockedData, (std::set{1, 2}));
}

TEST(Story, ABuildPageShowsItsOwnPartsWhicheverWayItIsEntered) {
  Driver driver;
  const auto partsShown = [&] {
    const auto& parts = driver.app().modelView().visualManager.visualsGroup().children();
    // Counts the parts that are switched on, wherever they are in the picture.
    return std::count_if(parts.begin(), parts.end(), [](auto& part) { return part->isShown(); });
  };
  driver.openChapter(2);
  const std::pair<const char*, int> pages[] = {{"scene2", 4},   {"scene4", 6},   {"scene9", 10},
                                               {"scene12", 14}, {"scene18", 17}, {"scene21", 20},
                                               {"scene25", 27}, {"scene26", 29}, {"scene27", 30}};
  for (const auto& [name, count] : pages) {
    readUpTo(driver, storyPage(2, name));
    EXPECT_EQ(partsShown(), count) << name;
    // The page after may show other parts, so turning there and back checks that the page sets its
    // own count again. The pages are listed in reading order, as readUpTo only goes forward.
    driver.turnPage();
    driver.turnPage(Direction::previous);
    EXPECT_EQ(partsShown(), count) << name;
  }
}

TEST(Story, AQuestionJudgesEveryAnswerUntilOneIsRight) {
  Driver driver;
  driver.openChapter(4);
  readUpTo(driver, storyPage(4, "scene27"));
  // The play icon is absent until the question is answered correctly.
  EXPECT_EQ(iconsShown(driver), "back sliders");
  driver.choose("slidersIcon");
  EXPECT_TRUE(driver.sees("People")) << "the last question left the list scrolled";
  driver.choose("tickIcon");

  // The values add up from one answer to the next, and the question wants a consumption per head
  // and a degradation rate of 2 with all else at its default. The second answer has the wrong
  // consumption; the third corrects it, but the 2500 people remain, hence OtherWrong. The fourth
  // spoils the degradation rate, and the last one restores it along with the 2000 people.
  const std::pair<SliderValues, const char*> answers[] = {
      {{{fractionalDegradationRate, 2}}, "scene28ValueWrong"},
      {{{resourceConsumptionPerCapita, 3}, {population, 2500}}, "scene28ValueWrong"},
      {{{resourceConsumptionPerCapita, 2}}, "scene28OtherWrong"},
      {{{fractionalDegradationRate, 0.8}}, "scene28ValueWrong"},
      {{{fractionalDegradationRate, 2}, {population, 2000}}, "scene29"}};
  for (const auto& [values, outcome] : answers) {
    driver.answer(values);
    ASSERT_EQ(driver.scene(), storyPage(4, outcome));
  }

  EXPECT_EQ(iconsShown(driver), "back play");
  driver.choose("playIcon");
  // Once the run plays, its icon goes. The story moves on by itself at the end, without the
  // summary that a run on the model screen opens.
  EXPECT_EQ(iconsShown(driver), "back");
  driver.waitForScene(storyPage(4, "scene30"));
  EXPECT_EQ(driver.overlay(), "");
  EXPECT_TRUE(driver.sees("74 k"));
}

TEST(Story, TheEndCardLeavesNoValueLabelsBehind) {
  Driver driver;
  driver.openChapter(5);
  // Reading on from the last chapters passes the end card and arrives at the main menu.
  readUpTo(driver, sceneName::mainMenu);
  driver.openModel();
  EXPECT_FALSE(driver.sees("2,000"));
  expectWorkingModelScreen(driver);
}

TEST(Story, PagingBackThroughARunNeverPlayedShowsNoMadeUpValues) {
  Driver driver;
  driver.openChapter(4);
  // Chapter 3 is entered from behind in a new session, so its run has not been played and there
  // are no values to label the picture with.
  pageBackTo(driver, storyPage(3, "scene3"));
  EXPECT_FALSE(driver.sees("000"));
}

TEST(Story, TheBaselineComesBackAfterTheFirstRunPageWasLeftUnplayed) {
  // The record is that of a returning user who has a first run behind them, so a baseline exists
  // for the graph.
  Driver driver({.record = R"({"quoteShown": true, "termsAgreed": true, "helpShown": true,
                               "firstSimDone": true})"});
  driver.openChapter(3);
  driver.settle();
  // The first page of chapter 3 hides the baseline until its run is played. Leaving without
  // playing must bring it back on the model screen.
  EXPECT_EQ(dotsShown(driver).baseline, 0);
  driver.openModel();
  driver.choose("showGraphIcon");
  EXPECT_EQ(dotsShown(driver).baseline, 126);
}

TEST(Story, LeavesTheZoomAtItsHome) {
  Driver driver;
  driver.openModel();
  // Measured before the story is opened, so that it holds the scale of an untouched model screen.
  const double home = driver.pictureScale();
  driver.openChapter(4);
  readUpTo(driver, storyPage(4, "scene19"));
  driver.openModel();
  // The fingers close from 300 to 50 apart, which zooms out as far as it goes. The limit has to be
  // the home scale again, whatever close-up the story had set.
  driver.pinch(driver.at(0.5, 0.5), 300, 50);
  EXPECT_EQ(driver.pictureScale(), home);
}

}  // namespace
}  // namespace quorvane
