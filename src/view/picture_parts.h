// The elements and arrows of the model picture as they stand in the display list.
#pragma once

#include "common/context.h"
#include "engine/image.h"
#include "engine/text.h"
#include "sim/run_table.h"
#include "view/diagram.h"

namespace quorvane {

/// The group's own alpha belongs to the picture's fades; zooming fades what lies within it.
class PicturePart : public Group {
 public:
  /// Shows as much detail as belongs to this scale of the whole picture.
  virtual void updateAlpha(double pictureScale) = 0;

 protected:
  explicit PicturePart(Group& parent) : Group(parent) {}

  /// Centres the contents, as they are now, on the part's place in the diagram.
  void place(const ScaleManager& scale, double xF, double yF, double refScale);
};

/// An image that grows and shrinks with its variable, between a title and the value.
class PictureElement final : public PicturePart {
 public:
  PictureElement(Group& parent, const Context& context, const ElementOptions& options);

  const ElementOptions& options() const { return options_; }
  Image& image() const { return image_; }

  /// Takes the range of values that the sizes stand for from a run.
  void calibrate(const RunTable& run, Timeline timeline);

  void showValue(double value);
  /// The base size, and no value.
  void showDefaults();

  void toggleLabels(bool show);
  void updateAlpha(double pictureScale) override;

 private:
  /// A text on a white pill.
  struct Label {
    Group& group;
    Rectangle& bkg;
    Text& text;

    void setText(std::string_view words) const;
  };

  Label addLabel(const ScaleManager& scale, std::string_view words, double offset);
  double sizeFor(double value) const;

  const ElementOptions& options_;
  double baseScale_;
  Image& image_;
  Label titleText_;
  Label valueText_;
  bool hasHadValue_ = false;
  double baselineMinValue_ = 0;
  double baselineMaxValue_ = 0;
};

/// An arrow, and the upright sign that tells how the effect follows the cause.
class PictureArrow final : public PicturePart {
 public:
  PictureArrow(Group& parent, const Context& context, const ArrowOptions& options);

  void updateAlpha(double pictureScale) override;

 private:
  double zoomThreshold_;
};

}  // namespace quorvane
