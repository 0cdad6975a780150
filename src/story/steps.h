// The vocabulary of the chapters' tables: the calls that a page can make on the model view. The
// story shows and hides things at once; only the camera and the graph panel move.
#pragma once

#include <initializer_list>

#include "story/page.h"

namespace quorvane::steps {

// The picture.
Step showEverything();
Step hideEverything();
Step reveal(std::vector<ElementKey> keys);
Step toggleLabels(bool show);
Step showDefaults();

// The camera. Times are in milliseconds.
Step focusOn(ElementKey key, double scale);
/// Less close on a squat screen, where texts and curves leave less room.
Step focusFitted(ElementKey key, double scale);
Step resetFocus(double time = 0);
Step resetFocus2(double time);
Step graphShown();
Step graphHidden();

// The graph panel.
Step showGraph();
Step hideGraph();
Step toggleGraphVisibility(bool visible);
/// Raises the panel and moves the picture out of its way, unless it is up already.
Step raiseGraphIfDown();
Step showBaseline();
Step hideBaseline();

// The control bar.
Step showUI();
Step hideUI();
Step forceReset();
/// Shows these of play, pause, sliders, show-graph and the camera, and hides the rest of them.
Step offerOnly(std::initializer_list<ControlBar::Control> controls);

/// Computes the run afresh and shows all of it at once, whatever was played last.
Step showRun(const PageRun& run);

/// Stops every transition where it stands.
Step stopTransitions();

/// The panel out of sight at once, and the picture's reference back at its home.
Step graphOff();

// What back icons clean up before they lead to the story contents, which resets the rest.
Steps homeExit();
Steps modelLeave();
Steps graphLeave();
Steps questionLeave();
Steps runLeave();

/// What the end card cleans up, since the main menu resets nothing.
Steps storyEnd();

void perform(const Steps& steps, const ModelView& view, const Context& context);

Steps operator+(Steps first, const Steps& second);
Steps operator+(Steps first, Step last);

}  // namespace quorvane::steps
