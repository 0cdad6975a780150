#include "view/slider_panel.h"

#include "common/palette.h"
#include "engine/slider.h"
#include "view/value_texts.h"

namespace quorvane {
namespace {

constexpr double fadeTime = 500;

}  // namespace

SliderPanel::SliderPanel(const Context& context, ModelInputs& inputs, Action onConfirm)
    : context_(context), inputs_(inputs), group_(context.engine.stage.add()) {
  const ScaleManager& scale = context.scale;
  addBackdrop(scale, group_, 0.8);
  const Rectangle& panel =
      addPanel(scale, group_, scale.center(), {scale.w(0.9), scale.wa(1.2)}, scale.w(0.06));

  // On a wide screen the confirm button stands on the list, and a blank row lets the last slider
  // scroll clear of it.
  const Point confirm = confirmPlace(scale, panel);
  std::vector rowHeights(std::size(sliderRows), scale.wa(0.35));
  rowHeights.push_back(panel.boundsInParent().bottom() - confirm.y);
  const Point halfList = {0.92 * panel.width() / 2, 0.96 * panel.height() / 2};
  list_ = &group_.add<ScrollList>(
      context.engine.transitions,
      ScrollList::Options{
          .box = Box::between(scale.center() - halfList, scale.center() + halfList),
          .scrolling = listScrolling(context),
          .rowHeights = rowHeights,
          .onRowRender = [this](Group& row, std::size_t i, Size size) { drawRow(row, i, size); }});

  addConfirmButton(context, group_, confirm, std::move(onConfirm));

  auto& reset = group_.add<Text>("RESET", scale.at(0.85, 0.95),
                                 TextStyle{Font::robotoCondensed, scale.wa(0.05), white});
  // On a wide screen the panel reaches down to this place.
  if (reset.boundsInParent().overlaps(panel.boundsInParent())) {
    reset.setFill(black);
    reset.setY(std::min(reset.y(), panel.boundsInParent().bottom() - reset.height()));
  }
  Button(reset, [this] {
    inputs_.restoreDefaults();
    list_->reloadData();
  });

  shield_ = &addBackdrop(scale, group_, 0);
  hideSliderStuff(Pace::atOnce);
}

void SliderPanel::drawRow(Group& group, std::size_t index, Size size) {
  if (index == std::size(sliderRows)) return;
  const ScaleManager& scale = context_.scale;
  const SliderRow& row = sliderRows[index];
  const double range = row.sliderMax - row.sliderMin;
  const double current = inputs_.current().at(row.variableKey);
  const auto at = [size](double x, double y) { return Point{x * size.width, y * size.height}; };
  const auto addText = [&](std::string_view text, Point place, double fontSize,
                           double opacity) -> Text& {
    return group.add<Text>(
        text, place, TextStyle{Font::robotoCondensed, scale.wa(fontSize), black.faded(opacity)});
  };

  addText(row.name, at(0.65, 0.15), 0.04, 1);
  addSprite(context_, group, row.icon, {0.3 * size.height, 0.6 * size.height}, row.iconScale);
  if (index + 1 < std::size(sliderRows)) addRowRule(scale, group, size, palette::amberRule);
  Text& value = addText(sliderReading(current).text, at(0.65, 0.35), 0.04, 1);

  const auto onChange = [this, &row, &value, range](double position) {
    const SliderReading reading =
        sliderReading(row.sliderMin + position * range / Slider::lastPosition);
    value.setText(reading.text);
    inputs_.set(row.variableKey, reading.value);
  };
  group.add<Slider>(
      Slider::Options{.center = at(0.65, 0.6),
                      .bar = {0.6 * size.width, scale.w(0.02)},
                      .handleSize = scale.wa(0.08),
                      .position = (current - row.sliderMin) * Slider::lastPosition / range,
                      .onChange = onChange});

  addText(sliderReading(row.sliderMin).text, at(0.35, 0.7), 0.03, 0.7);
  addText(sliderReading(row.sliderMax).text, at(0.95, 0.7), 0.03, 0.7);
  addText(row.unitName, at(0.65, 0.85), 0.03, 0.4);
}

// Both cancel the touches in progress: a second finger may be holding play as the panel opens, or
// a slider as it closes.

void SliderPanel::showSliderStuff(Pace pace) {
  context_.engine.input.cancelTouches();
  list_->reloadData();
  list_->scrollToTop();  // The story's instructions say which way to scroll from there.
  shield_->setVisible(false);
  group_.toFront();
  // At alpha 0 it would let input through until the next frame.
  group_.setAlpha(std::max(group_.alpha(), 0.01));
  context_.engine.transitions.to(group_, {.time = timeFor(pace, fadeTime), .alpha = 1});
}

void SliderPanel::hideSliderStuff(Pace pace) {
  context_.engine.input.cancelTouches();
  shield_->setVisible(true);
  context_.engine.transitions.to(group_, {.time = timeFor(pace, fadeTime), .alpha = 0});
}

}  // namespace quorvane
