// The base of everything in the display list: a place, an opacity and listeners for input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/input_events.h"

namespace quorvane {

class Group;
class Stage;

/// Made by `Group::add`, and owned by that group.
class Node {
 public:
  /// What a transition can move.
  enum class Property { x, y, xScale, yScale, rotation, alpha };

  /// Returns whether it handled the event, which keeps it from groups above and nodes beneath.
  template <class Event>
  using Listener = std::function<bool(const Event&)>;

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  double x() const { return get(Property::x); }
  double y() const { return get(Property::y); }
  Point position() const { return {x(), y()}; }
  double xScale() const { return get(Property::xScale); }
  double yScale() const { return get(Property::yScale); }
  double rotation() const { return get(Property::rotation); }
  double alpha() const { return get(Property::alpha); }

  // Each of these takes its property away from any transition that was moving it.
  void setX(double x) { set(Property::x, x); }
  void setY(double y) { set(Property::y, y); }
  void setPosition(Point position);
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double xScale, double yScale);
  void setRotation(double degrees) { set(Property::rotation, degrees); }
  void setAlpha(double alpha) { set(Property::alpha, alpha); }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }

  /// Visible and above alpha 0, both itself and through every group above it.
  bool isShown() const;

  /// The box that the node covers before it is placed, turned and scaled.
  virtual Box localBounds() const = 0;
  double width() const { return localBounds().width; }
  double height() const { return localBounds().height; }
  Box boundsInParent() const { return toParent().apply(localBounds()); }
  Box boundsOnScreen() const { return toScreen().apply(localBounds()); }

  Matrix toParent() const;
  Matrix toScreen() const;

  /// Null for the stage, and once removed.
  Group* parent() const { return parent_; }
  void toFront();
  void toBack();

  /// Takes the node off the stage. It is destroyed once the current event has been handled, so a
  /// listener may remove its own node.
  void removeSelf();

  void onTouch(Listener<TouchEvent> listener) { listen(std::move(listener)); }
  void onTap(Listener<TapEvent> listener) { listen(std::move(listener)); }
  void onWheel(Listener<WheelEvent> listener) { listen(std::move(listener)); }

  /// Whether anything listens to the node's input.
  bool takesInput() const {
    return std::apply([](const auto&... kinds) { return (!kinds.empty() || ...); }, listeners_);
  }

  /// Keeps every touch, tap and turn of the wheel from what lies beneath.
  void swallowInput();

  /// Counts `area` as a place where this node takes presses, as an unseen hit area that hands them
  /// on does: so a quick series begun on the node reaches it too.
  void addHitArea(Node& area);
  /// Those that have not been removed.
  std::vector<Node*> hitAreas() const;

  /// Runs all of this node's listeners in the order added, and says whether any handled the event.
  template <class Event>
  bool dispatch(const Event& event) {
    const auto present = std::get<Listeners<Event>>(listeners_);
    bool handled = false;
    for (const auto& listener : present) handled |= (*listener)(event);
    return handled;
  }

 protected:
  /// What drawing inherits from the groups above.
  struct DrawState {
    Matrix transform;
    double alpha;
    /// In the surface's pixels; nothing outside it needs drawing.
    Box visibleArea;
  };

  explicit Node(Group& parent);
  explicit Node(Stage* stage) : stage_(*stage) {}

  Stage& stage() const { return stage_; }

  /// Assigns to something that shows, and asks for a frame if that changed it.
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    invalidate();
  }
  void invalidate();

  /// The local point that stands at the node's position, and about which it turns and scales.
  void setPivot(Point pivot) { change(pivot_, pivot); }

  /// `state` already includes this node's own transform and alpha.
  virtual void draw(Canvas& canvas, const DrawState& state) const = 0;

  /// Appends the nodes at a local point, front to back.
  virtual void collectHits(Point point, std::vector<Node*>& hits);

  /// Empties every `Ref` to this node and to the nodes within it.
  virtual void expire() { life_.reset(); }

 private:
  friend class Group;
  friend class Transitions;
  template <class T>
  friend class Ref;

  template <class Event>
  using Listeners = std::vector<std::shared_ptr<Listener<Event>>>;

  struct Slot {
    double value = 0;
    /// The transition that may move the value; 0 for none.
    std::uint64_t mover = 0;
  };

  template <class Event>
  void listen(Listener<Event> listener) {
    std::get<Listeners<Event>>(listeners_)
        .push_back(std::make_shared<Listener<Event>>(std::move(listener)));
  }

  Slot& slot(Property property) { return slots_[static_cast<std::size_t>(property)]; }
  double get(Property property) const { return slots_[static_cast<std::size_t>(property)].value; }
  void set(Property property, double value);
  bool showsItself() const { return visible_ && alpha() > 0; }

  Stage& stage_;
  Group* parent_ = nullptr;
  std::array<Slot, 6> slots_ = {{{0}, {0}, {1}, {1}, {0}, {1}}};
  Point pivot_;
  bool visible_ = true;
  std::tuple<Listeners<TouchEvent>, Listeners<TapEvent>, Listeners<WheelEvent>> listeners_;
  /// Each with its life, which ends when it is removed.
  std::vector<std::pair<Node*, std::weak_ptr<void>>> hitAreas_;
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

/// Points to a node that somebody else owns, and is empty from the moment that node is removed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& node) : node_(&node), life_(static_cast<Node&>(node).life_) {}

  T* get() const { return life_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace quorvane
