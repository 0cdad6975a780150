// A story page as data: one row of its chapter's table. Places and widths are fractions of the
// screen.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "common/widgets.h"
#include "view/model_view.h"

namespace quorvane {

/// A call on the model view. story/steps.h has the vocabulary.
using Step = std::function<void(const ModelView& view, const Context& context)>;
using Steps = std::vector<Step>;

struct PageText {
  const char* words;
  double y;
  /// 0 for a single line.
  double width = 0;
  double x = 0.5;
  /// A fraction for `ScaleManager::wa`.
  double size = 0.05;
  Font font = Font::handlee;
  Color color = black;
};

struct PagePicture {
  Sprite sprite;
  double x;
  double y;
  double factor;
  double rotation = 0;
};

/// The run that a page's words are about, and the plot to read it on.
struct PageRun {
  /// The inputs that differ from their defaults; none for the baseline.
  SliderValues changes;
  /// None where the words are about the run as a whole, which either tab shows: the tab chosen
  /// last stays.
  std::optional<PlotKey> plot;
  /// Whether the picture and the time box take its last year too. Where not, they stay at the year
  /// that the page before left them, which after a rewind is year 0.
  bool onPicture = true;
};

/// A page that is only read.
struct Reading {};

/// Asks for sliders to be set, and judges them when the panel is confirmed. A right answer leads to
/// the next row of the table; the two other pages stand outside the reading order and judge alike.
struct SliderQuestion {
  struct Retry {
    const char* name;
    std::vector<PageText> texts;
  };

  /// All other sliders must be at their defaults.
  SliderValues targets;
  Retry valueWrong;
  Retry otherWrong;
  /// What both of those do once shown.
  Steps retryDid;
};

/// Offers play alone, and moves on by itself at the end of the run.
struct Run {};

/// The last page, whose confirm button leads to the main menu.
struct EndCard {};

struct Page {
  /// The last part of the scene's name.
  const char* name;
  std::variant<Reading, SliderQuestion, Run, EndCard> kind;
  std::vector<PageText> texts;
  /// Whether each text has a white plate, as it needs over the model picture.
  bool textBoxes = true;
  Color chevronTint = white;
  /// The texts appear this many milliseconds late.
  double textDelay = 0;
  std::vector<PagePicture> pictures;
  /// The file stem of a multiplier's curve at the foot of the page.
  const char* curve = nullptr;
  /// Put on the graph, and at its last year on the picture, before `will` at every showing.
  std::optional<PageRun> run;
  /// Whether the elements show their titles and values, set before `will` at every showing, so
  /// that a reader who pages back finds the page as it was read.
  bool labels = true;

  /// Before and after the page comes into view.
  Steps will;
  Steps did;
  /// Before each icon's change of page.
  Steps onNext;
  Steps onPrevious;
  Steps onBack;
  double backHitFactor = iconHitFactor;
};

struct Chapter {
  /// What the title page does as it comes into view.
  Steps titleWill;
  /// In reading order, from which the chevrons take their targets.
  std::vector<Page> pages;
};

}  // namespace quorvane
