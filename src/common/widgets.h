// The buttons and pictures that many screens have in common.
#pragma once

#include <functional>
#include <string>

#include "common/context.h"
#include "engine/image.h"
#include "engine/scroll_list.h"
#include "engine/text.h"

namespace quorvane {

using Action = std::function<void()>;

/// A pressable node and its hit area, which are shown, hidden and moved together.
class Button {
 public:
  Button() = default;

  /// Gives `face` the press effect and the action, and a hit area if there is a factor for it.
  Button(Node& face, Action action, double hitFactor = 0);

  /// Null if there is no such node, or no longer.
  Node* face() const { return face_.get(); }

  void setVisible(bool visible) const;
  void setY(double y) const;

 private:
  Ref<Node> face_;
  Ref<Node> buffer_;
};

/// The hit-area factors of most icons and of the chevrons.
inline constexpr double iconHitFactor = 1.5;
inline constexpr double chevronHitFactor = 2;

/// The fade between menus, in milliseconds.
inline constexpr double menuFade = 150;

/// The action that fades to a screen.
Action fadeTo(const Context& context, std::string sceneName, SceneChange change = fade(menuFade));

/// A sheet's picture at its usual size times `factor`.
Image& addSprite(const Context& context, Group& parent, Sprite sprite, Point position,
                 double factor = 1);

/// The outlined picture of a multiplier's curve, whose file is named after `plotImageKey`.
Image& addCurvePicture(const Context& context, Group& parent, const std::string& plotImageKey);

/// In the top left corner.
Button addBackIcon(const Context& context, Group& parent, Action action,
                   double hitFactor = iconHitFactor);

enum class Direction { previous, next };

/// Half way up the left or the right edge.
Button addChevron(const Context& context, Group& parent, Sprite sprite, Direction direction,
                  Action action, Color tint = white);

/// A green tick in a white circle. The radius is a fraction for `ScaleManager::wa`.
Button addConfirmButton(const Context& context, Group& parent, Point center, Action action,
                        double radius = 0.07, double tickFactor = 1);

/// Where a panel's confirm button goes: on its lower edge, but clear of the screen's.
Point confirmPlace(const ScaleManager& scale, const Node& panel);

/// A white rounded panel with a black outline.
Rectangle& addPanel(const ScaleManager& scale, Group& parent, Point center, Size size,
                    double cornerRadius);

/// Black over the whole screen, swallowing all input.
Rectangle& addBackdrop(const ScaleManager& scale, Group& parent, double opacity);

/// The rule along the foot of a list's row.
void addRowRule(const ScaleManager& scale, Group& row, Size rowSize, Color color);

/// Lists bounce under a finger, but not under a mouse.
ScrollList::Scrolling listScrolling(const Context& context);

}  // namespace quorvane
