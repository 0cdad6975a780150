#include "support/screen_record.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/image.h"
#include "engine/scroll_list.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "support/tour.h"
#include "view/diagram.h"

namespace quorvane {
namespace {

// ---- Words for places, sizes and paint

std::string whole(double value) {
  return std::to_string(std::lround(value));
}

std::string place(Point point) {
  return whole(point.x) + ',' + whole(point.y);
}

std::string place(const Box& box) {
  return place(Point{box.left, box.top}) + ' ' + whole(box.width) + 'x' + whole(box.height);
}

std::string hex(Color color) {
  std::ostringstream text;
  text << '#' << std::hex << std::setfill('0');
  for (const int channel : {color.red, color.green, color.blue}) text << std::setw(2) << channel;
  if (color.alpha < 1) text << std::dec << '/' << std::setprecision(2) << color.alpha;
  return text.str();
}

/// Nothing is written for an opaque thing, which most are.
std::string opacity(double alpha) {
  if (alpha >= 0.995) return "";
  std::ostringstream text;
  text << " alpha " << std::fixed << std::setprecision(2) << alpha;
  return text.str();
}

std::string inQuotes(std::string_view words) {
  std::string text = "\"";
  for (const char letter : words)
    text += letter == '\n' ? std::string("\\n") : std::string(1, letter);
  return text + '"';
}

/// A text as it is broken into rows.
std::string rowsOf(const Text& text) {
  std::string rows;
  for (const Text::Row& row : text.rows()) rows += (rows.empty() ? "" : " | ") + inQuotes(row.text);
  return rows;
}

/// How the screen turns, mirrors and scales a node.
struct Placing {
  double turn;
  bool mirrored;
  double xScale;
  double yScale;
};

Placing placingOf(const Node& node) {
  const Matrix m = node.toScreen();
  const bool mirrored = m.a * m.d - m.b * m.c < 0;
  double turn = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
  if (std::lround(turn) == -180) turn = 180;
  return {turn, mirrored, std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

std::string turned(const Placing& placing) {
  const long turn = std::lround(placing.turn);
  return (turn != 0 ? " turned " + std::to_string(turn) : "") +
         (placing.mirrored ? " mirrored" : "");
}

bool isUpright(const Placing& placing) {
  return std::lround(placing.turn) % 90 == 0;
}

std::string outlineOf(const Shape& shape, const Placing& placing) {
  const Paint& paint = shape.paint();
  if (paint.strokeWidth <= 0 || paint.stroke.alpha <= 0) return "";
  return " outline " + hex(paint.stroke) + " width " + whole(paint.strokeWidth * placing.xScale);
}

/// Where the rows of a text stand within its box, which shows only when they differ in width.
std::string alignmentOf(const Text& text, const Placing& placing) {
  const auto& rows = text.rows();
  if (rows.size() < 2) return "";
  const auto [narrowest, widest] = std::minmax_element(
      rows.begin(), rows.end(),
      [](const auto& one, const auto& other) { return one.width < other.width; });
  if ((widest->width - narrowest->width) * placing.xScale < 1) return "";
  switch (text.style().align) {
    case Align::left:
      return " aligned left";
    case Align::center:
      return " centred";
    case Align::right:
      return " aligned right";
  }
  return "";
}

bool isShowing(const Node& node) {
  return node.isVisible() && node.alpha() > 0;
}

// ---- Areas of the screen, as lists of boxes that do not overlap

Box meet(const Box& one, const Box& other) {
  const double left = std::max(one.left, other.left);
  const double top = std::max(one.top, other.top);
  const double right = std::min(one.right(), other.right());
  const double bottom = std::min(one.bottom(), other.bottom());
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

using Region = std::vector<Box>;

/// Takes `cut` out of each box, which leaves up to four boxes of each.
void takeAway(Region& region, const Box& cut) {
  if (std::none_of(region.begin(), region.end(), [&](const Box& box) { return box.overlaps(cut); }))
    return;
  Region left;
  left.reserve(region.size() + 3);
  for (const Box& box : region) {
    if (!box.overlaps(cut)) {
      left.push_back(box);
      continue;
    }
    const Box middle = meet(box, cut);
    const auto keep = [&](Box piece) {
      if (piece.width > 0 && piece.height > 0) left.push_back(piece);
    };
    keep({box.left, box.top, box.width, middle.top - box.top});
    keep({box.left, middle.bottom(), box.width, box.bottom() - middle.bottom()});
    keep({box.left, middle.top, middle.left - box.left, middle.height});
    keep({middle.right(), middle.top, box.right() - middle.right(), middle.height});
  }
  region = std::move(left);
}

double areaOf(const Region& region) {
  double area = 0;
  for (const Box& box : region) area += box.width * box.height;
  return area;
}

/// Leaves out the slivers, narrower or lower than `least`, that nobody makes out or hits.
Region withoutSlivers(Region region, double least) {
  std::erase_if(region, [&](const Box& box) { return box.width < least || box.height < least; });
  return region;
}

// ---- What is drawn

/// One thing drawn, or a plot's dots, which are many and go on one line.
struct Drawn {
  const Node* node;
  /// The box that its line gives, and the part of it within the clips.
  Box box;
  Box area;
  /// The line, and for a dot what it shares with the other dots of a plot.
  std::string line;
  std::string dotLook;
  Point dotCenter;
  /// "text", "image" or the kind of shape, and its colour, by which a press may be known.
  std::string kind;
  /// The smallest piece of it that a pupil makes out.
  double least = 0;
  /// Of an opaque thing, what it hides of what lies behind.
  Region hides;
  std::string seen;
};

/// The same tests as `Shape::draw`, which skips what would not show.
void describeShape(const Shape& shape, const Box& area, double alpha, std::vector<Drawn>& drawn) {
  const Paint& paint = shape.paint();
  if (paint.fill.alpha <= 0 && (paint.stroke.alpha <= 0 || paint.strokeWidth <= 0)) return;
  const Placing placing = placingOf(shape);
  Drawn thing{.node = &shape, .box = shape.boundsOnScreen()};
  if (const auto* text = dynamic_cast<const Text*>(&shape)) {
    const auto& rows = text->rows();
    if (std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row.text.empty(); }))
      return;
    const TextStyle& style = text->style();
    const double size = style.size * placing.yScale;
    thing.box = text->toScreen().apply(text->writtenBounds());
    thing.line = "text " + rowsOf(*text) + " at " + place(thing.box) + ' ' +
                 std::string(fontName(style.font)) + ' ' + whole(size) + ' ' + hex(text->fill()) +
                 alignmentOf(*text, placing) + turned(placing) + opacity(alpha);
    thing.kind = "text";
    // About the height of a small letter, and no more than a part of a large one.
    thing.least = std::min(0.4 * size, 6.0);
  } else if (const auto* image = dynamic_cast<const Image*>(&shape)) {
    const Frame& frame = image->frame();
    thing.line = "image " + frame.name + " at " +
                 place(shape.toScreen().apply(shape.localBounds().center())) + ' ' +
                 whole(frame.untrimmed.width * placing.xScale) + 'x' +
                 whole(frame.untrimmed.height * placing.yScale) + turned(placing) +
                 (shape.fill() != white ? " tint " + hex(shape.fill()) : "") +
                 outlineOf(shape, placing) + opacity(alpha);
    thing.kind = "image";
  } else if (const auto* line = dynamic_cast<const Line*>(&shape)) {
    std::string points;
    for (const Point point : line->points()) points += ' ' + place(shape.toScreen().apply(point));
    thing.line = "line" + outlineOf(shape, placing) + opacity(alpha) + ':' + points;
    thing.kind = "line " + hex(paint.stroke);
    // A line's box has no height, or no width, where it runs straight.
    thing.box = thing.box.grown(paint.strokeWidth * placing.xScale / 2);
  } else if (dynamic_cast<const Circle*>(&shape)) {
    thing.dotLook = " radius " + whole(thing.box.width / 2) + ' ' + hex(shape.fill()) +
                    outlineOf(shape, placing) + opacity(alpha);
    thing.dotCenter = thing.box.center();
    thing.line = "circle at " + place(thing.dotCenter) + thing.dotLook;
    thing.kind = "circle " + hex(shape.fill());
  } else if (const auto* rectangle = dynamic_cast<const Rectangle*>(&shape)) {
    const Box local = rectangle->localBounds();
    const double radius = std::min({rectangle->cornerRadius(), local.width / 2, local.height / 2}) *
                          std::min(placing.xScale, placing.yScale);
    thing.line = "rectangle " + place(thing.box) + turned(placing) + ' ' + hex(shape.fill()) +
                 (radius >= 0.5 ? " radius " + whole(radius) : "") + outlineOf(shape, placing) +
                 opacity(alpha);
    thing.kind = "rectangle " + hex(shape.fill());
    // Where its fill is opaque enough to hide what lies behind, all but the rounded corners: the
    // bands between them, and the box whose corners lie on their arcs.
    if (paint.fill.alpha * alpha >= 0.9 && isUpright(placing)) {
      const Box& box = thing.box;
      const double inset = radius * (1 - std::numbers::sqrt2 / 2);
      for (const Box& part : {Box{box.left + radius, box.top, box.width - 2 * radius, box.height},
                              Box{box.left, box.top + radius, box.width, box.height - 2 * radius},
                              box.grown(-inset)}) {
        if (const Box hidden = meet(part, area); hidden.width > 0 && hidden.height > 0)
          thing.hides.push_back(hidden);
      }
    }
  } else {
    return;
  }
  if (thing.kind != "text") {
    // A picture's edges are mostly bare. Less a hair, which the sums of edges lose.
    const double least = thing.kind == "image" ? 4 : 2;
    thing.least = std::min({least, thing.box.width, thing.box.height}) - 0.01;
  }
  if (!thing.box.overlaps(area)) return;
  thing.area = meet(thing.box, area);
  drawn.push_back(std::move(thing));
}

/// Back to front, as `Group::draw` goes.
void collectDrawn(const Group& group, Box area, double alpha, std::vector<Drawn>& drawn) {
  if (group.clip()) area = meet(area, group.toScreen().apply(*group.clip()));
  for (const auto& child : group.children()) {
    if (!isShowing(*child)) continue;
    const double shown = alpha * child->alpha();
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      collectDrawn(*inner, area, shown, drawn);
    } else if (const auto* shape = dynamic_cast<const Shape*>(child.get())) {
      describeShape(*shape, area, shown, drawn);
    }
  }
}

/// Says for each thing how much of it a pupil sees, and leaves out what they do not.
void judgeSight(std::vector<Drawn>& drawn) {
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    Drawn& thing = drawn[index];
    thing.seen = "none";
    if (thing.area.width < thing.least || thing.area.height < thing.least) continue;
    Region shown = {thing.area};
    for (std::size_t front = index + 1; front < drawn.size() && !shown.empty(); ++front) {
      for (const Box& hidden : drawn[front].hides) takeAway(shown, hidden);
    }
    const double whole = thing.area.width * thing.area.height;
    const double hiddenArea = whole - areaOf(shown);
    if (withoutSlivers(shown, thing.least).empty()) continue;
    const Box& box = thing.box;
    const Box& area = thing.area;
    const bool cut = area.left - box.left > 1 || area.top - box.top > 1 ||
                     box.right() - area.right() > 1 || box.bottom() - area.bottom() > 1;
    thing.seen = cut ? " cut to " + place(area) : "";
    if (hiddenArea > std::max(8.0, 0.02 * whole)) thing.seen += " partly covered";
  }
  std::erase_if(drawn, [](const Drawn& thing) { return thing.seen == "none"; });
}

/// Puts the dots that follow one another with the same look on one line: "dots", the look, and
/// their places.
void joinDots(std::vector<Drawn>& drawn) {
  std::vector<Drawn> joined;
  std::size_t count = 0;
  for (Drawn& thing : drawn) {
    Drawn* last = joined.empty() ? nullptr : &joined.back();
    const bool goesOn = !thing.dotLook.empty() && last && last->dotLook == thing.dotLook &&
                        last->node->parent() == thing.node->parent();
    if (!goesOn) {
      joined.push_back(std::move(thing));
      count = 1;
      continue;
    }
    if (count++ == 1) last->line = "dots" + last->dotLook + ": " + place(last->dotCenter);
    last->line += ' ' + place(thing.dotCenter);
    last->box = last->box.united(thing.box);
    last->area = last->area.united(thing.area);
    last->seen.clear();
  }
  drawn = std::move(joined);
}

/// Back to front wherever two overlap, and in reading order elsewhere: of the things whose
/// backgrounds have all been told, the highest and then leftmost comes next.
std::vector<const Drawn*> inTellingOrder(const std::vector<Drawn>& drawn) {
  const std::size_t count = drawn.size();
  std::vector<std::vector<std::size_t>> above(count);
  std::vector<int> beneath(count, 0);
  for (std::size_t back = 0; back < count; ++back) {
    for (std::size_t front = back + 1; front < count; ++front) {
      const Box overlap = meet(drawn[back].area, drawn[front].area);
      if (overlap.width > 0.5 && overlap.height > 0.5) {
        above[back].push_back(front);
        ++beneath[front];
      }
    }
  }
  using Key = std::tuple<long, long, std::size_t>;
  const auto keyOf = [&](std::size_t index) {
    return Key{std::lround(drawn[index].area.top), std::lround(drawn[index].area.left), index};
  };
  std::set<Key> ready;
  for (std::size_t index = 0; index < count; ++index) {
    if (beneath[index] == 0) ready.insert(keyOf(index));
  }
  std::vector<const Drawn*> order;
  while (!ready.empty()) {
    const std::size_t next = std::get<2>(*ready.begin());
    ready.erase(ready.begin());
    order.push_back(&drawn[next]);
    for (const std::size_t front : above[next]) {
      if (--beneath[front] == 0) ready.insert(keyOf(front));
    }
  }
  return order;
}

// ---- What takes a press

/// A node that the hit test finds, and where, front to back as `Group::collectHits` finds them.
struct Hit {
  const Node* node;
  Box area;
};

void collectHits(const Group& group, Box area, std::vector<Hit>& hits) {
  if (!isShowing(group)) return;
  if (group.clip()) area = meet(area, group.toScreen().apply(*group.clip()));
  for (auto child = group.children().rbegin(); child != group.children().rend(); ++child) {
    const Node& node = **child;
    if (!isShowing(node)) continue;
    if (const auto* inner = dynamic_cast<const Group*>(&node)) {
      collectHits(*inner, area, hits);
    } else if (const Box box = node.boundsOnScreen(); box.overlaps(area)) {
      hits.push_back({&node, meet(box, area)});
    }
  }
}

/// The button that an unseen area enlarges: one that lies just beneath it and listens too.
const Node* buttonEnlargedBy(const Node& node) {
  const auto* area = dynamic_cast<const Rectangle*>(&node);
  const Group* parent = node.parent();
  if (!area || area->fill().alpha > 0 || !parent) return nullptr;
  const auto& siblings = parent->children();
  const auto self = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& sibling) { return sibling.get() == &node; });
  const auto next = self + 1;
  return next != siblings.end() && (*next)->takesInput() ? next->get() : nullptr;
}

/// The first, from the node up, to handle a touch: one that listens, unless it is an area that
/// enlarges a button that is not shown, which lets the touch through.
const Node* takerOf(const Node& hit) {
  for (const Node* node = &hit; node; node = node->parent()) {
    if (!node->takesInput()) continue;
    const Node* button = buttonEnlargedBy(*node);
    if (!button || button->isShown()) return node;
  }
  return nullptr;
}

/// The button, for an area that enlarges one, which hands it its touches.
const Node* controlOf(const Node& taker) {
  const Node* button = buttonEnlargedBy(taker);
  return button ? button : &taker;
}

/// Long words cut short, between two characters of UTF-8.
std::string shortWords(const std::string& words) {
  if (words.size() <= 40) return words;
  std::size_t end = 37;
  while (end > 0 && (static_cast<unsigned char>(words[end]) & 0xc0) == 0x80) --end;
  return words.substr(0, end) + "...";
}

/// The words or the picture that a pupil sees of it.
std::string nameOf(const Node& control, const std::vector<const Drawn*>& seen) {
  if (const auto* slider = dynamic_cast<const Slider*>(&control)) {
    return "slider at " + whole(slider->handlePosition());
  }
  // A list by the first row that it shows whole, since rows come and go at its edges.
  const bool isList = dynamic_cast<const ScrollList*>(&control) != nullptr;
  const std::string list = isList ? "list " : "";
  for (const bool wholeOnly : {isList, false}) {
    for (const std::string_view kind : {"text", "image", ""}) {
      for (const Drawn* thing : seen) {
        if (!thing->kind.starts_with(kind) || !isWithin(thing->node, &control)) continue;
        if (wholeOnly && !thing->seen.empty()) continue;
        if (const auto* text = dynamic_cast<const Text*>(thing->node)) {
          return list + inQuotes(shortWords(text->text()));
        }
        if (const auto* image = dynamic_cast<const Image*>(thing->node)) {
          return list + image->frame().name;
        }
        return list + thing->kind;
      }
    }
  }
  return list.empty() ? "area" : "list";
}

/// The screen cut into cells, in whole pixels, by the edges of the places that take presses, so
/// that each cell lies wholly within each place or wholly outside it.
class Cells {
 public:
  struct Span {
    std::size_t first;
    std::size_t end;
  };

  explicit Cells(const std::vector<Hit>& hits) {
    for (const Hit& hit : hits) {
      xs_.insert(xs_.end(), {std::lround(hit.area.left), std::lround(hit.area.right())});
      ys_.insert(ys_.end(), {std::lround(hit.area.top), std::lround(hit.area.bottom())});
    }
    for (std::vector<long>* edges : {&xs_, &ys_}) {
      std::sort(edges->begin(), edges->end());
      edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
  }

  std::size_t columns() const { return xs_.empty() ? 0 : xs_.size() - 1; }
  std::size_t rows() const { return ys_.empty() ? 0 : ys_.size() - 1; }
  Span columnsOf(const Box& box) const { return spanOf(xs_, box.left, box.right()); }
  Span rowsOf(const Box& box) const { return spanOf(ys_, box.top, box.bottom()); }
  Box box(std::size_t column, std::size_t row) const {
    return Box::between({static_cast<double>(xs_[column]), static_cast<double>(ys_[row])},
                        {static_cast<double>(xs_[column + 1]), static_cast<double>(ys_[row + 1])});
  }

 private:
  static Span spanOf(const std::vector<long>& edges, double from, double to) {
    const auto at = [&](double edge) {
      return static_cast<std::size_t>(
          std::lower_bound(edges.begin(), edges.end(), std::lround(edge)) - edges.begin());
    };
    return {at(from), at(to)};
  }

  std::vector<long> xs_;
  std::vector<long> ys_;
};

struct Reach {
  const Node* control;
  double own = 0;
  double reached = 0;
  std::optional<Box> bounds;
};

ScreenLines describePresses(const Stage& stage, const Box& screen,
                            const std::vector<const Drawn*>& seen, const ScreenPart& part) {
  std::vector<Hit> hits;
  collectHits(stage, screen, hits);
  std::vector<Reach> reaches;
  std::vector<std::size_t> reachOf(hits.size(), 0);
  for (std::size_t index = 0; index < hits.size(); ++index) {
    const Node* taker = takerOf(*hits[index].node);
    if (!taker) {
      reachOf[index] = std::string::npos;
      continue;
    }
    const Node* control = controlOf(*taker);
    const auto found = std::find_if(reaches.begin(), reaches.end(),
                                    [&](const Reach& each) { return each.control == control; });
    reachOf[index] = static_cast<std::size_t>(found - reaches.begin());
    if (found == reaches.end()) reaches.push_back({control});
  }

  // Each cell goes to the frontmost place over it, as a touch there would.
  const Cells cells(hits);
  constexpr std::size_t nobody = std::string::npos;
  const auto forEachCell = [&](const Box& area, const auto& visit) {
    const auto columns = cells.columnsOf(area);
    const auto rows = cells.rowsOf(area);
    for (std::size_t row = rows.first; row < rows.end; ++row) {
      for (std::size_t column = columns.first; column < columns.end; ++column) {
        visit(row * cells.columns() + column, cells.box(column, row));
      }
    }
  };
  std::vector<std::size_t> taker(cells.columns() * cells.rows(), nobody);
  for (std::size_t index = 0; index < hits.size(); ++index) {
    const std::size_t reach = reachOf[index];
    if (reach == nobody) continue;
    forEachCell(hits[index].area, [&](std::size_t cell, const Box& box) {
      if (taker[cell] != nobody) return;
      taker[cell] = reach;
      reaches[reach].reached += box.width * box.height;
      reaches[reach].bounds = reaches[reach].bounds ? reaches[reach].bounds->united(box) : box;
    });
  }
  // And each place counts the cells that its nodes cover, once each, to tell whether something in
  // front takes part of it.
  std::vector<std::size_t> counted(taker.size(), nobody);
  for (std::size_t reach = 0; reach < reaches.size(); ++reach) {
    for (std::size_t index = 0; index < hits.size(); ++index) {
      if (reachOf[index] != reach) continue;
      forEachCell(hits[index].area, [&](std::size_t cell, const Box& box) {
        if (counted[cell] == reach) return;
        counted[cell] = reach;
        reaches[reach].own += box.width * box.height;
      });
    }
  }

  struct Press {
    Box box;
    std::string line;
  };
  std::vector<Press> presses;
  for (const Reach& reach : reaches) {
    if (part && !part(*reach.control)) continue;
    // Too thin a strip for a fingertip to aim at.
    if (!reach.bounds || reach.bounds->width < 2 || reach.bounds->height < 2) continue;
    const Box box = *reach.bounds;
    const bool blocked = reach.reached < 0.97 * reach.own;
    presses.push_back({box, "press " + nameOf(*reach.control, seen) + ' ' + place(box) +
                                (blocked ? " partly blocked" : "")});
  }
  std::stable_sort(presses.begin(), presses.end(), [](const Press& one, const Press& other) {
    return std::pair(std::lround(one.box.top), std::lround(one.box.left)) <
           std::pair(std::lround(other.box.top), std::lround(other.box.left));
  });
  ScreenLines lines;
  for (const Press& press : presses) lines.push_back(press.line);
  return lines;
}

std::string fileNameOf(const std::string& stop) {
  return stop + ".txt";
}

}  // namespace

ScreenPart pageAndTitles(Driver& driver) {
  // Behind the screens and overlays lie the zoom sensor and the picture; the panels lie in front.
  const Node* front = driver.frontScreen();
  const Node* picture = &driver.app().modelView().visualManager.visualsGroup();
  const auto elements = diagramElements();
  return [=](const Node& node) {
    if (isWithin(&node, front)) return true;
    const auto* text = dynamic_cast<const Text*>(&node);
    if (!text || !isWithin(&node, picture)) return false;
    return std::any_of(elements.begin(), elements.end(), [&](const ElementOptions& element) {
      return text->text() == element.title;
    });
  };
}

ScreenLines describeStage(StageDriver& driver, const ScreenPart& part) {
  if (driver.engine().needsFrame()) driver.render();
  const Stage& stage = driver.engine().stage;
  // A panel that rests just off the screen touches its edge, and a sliver of it is left out.
  const Box screen = {0, 0, driver.size().width, driver.size().height};
  std::vector<Drawn> drawn;
  if (isShowing(stage)) collectDrawn(stage, screen, stage.alpha(), drawn);
  judgeSight(drawn);
  joinDots(drawn);
  const std::vector<const Drawn*> order = inTellingOrder(drawn);

  ScreenLines lines;
  if (!part) lines.push_back("background " + hex(stage.background()));
  for (const Drawn* thing : order) {
    if (!part || part(*thing->node)) lines.push_back(thing->line + thing->seen);
  }
  // Input ignores every touch that begins while one screen gives way to another.
  if (driver.engine().scenes.isChanging()) {
    if (!part) lines.emplace_back("no press while the screen changes");
  } else {
    const ScreenLines presses = describePresses(stage, screen, order, part);
    lines.insert(lines.end(), presses.begin(), presses.end());
  }
  return lines;
}

ScreenLines describeScreen(Driver& driver, const ScreenPart& part) {
  if (driver.engine().needsFrame()) driver.render();
  const Size size = driver.size();
  const Box screen = Box{0, 0, size.width, size.height}.grown(-0.5);
  const ModelView& view = driver.app().modelView();
  const PlotGroup& plot = view.graphManager.shownPlot();
  const Text& time = view.simController.controlBar().timeLabel();
  ScreenLines lines;
  if (!part) {
    lines.push_back((plot.isShown() && plot.boundsOnScreen().overlaps(screen)
                         ? std::string("graph up, tab ") + plot.yAxisLabel() + ", axis " +
                               inQuotes(plot.yMaxText())
                         : std::string("graph down")) +
                    (time.isShown() ? ", time " + inQuotes(time.text()) : std::string()));
  }
  const ScreenLines stage = describeStage(driver, part);
  lines.insert(lines.end(), stage.begin(), stage.end());
  return lines;
}

std::filesystem::path recordFolder(const RecordedBuild& build) {
  return std::filesystem::path(QUORVANE_RECORD_DIR) / build.name;
}

TourRecord recordTour(const RecordedBuild& build) {
  TourRecord record;
  Driver driver({phone, build.device, newUser});
  const TourStop take = [&](const std::string& name) {
    const std::string stop = name.substr(name.find('.') + 1);
    if (!record.whole.emplace(stop, describeScreen(driver)).second) {
      throw std::logic_error("the tour stops twice at " + stop);
    }
    // The model view carries over from page to page, forwards and backwards.
    record.comparable[stop] = stop.starts_with("storyScenes.")
                                  ? describeScreen(driver, pageAndTitles(driver))
                                  : record.whole[stop];
  };
  tourShell(driver, take);
  tourStory(driver, take);
  tourPuzzles(driver, take);
  tourSecondVisits(driver, take);
  return record;
}

ScreenRecord readRecord(const std::filesystem::path& folder) {
  ScreenRecord record;
  if (!std::filesystem::is_directory(folder)) return record;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path());
    ScreenLines& lines = record[entry.path().stem().string()];
    for (std::string line; std::getline(file, line);) lines.push_back(line);
  }
  return record;
}

void writeRecord(const std::filesystem::path& folder, const ScreenRecord& record) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& [stop, lines] : record) {
    std::ofstream file(folder / fileNameOf(stop));
    for (const std::string& line : lines) file << line << '\n';
  }
}

}  // namespace quorvane
