// The modal panel with a slider for each of the model's six inputs.
#pragma once

#include "common/widgets.h"
#include "view/model_inputs.h"
#include "view/timing.h"

namespace quorvane {

/// The sliders and "RESET" change the current values. Applying them is up to `onConfirm`.
class SliderPanel {
 public:
  SliderPanel(const Context& context, ModelInputs& inputs, Action onConfirm);

  void showSliderStuff(Pace pace = Pace::animated);

  /// While it fades out the panel still swallows input, but no longer reacts to it.
  void hideSliderStuff(Pace pace = Pace::animated);

 private:
  void drawRow(Group& group, std::size_t index, Size size);

  const Context& context_;
  ModelInputs& inputs_;
  Group& group_;
  ScrollList* list_;
  Rectangle* shield_;
};

}  // namespace quorvane
