#include "support/screen_record.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>

#include "engine/image.h"
#include "engine/scroll_list.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "support/copies.h"
#include "support/record_words.h"
#include "support/tour.h"
#include "view/diagram.h"

namespace quorvane {
namespace {

using namespace recordWords;

// ---- Words for places, sizes and paint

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

/// Says for each thing how much of it a pupil sees, and leaves out what they do not, and what hides
/// each that opaque boxes hide wholly.
void judgeSight(std::vector<Drawn>& drawn, Covered* covered) {
  constexpr std::size_t nothing = std::string::npos;
  std::vector<std::size_t> hiddenBy(drawn.size(), nothing);
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    Drawn& thing = drawn[index];
    thing.seen = "none";
    if (thing.area.width < thing.least || thing.area.height < thing.least) continue;
    Region shown = {thing.area};
    // The box that hides the most of it, which a line of change names.
    double mostHidden = 0;
    std::size_t most = nothing;
    for (std::size_t front = index + 1; front < drawn.size() && !shown.empty(); ++front) {
      if (drawn[front].hides.empty()) continue;
      const double before = areaOf(shown);
      for (const Box& hidden : drawn[front].hides) takeAway(shown, hidden);
      if (const double hides = before - areaOf(shown); hides > mostHidden) {
        mostHidden = hides;
        most = front;
      }
    }
    const double whole = thing.area.width * thing.area.height;
    const double hiddenArea = whole - areaOf(shown);
    if (withoutSlivers(shown, thing.least).empty()) {
      hiddenBy[index] = most;
      continue;
    }
    const Box& box = thing.box;
    const Box& area = thing.area;
    const bool cut = area.left - box.left > 1 || area.top - box.top > 1 ||
                     box.right() - area.right() > 1 || box.bottom() - area.bottom() > 1;
    thing.seen = cut ? " cut to " + place(area) : "";
    if (hiddenArea > std::max(8.0, 0.02 * whole)) thing.seen += " partly covered";
  }
  if (covered) {
    for (std::size_t index = 0; index < drawn.size(); ++index) {
      if (hiddenBy[index] == nothing) continue;
      const Drawn& box = drawn[hiddenBy[index]];
      (*covered)[drawn[index].line] = box.line + (box.seen == "none" ? "" : box.seen);
    }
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

/// A node that a hit test may find, and that a press there is offered to, or a group above it.
struct Leaf {
  Node* node;
  /// Its box on the screen, within the clips of its groups.
  Box area;
  /// From the screen to its own units, in which it judges a point.
  Matrix toLocal;
  /// It takes a point anywhere in its box, as all but a few shapes do.
  bool fillsBox = true;
  /// The nodes that listen, from it up through its groups.
  std::vector<const Node*> listeners;
};

/// The engine's own test of one node, which `Group::collectHits` asks of each node that it holds:
/// whether a point, in the node's units, lies within it. A circle answers by its shape.
struct HitTest : Node {
  static bool covers(Node& node, Point local) {
    std::vector<Node*> hits;
    (node.*(&HitTest::collectHits))(local, hits);
    return !hits.empty();
  }
};

bool covers(const Leaf& leaf, Point onScreen) {
  return leaf.fillsBox || HitTest::covers(*leaf.node, leaf.toLocal.apply(onScreen));
}

/// Front to back, as `Group::collectHits` finds them, each within the clips of its groups.
void collectLeaves(Group& group, Box area, std::vector<Leaf>& leaves) {
  if (!isShowing(group)) return;
  if (group.clip()) area = meet(area, group.toScreen().apply(*group.clip()));
  for (auto child = group.children().rbegin(); child != group.children().rend(); ++child) {
    Node& node = **child;
    if (!isShowing(node)) continue;
    if (auto* inner = dynamic_cast<Group*>(&node)) {
      collectLeaves(*inner, area, leaves);
      continue;
    }
    Leaf leaf{.node = &node, .area = meet(node.boundsOnScreen(), area)};
    if (leaf.area.width <= 0 || leaf.area.height <= 0) continue;
    for (const Node* up = &node; up; up = up->parent()) {
      if (up->takesInput()) leaf.listeners.push_back(up);
    }
    if (leaf.listeners.empty()) continue;
    leaf.toLocal = node.toScreen().inverse();
    // A shape that reaches the corners of its box fills it; a circle or a turned box does not.
    const double inset = std::min({0.5, leaf.area.width / 4, leaf.area.height / 4});
    const Box inner = leaf.area.grown(-inset);
    const std::array corners = {Point{inner.left, inner.top}, Point{inner.right(), inner.top},
                                Point{inner.left, inner.bottom()},
                                Point{inner.right(), inner.bottom()}};
    leaf.fillsBox = std::all_of(corners.begin(), corners.end(), [&](Point corner) {
      return HitTest::covers(node, leaf.toLocal.apply(corner));
    });
    leaves.push_back(std::move(leaf));
  }
}

void mix(std::size_t& sum, std::size_t value) {
  sum ^= value + 0x9e3779b97f4a7c15 + (sum << 6) + (sum >> 2);
}

/// Each node in the display list by its place and look, in the order drawn, to tell whether a probe
/// changed what the app shows.
std::size_t fingerprintOf(const Node& node) {
  std::size_t sum = std::hash<const void*>{}(&node);
  const Box bounds = node.localBounds();
  for (const double value : {node.x(), node.y(), node.xScale(), node.yScale(), node.rotation(),
                             node.alpha(), bounds.left, bounds.top, bounds.width, bounds.height}) {
    mix(sum, std::hash<double>{}(value));
  }
  mix(sum, node.isVisible());
  if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
    const Color fill = shape->fill();
    for (const double channel :
         {double(fill.red), double(fill.green), double(fill.blue), fill.alpha})
      mix(sum, std::hash<double>{}(channel));
  }
  if (const auto* text = dynamic_cast<const Text*>(&node)) {
    mix(sum, std::hash<std::string>{}(text->text()));
  } else if (const auto* image = dynamic_cast<const Image*>(&node)) {
    mix(sum, std::hash<std::string>{}(image->frame().name));
  } else if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) mix(sum, fingerprintOf(*child));
  }
  return sum;
}

void collectNodes(const Node& node, std::set<const Node*>& nodes) {
  nodes.insert(&node);
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) collectNodes(*child, nodes);
  }
}

/// What became of a press at one point, as the real app took it.
struct Answer {
  /// What the touch stays with, and what in front of that takes the tap that it ends in.
  const Node* holder = nullptr;
  const Node* tapped = nullptr;
  /// The nodes that listen, in the order that `Input` offers a press there to them.
  std::vector<const Node*> offered;
};

/// A finger that nothing else uses.
constexpr int probingFinger = 1000;

void writeAll(int out, const std::vector<std::uint64_t>& words) {
  const auto* bytes = reinterpret_cast<const char*>(words.data());
  std::size_t left = words.size() * sizeof(std::uint64_t);
  while (left > 0) {
    const ssize_t written = write(out, bytes, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::system_error(errno, std::generic_category(), "write");
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
}

std::vector<std::uint64_t> readAll(int in) {
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(in, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  std::vector<std::uint64_t> words(bytes.size() / sizeof(std::uint64_t));
  std::memcpy(words.data(), bytes.data(), words.size() * sizeof(std::uint64_t));
  return words;
}

std::uint64_t word(const Node* node) {
  return reinterpret_cast<std::uintptr_t>(node);
}

/// In a copy of the test's process: presses each point in turn with a touch that is cancelled, and
/// then offers the tap that it would have ended in to what lies in front of what holds the touch,
/// as `Input` offers one, and writes down who took each. Pressing can change the app, as choosing a
/// radio button does; once a press has changed what the app shows, the rest is left to a fresh
/// copy.
void probeFrom(Engine& engine, const std::vector<Point>& points, std::size_t first,
               std::size_t untouched, int out) {
  engine.stage.setChanged(false);
  for (std::size_t index = first; index < points.size(); ++index) {
    const Point at = points[index];
    std::vector<Node*> offered = engine.input.offeredAt(at);
    std::erase_if(offered, [](const Node* node) { return !node || !node->takesInput(); });
    engine.touch(TouchPhase::began, probingFinger, at);
    const Node* holder = engine.input.holderOf(probingFinger);
    engine.touch(TouchPhase::cancelled, probingFinger, at);
    // Only what a press meets before the holder can take the tap from it; offering the tap to no
    // more spares the copy the changes that a tap makes, such as a panel of information shown.
    const std::vector<Node*> path = engine.input.offeredAt(at);
    const auto held = std::find(path.begin(), path.end(), holder);
    const Node* tapped = nullptr;
    if (!holder || held != path.end()) {
      for (auto node = path.begin(); node != held && !tapped; ++node) {
        if (*node && (*node)->dispatch(TapEvent{at, 1})) tapped = *node;
      }
    }
    std::vector<std::uint64_t> words = {index, word(holder), word(tapped), offered.size()};
    for (const Node* node : offered) words.push_back(word(node));
    writeAll(out, words);
    // A button shrinks while it is pressed, and is itself again once the touch is cancelled.
    if (engine.stage.hasChanged() && fingerprintOf(engine.stage) != untouched) return;
    engine.stage.setChanged(false);
  }
}

/// Presses each point, in copies of this process so that the app here is left as it was.
std::vector<Answer> probe(Engine& engine, const std::vector<Point>& points,
                          std::size_t fingerprint) {
  std::set<const Node*> known;
  collectNodes(engine.stage, known);
  const auto nodeOf = [&](std::uint64_t value, Point at) -> const Node* {
    const auto* node = reinterpret_cast<const Node*>(static_cast<std::uintptr_t>(value));
    if (node && !known.contains(node)) {
      throw std::logic_error("a press at " + place(at) + " went to a node that it made itself");
    }
    return node;
  };
  // A copy has said all once it closes its end, and takes a while to go: it goes while the tour
  // goes on, and is reaped later.
  static std::vector<pid_t> going;
  std::erase_if(going, [](pid_t copy) { return waitpid(copy, nullptr, WNOHANG) != 0; });
  std::vector<Answer> answers(points.size());
  std::size_t next = 0;
  while (next < points.size()) {
    const auto [child, output] =
        startCopy([&](int out) { probeFrom(engine, points, next, fingerprint, out); });
    const std::vector<std::uint64_t> words = readAll(output);
    close(output);
    const std::size_t from = next;
    for (std::size_t at = 0; at + 4 <= words.size();) {
      const std::size_t index = words[at];
      const std::size_t count = words[at + 3];
      if (index >= points.size() || at + 4 + count > words.size()) break;
      Answer& answer = answers[index];
      answer.holder = nodeOf(words[at + 1], points[index]);
      answer.tapped = nodeOf(words[at + 2], points[index]);
      for (std::size_t each = 0; each < count; ++each) {
        answer.offered.push_back(nodeOf(words[at + 4 + each], points[index]));
      }
      at += 4 + count;
      next = index + 1;
    }
    going.push_back(child);
    if (next == from) {
      int status = 0;
      waitpid(child, &status, 0);
      going.pop_back();
      throw std::runtime_error("pressing at " + place(points[from]) +
                               " stopped the app's copy, with status " + std::to_string(status));
    }
  }
  return answers;
}

/// Whichever a press there reaches first: what takes the tap that it ends in, where a press meets
/// that before what the touch stays with, or else that. A button's hit area hands the touch to a
/// button that lies beside it, where the press meets nothing of the button, and the tap goes to
/// neither.
const Node* takerOf(const Answer& answer) {
  return answer.tapped ? answer.tapped : answer.holder;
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

/// The screen cut into cells, in whole pixels, by the edges of the boxes of what a press may find,
/// so that each cell lies wholly within each box or wholly outside it.
class Cells {
 public:
  struct Span {
    std::size_t first;
    std::size_t end;
  };

  explicit Cells(const std::vector<Leaf>& leaves) {
    for (const Leaf& leaf : leaves) {
      xs_.insert(xs_.end(), {std::lround(leaf.area.left), std::lround(leaf.area.right())});
      ys_.insert(ys_.end(), {std::lround(leaf.area.top), std::lround(leaf.area.bottom())});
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

/// A part of the screen where a press is offered to the same listeners in the same order.
struct Place {
  std::vector<const Node*> listeners;
  double area = 0;
  Box bounds;
  /// Its largest piece, at whose centre it is pressed.
  Box largest;
  std::vector<Box> pieces;
};

/// Where a press reaches one thing, and where something in front of it takes a press instead.
struct Reach {
  const Node* control;
  double reached = 0;
  std::optional<Box> bounds;
  std::vector<const Place*> places;
  /// What hands the thing its touches where nothing of it lies, as a button's hit area does.
  std::vector<const Node*> delegates;
  double own = 0;
};

/// Whether all that a thing takes lies within the ellipse that fits its box, as a turned box's
/// corners do not.
bool isRound(const Reach& reach, const Box& box) {
  const Point center = box.center();
  // Less a pixel, which the edge of a shape may take or leave.
  const double slack = 1.5 / std::min(box.width, box.height);
  double within = 0;
  for (const Place* place : reach.places) {
    for (const Box& piece : place->pieces) {
      const Point at = piece.center();
      const double dx = (at.x - center.x) / (box.width / 2);
      const double dy = (at.y - center.y) / (box.height / 2);
      if (std::hypot(dx, dy) <= 1 + slack) within += piece.width * piece.height;
    }
  }
  return within >= 0.99 * reach.reached;
}

/// The places where a press reaches each thing, before `part` picks among them.
struct Presses {
  struct Press {
    const Node* control;
    Box box;
    std::string line;
  };
  std::vector<Press> presses;
  /// Where `Input` offers a press to other listeners than those of what is shown there.
  ScreenLines strays;
};

/// The screen is cut into cells by the boxes of what a press may find there, and cut further into
/// pixels where a round or turned shape does not fill its box. A press at the centre of the largest
/// piece of each place, made in earnest, says what takes the presses there.
Presses findPresses(Engine& engine, const Box& screen, const std::vector<const Drawn*>& seen,
                    std::size_t fingerprint) {
  std::vector<Leaf> leaves;
  collectLeaves(engine.stage, screen, leaves);
  const Cells cells(leaves);
  std::vector<std::vector<std::size_t>> under(cells.columns() * cells.rows());
  for (std::size_t index = 0; index < leaves.size(); ++index) {
    const auto columns = cells.columnsOf(leaves[index].area);
    const auto rows = cells.rowsOf(leaves[index].area);
    for (std::size_t row = rows.first; row < rows.end; ++row) {
      for (std::size_t column = columns.first; column < columns.end; ++column) {
        under[row * cells.columns() + column].push_back(index);
      }
    }
  }

  std::vector<Place> places;
  std::map<std::vector<const Node*>, std::size_t> placeOf;
  std::vector<const Node*> listeners;
  const auto add = [&](const std::vector<std::size_t>& found, const Box& piece) {
    listeners.clear();
    for (const std::size_t index : found) {
      if (!covers(leaves[index], piece.center())) continue;
      for (const Node* node : leaves[index].listeners) {
        if (std::find(listeners.begin(), listeners.end(), node) == listeners.end())
          listeners.push_back(node);
      }
    }
    if (listeners.empty()) return;
    const auto [entry, isNew] = placeOf.emplace(listeners, places.size());
    if (isNew) places.push_back({listeners, 0, piece, piece, {}});
    Place& place = places[entry->second];
    place.pieces.push_back(piece);
    const double area = piece.width * piece.height;
    place.area += area;
    place.bounds = place.bounds.united(piece);
    if (area > place.largest.width * place.largest.height) place.largest = piece;
  };
  for (std::size_t row = 0; row < cells.rows(); ++row) {
    for (std::size_t column = 0; column < cells.columns(); ++column) {
      const std::vector<std::size_t>& found = under[row * cells.columns() + column];
      if (found.empty()) continue;
      const Box cell = cells.box(column, row);
      if (std::all_of(found.begin(), found.end(),
                      [&](std::size_t index) { return leaves[index].fillsBox; })) {
        add(found, cell);
        continue;
      }
      for (double y = cell.top; y < cell.bottom(); ++y) {
        for (double x = cell.left; x < cell.right(); ++x) add(found, {x, y, 1, 1});
      }
    }
  }

  std::vector<Point> points;
  for (const Place& place : places) points.push_back(place.largest.center());
  const std::vector<Answer> answers = probe(engine, points, fingerprint);

  Presses found;
  std::vector<Reach> reaches;
  std::vector<const Node*> takers(places.size(), nullptr);
  for (std::size_t index = 0; index < places.size(); ++index) {
    const Place& place = places[index];
    const Answer& answer = answers[index];
    // As a node that the engine finds where nothing shows would.
    if (answer.offered != place.listeners) {
      found.strays.push_back("press at " + ::quorvane::place(points[index]) + " meets " +
                             std::to_string(answer.offered.size()) +
                             " listeners, where what is shown has " +
                             std::to_string(place.listeners.size()));
    }
    const Node* taker = takers[index] = takerOf(answer);
    if (!taker) continue;
    auto reach = std::find_if(reaches.begin(), reaches.end(),
                              [&](const Reach& each) { return each.control == taker; });
    if (reach == reaches.end()) reach = reaches.insert(reaches.end(), Reach{taker});
    reach->reached += place.area;
    reach->places.push_back(&place);
    reach->bounds = reach->bounds ? reach->bounds->united(place.bounds) : place.bounds;
    if (std::none_of(place.listeners.begin(), place.listeners.end(),
                     [&](const Node* node) { return isWithin(node, taker); })) {
      reach->delegates.push_back(place.listeners.front());
    }
  }
  // Whatever takes a press where this one would otherwise, and is no part of it, lies in front of
  // it: a tab of a panel that takes every press does not block the panel.
  for (Reach& reach : reaches) {
    for (std::size_t index = 0; index < places.size(); ++index) {
      const Place& place = places[index];
      if (takers[index] && isWithin(takers[index], reach.control)) {
        if (takers[index] == reach.control) reach.own += place.area;
        continue;
      }
      const bool ownsIt =
          std::any_of(place.listeners.begin(), place.listeners.end(), [&](const Node* node) {
            return isWithin(node, reach.control) ||
                   std::find(reach.delegates.begin(), reach.delegates.end(), node) !=
                       reach.delegates.end();
          });
      if (ownsIt) reach.own += place.area;
    }
  }

  for (const Reach& reach : reaches) {
    // Too thin a strip for a fingertip to aim at.
    if (!reach.bounds || reach.bounds->width < 2 || reach.bounds->height < 2) continue;
    const Box box = *reach.bounds;
    const double share = reach.reached / (box.width * box.height);
    std::string shape;
    if (reach.reached < 0.97 * reach.own) {
      shape = " partly blocked";
    } else if (std::abs(share - std::numbers::pi / 4) < 0.03 && isRound(reach, box)) {
      shape = " round";
    } else if (share < 0.97) {
      shape = " covering " + std::to_string(5 * std::lround(20 * share)) + '%';
    }
    found.presses.push_back(
        {reach.control, box, "press " + nameOf(*reach.control, seen) + ' ' + place(box) + shape});
  }
  std::stable_sort(found.presses.begin(), found.presses.end(),
                   [](const auto& one, const auto& other) {
                     return std::pair(std::lround(one.box.top), std::lround(one.box.left)) <
                            std::pair(std::lround(other.box.top), std::lround(other.box.left));
                   });
  return found;
}

ScreenLines describePresses(Engine& engine, const Box& screen,
                            const std::vector<const Drawn*>& seen, const ScreenPart& part) {
  // A story page is told twice at a stop, whole and in part, and pressed once.
  static struct {
    const Engine* engine = nullptr;
    double now = 0;
    std::size_t fingerprint = 0;
    Presses presses;
  } last;
  const std::size_t fingerprint = fingerprintOf(engine.stage);
  if (last.engine != &engine || last.now != engine.clock.now() || last.fingerprint != fingerprint) {
    last = {&engine, engine.clock.now(), fingerprint,
            findPresses(engine, screen, seen, fingerprint)};
  }
  ScreenLines lines;
  for (const auto& press : last.presses.presses) {
    if (!part || part(*press.control)) lines.push_back(press.line);
  }
  lines.insert(lines.end(), last.presses.strays.begin(), last.presses.strays.end());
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

ScreenLines describeStage(StageDriver& driver, const ScreenPart& part, Covered* covered) {
  if (driver.engine().needsFrame()) driver.render();
  const Stage& stage = driver.engine().stage;
  // A panel that rests just off the screen touches its edge, and a sliver of it is left out.
  const Box screen = {0, 0, driver.size().width, driver.size().height};
  std::vector<Drawn> drawn;
  if (isShowing(stage)) collectDrawn(stage, screen, stage.alpha(), drawn);
  judgeSight(drawn, covered);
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
    const ScreenLines presses = describePresses(driver.engine(), screen, order, part);
    lines.insert(lines.end(), presses.begin(), presses.end());
  }
  return lines;
}

ScreenLines describeScreen(Driver& driver, const ScreenPart& part, Covered* covered) {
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
  const ScreenLines stage = describeStage(driver, part, covered);
  lines.insert(lines.end(), stage.begin(), stage.end());
  return lines;
}

std::filesystem::path recordFolder(const RecordedBuild& build) {
  return std::filesystem::path(QUORVANE_RECORD_DIR) / build.name;
}

TourRecord recordTour(const RecordedBuild& build) {
  TourRecord record;
  Driver driver({phone, build.device, newUser});
  const auto describe = [&](const std::string& stop) {
    if (!record.whole.emplace(stop, describeScreen(driver, {}, &record.covered[stop])).second) {
      throw std::logic_error("the tour stops twice at " + stop);
    }
    // The model view carries over from page to page, forwards and backwards.
    record.comparable[stop] = stop.starts_with("storyScenes.")
                                  ? describeScreen(driver, pageAndTitles(driver))
                                  : record.whole[stop];
  };
  const TourStop take = [&](const std::string& name) {
    const std::string stop = name.substr(name.find('.') + 1);
    try {
      describe(stop);
    } catch (const std::exception& error) {
      throw std::runtime_error(stop + ": " + error.what());
    }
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
