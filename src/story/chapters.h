// The six tables. Each file also holds the families of pages that only its chapter has: a family
// is a function that fills in what its pages share, and puts its steps before the row's own.
#pragma once

#include "story/steps.h"

namespace quorvane {

Chapter chapter1();
Chapter chapter2();
Chapter chapter3();
Chapter chapter4();
Chapter chapter5();
Chapter chapter6();

/// What the title pages of the later chapters do, which may follow a run.
inline Steps clearForTitle() {
  return {steps::hideUI(), steps::showDefaults(), steps::hideEverything()};
}

/// The page, with this as its back icon's clean-up.
inline Page leaving(Steps onBack, Page page) {
  using steps::operator+;
  page.onBack = std::move(onBack) + page.onBack;
  return page;
}

// The families that several chapters have.

/// On plain amber.
inline Page narrationPage(Page page) {
  page.textBoxes = false;
  page.chevronTint = black;
  return page;
}

inline Page modelPage(Page page) {
  return leaving(steps::modelLeave(), std::move(page));
}

/// A page that follows a run, and so may have the graph panel up.
inline Page graphPage(Page page) {
  return leaving(steps::graphLeave(), std::move(page));
}

inline Page questionPage(Page page) {
  return leaving(steps::questionLeave(), std::move(page));
}

/// Runs the reader's answer against the baseline. `did` says how the picture makes way.
inline Page experimentPage(Page page) {
  using namespace steps;
  page.kind = Run{};
  page.will = Steps{showUI(), offerOnly({ControlBar::Control::play})} + page.will;
  page.did = Steps{toggleGraphVisibility(true), showBaseline(), showGraph()} + page.did;
  return leaving(runLeave(), std::move(page));
}

}  // namespace quorvane
