/*
 * Builds the elements and arrows of the model picture and sizes each element's image by the value
 * of its variable. `calibrate()` takes the range of values from a run and `showValue()` maps a
 * value onto it, so calibration has to come first. The value changes only the scale of the image
 * within its part, while the zoom of the whole picture changes only opacities, through
 * `updateAlpha()`.
 */
#include "view/picture_parts.h"

#include <algorithm>
#include <limits>

#include "view/value_texts.h"

namespace quorvane {
namespace {

// An image's size for the least and the greatest value of the run, and its limits beyond them.
constexpr double sizeAtMin = 0.4;
constexpr double sizeAtMax = 1.3;
constexpr double smallestSize = 0.2;
constexpr double largestSize = 1.7;

/// A part fades in over the last 0.3 of zoom before its threshold.
double opacityAt(double pictureScale, double threshold) {
  constexpr double ramp = 0.3;
  // With a threshold of 1, a scale of 0.7 gives 0, 0.85 gives 0.5, and 1 or more gives 1.
  return std::clamp((pictureScale - (threshold - ramp)) / ramp, 0.0, 1.0);
}

}  // namespace

void PicturePart::place(const ScaleManager& scale, double xF, double yF, double refScale) {
  // The contents must have been added by now, because the pivot does not follow later changes of
  // the bounds.
  setPivot(localBounds().center());
  // Both fractions are of the screen's width, so the diagram keeps its proportions on a screen of
  // any shape.
  setPosition(scale.center() + Point{scale.w(xF), scale.w(yF)});
  setScale(refScale);
}

PictureElement::PictureElement(Group& parent, const Context& context, const ElementOptions& options)
    : PicturePart(parent),
      options_(options),
      baseScale_(context.scale.scaleFactor()),
      image_(add<Image>(context.sheets.frame(options.image), Point{}, baseScale_)),
      titleText_(addLabel(context.scale, options.title, -0.7)),
      valueText_(addLabel(context.scale, "000", 0.5)) {
  image_.setFill(options.color);
  place(context.scale, options.xF, options.yF, options.refScale);
}

PictureElement::Label PictureElement::addLabel(const ScaleManager& scale, std::string_view words,
                                               double offset) {
  Group& group = add();
  // The distance is measured in drawn image widths, which is why the constructor initialises the
  // image before the labels. Negative is up: -0.7 puts the title above the image, 0.5 the value
  // below it.
  group.setY(offset * options_.distFactor * image_.width() * baseScale_);
  // As round as its height allows.
  auto& bkg = group.add<Rectangle>(Point{}, Size{}, white, std::numeric_limits<double>::max());
  auto& text = group.add<Text>(
      words, Point{}, TextStyle{Font::robotoCondensed, scale.w(0.1) * options_.fontScale * 0.5});
  const Label label{group, bkg, text};
  label.setText(words);
  return label;
}

void PictureElement::Label::setText(std::string_view words) const {
  text.setText(words);
  bkg.setSize({1.2 * text.width(), text.height()});
}

void PictureElement::calibrate(const RunTable& run, Timeline timeline) {
  const auto samples = run.series(toText(options_.variableKey), timeline);
  // A run without samples for this variable leaves the earlier range in force.
  if (samples.empty()) return;
  const auto [least, greatest] = std::minmax_element(
      samples.begin(), samples.end(), [](auto a, auto b) { return a.value < b.value; });
  baselineMinValue_ = least->value;
  // Where the options give a maximum it replaces the run's own, and values beyond it grow past
  // `sizeAtMax`.
  baselineMaxValue_ = options_.maxCalibrationValue.value_or(greatest->value);
}

void PictureElement::showValue(double value) {
  image_.setScale(baseScale_ * sizeFor(value));
  valueText_.setText(options_.readsAsSlider ? sliderReading(value).text : valueLabelText(value));
  valueText_.group.setVisible(true);
  hasHadValue_ = true;
}

double PictureElement::sizeFor(double value) const {
  const double range = baselineMaxValue_ - baselineMinValue_;
  // A run that lies wholly at or above the given maximum leaves no usable range: a maximum of 10
  // and a least value of 12 give -2, and the formula below would shrink the image as the value
  // grows.
  const bool runIsBeyondCap = options_.maxCalibrationValue && range <= 0;
  if (runIsBeyondCap || std::isinf(value)) return largestSize * options_.refScale;
  // A flat run has no range to divide by, so a fixed size is used; a value of 0 gets the least
  // one, unless the variable is marked as constant.
  if (range == 0) return value == 0 && !options_.isConstant ? sizeAtMin * options_.refScale : 1;
  // For a range from 0 to 100, a value of 50 gives 0.4 + 50 * 0.9 / 100 = 0.85; 200 gives 2.2,
  // which is cut to 1.7.
  const double size = sizeAtMin + (value - baselineMinValue_) * (sizeAtMax - sizeAtMin) / range;
  return std::clamp(size, smallestSize, largestSize) * options_.refScale;
}

void PictureElement::showDefaults() {
  image_.setScale(baseScale_);
  valueText_.group.setVisible(false);
}

void PictureElement::toggleLabels(bool show) {
  titleText_.group.setVisible(show);
  // Until a run has been shown the value label only holds the digits that it was measured with.
  valueText_.group.setVisible(show && hasHadValue_);
}

void PictureElement::updateAlpha(double pictureScale) {
  image_.setAlpha(opacityAt(pictureScale, options_.thresholds.image));
  titleText_.group.setAlpha(opacityAt(pictureScale, options_.thresholds.title));
  valueText_.group.setAlpha(opacityAt(pictureScale, options_.thresholds.value));
}

PictureArrow::PictureArrow(Group& parent, const Context& context, const ArrowOptions& options)
    : PicturePart(parent), zoomThreshold_(options.zoomThreshold) {
  const ScaleManager& scale = context.scale;
  const double base = scale.scaleFactor();
  auto& image = add<Image>(context.sheets.frame(options.image), Point{}, base);
  // Rotation and flip go to the image alone, which keeps the sign beside it upright and
  // unmirrored.
  image.setRotation(options.rotation);
  image.setScale(options.flip == ArrowOptions::Flip::x ? -base : base,
                 options.flip == ArrowOptions::Flip::y ? -base : base);
  add<Text>(options.polarity, Point{scale.w(options.polarityXF), scale.w(options.polarityYF)},
            TextStyle{Font::robotoCondensed, scale.w(0.05) * options.polarityScale});
  place(scale, options.xF, options.yF, options.refScale);
}

void PictureArrow::updateAlpha(double pictureScale) {
  for (const auto& child : children()) child->setAlpha(opacityAt(pictureScale, zoomThreshold_));
}

}  // namespace quorvane
