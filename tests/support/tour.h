// Walks through the app as a user would, and stops at each screen once it has settled.
#pragma once

#include <functional>
#include <string>

#include "story/page.h"
#include "support/driver.h"

namespace quorvane {

/// `name` is that of the overlay or scene, with a suffix where one is shown in several states:
/// "-partway" through a timed step, and "-back" or "-again..." on a second visit.
using TourStop = std::function<void(const std::string& name)>;

/// From a new user's first start to the main menu: the opening, the information screens, and the
/// model screen with its help, panels, screenshot and summaries.
void tourShell(Driver& driver, const TourStop& stop);

/// From chapter 1 to the end card and out to the main menu, answering each slider question wrongly
/// in both ways, from its open panel, before answering it rightly. Throws if a page's words do not
/// appear.
void tourStory(Driver& driver, const TourStop& stop);

/// Answers every puzzle rightly, and ends on the puzzle menu.
void tourPuzzles(Driver& driver, const TourStop& stop);

/// After the other tours: a solved puzzle reopened, the model screen that it leads to, and the app
/// started again.
void tourSecondVisits(Driver& driver, const TourStop& stop);

/// What a slider question asks for in its words. Throws for a scene that asks nothing.
const SliderValues& askedBy(const std::string& question);

/// The story's row for the scene on screen; null for a title or a wrong-answer page.
const Page* currentPage(Driver& driver);

/// Leaves the story page or title on screen for the one after it, by whatever that takes. Throws
/// if the same scene is then on the screen.
void readOn(Driver& driver);

/// The pages and titles of every chapter, which bound any walk through the story.
int storyLength();

}  // namespace quorvane
