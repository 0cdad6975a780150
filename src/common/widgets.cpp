/*
 * Builds shared controls by adding nodes to a parent group and styling them. The functions that
 * make buttons place a face first, then pass it with its action to Button, which attaches the
 * effects. The parent owns the nodes, so a Button does not keep them alive.
 */
#include "common/widgets.h"

#include "common/effects.h"
#include "common/palette.h"

namespace quorvane {

Button::Button(Node& face, Action action, double hitFactor) : face_(face) {
  effects::click(face);
  effects::onRelease(face, std::move(action));
  if (hitFactor > 0) buffer_ = effects::addBuffer(face, hitFactor);
}

void Button::setVisible(bool visible) const {
  // buffer_ is null without a hit factor above 0, and either Ref turns null once its node is
  // destroyed.
  if (face_) face_->setVisible(visible);
  if (buffer_) buffer_->setVisible(visible);
}

void Button::setY(double y) const {
  if (face_) face_->setY(y);
  if (buffer_) buffer_->setY(y);
}

Action fadeTo(const Context& context, std::string sceneName, SceneChange change) {
  // The action runs later, so it holds its own name and change, and refers to the engine's scene
  // manager rather than to the context, which may be gone by then.
  return [&scenes = context.engine.scenes, name = std::move(sceneName), how = std::move(change)] {
    scenes.gotoScene(name, how);
  };
}

Image& addSprite(const Context& context, Group& parent, Sprite sprite, Point position,
                 double factor) {
  return parent.add<Image>(context.sheets.frame(sprite), position,
                           context.scale.ARScaleFactor() * factor);
}

Image& addCurvePicture(const Context& context, Group& parent, const std::string& plotImageKey) {
  const ScaleManager& scale = context.scale;
  const std::string file = "images/" + plotImageKey + scale.suffix() + ".png";
  auto& picture = parent.add<Image>(wholeImage(context.engine.stage.ruler(), file), scale.center(),
                                    1.2 * scale.ARScaleFactor());
  // The stroke scales with the picture. Dividing by the scale keeps the outline's width the same
  // in the parent's units: at a scale of 2 it is set half as wide.
  picture.setStroke(black, scale.wa(0.007) / picture.xScale());
  return picture;
}

Button addBackIcon(const Context& context, Group& parent, Action action, double hitFactor) {
  const Point place = {context.scale.w(0.1), context.scale.topRow()};
  return {addSprite(context, parent, sprite::backIcon, place), std::move(action), hitFactor};
}

Button addChevron(const Context& context, Group& parent, Sprite sprite, Direction direction,
                  Action action, Color tint) {
  const bool next = direction == Direction::next;
  Image& chevron = addSprite(context, parent, sprite, context.scale.at(next ? 0.95 : 0.05, 0.5));
  chevron.setRotation(next ? 180 : 0);
  chevron.setFill(tint);
  return {chevron, std::move(action), chevronHitFactor};
}

Button addConfirmButton(const Context& context, Group& parent, Point center, Action action,
                        double radius, double tickFactor) {
  // Circle and tick share a group, so that the press effect, hiding and moving act on both.
  Group& button = parent.add();
  button.setPosition(center);
  button.add<Circle>(Point{}, context.scale.wa(radius), white)
      .setStroke(black, context.scale.wa(0.008));
  addSprite(context, button, sprite::tickIcon, {}, tickFactor).setFill(palette::confirmGreen);
  return {button, std::move(action)};
}

Point confirmPlace(const ScaleManager& scale, const Node& panel) {
  // On a screen 480 wide and 800 high the limit is 752: a panel ending at 780 gives 752, one
  // ending at 700 gives 700.
  return {scale.w(0.5), std::min(scale.h() - scale.w(0.1), panel.boundsInParent().bottom())};
}

Rectangle& addPanel(const ScaleManager& scale, Group& parent, Point center, Size size,
                    double cornerRadius) {
  auto& panel = parent.add<Rectangle>(center, size, white, cornerRadius);
  panel.setStroke(black, scale.wa(0.01));
  return panel;
}

Rectangle& addBackdrop(const ScaleManager& scale, Group& parent, double opacity) {
  auto& backdrop = parent.add<Rectangle>(scale.center(), scale.screen(), black.faded(opacity));
  // Nodes added to the parent later lie in front and are hit first, so add the backdrop before its
  // panel.
  backdrop.swallowInput();
  return backdrop;
}

void addRowRule(const ScaleManager& scale, Group& row, Size rowSize, Color color) {
  row.add<Rectangle>(Point{0.5 * rowSize.width, 0.99 * rowSize.height},
                     Size{rowSize.width, scale.wa(0.005)}, color);
}

ScrollList::Scrolling listScrolling(const Context& context) {
  return context.isChromeBuild ? ScrollList::Scrolling::stopsAtEnds
                               : ScrollList::Scrolling::bounces;
}

}  // namespace quorvane
