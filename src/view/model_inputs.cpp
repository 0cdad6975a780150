/*
 * Moves the slider values both ways between the model and `current_`; the first capture that finds
 * any values also sets the defaults, which later captures leave alone.
 */
#include "view/model_inputs.h"

namespace quorvane {

void ModelInputs::capture() {
  for (const VariableClass* variable : runModule_.runArray()) {
    for (const SliderRow& row : sliderRows) {
      if (variable->name() == toText(row.variableKey)) {
        current_[row.variableKey] = variable->getValue().value();
      }
    }
  }
  if (defaults_.empty()) defaults_ = current_;
}

void ModelInputs::apply() {
  for (const auto& [key, value] : current_) setInput(model_, key, value);
  runModule_.setLiveModel(model_, /*live=*/true);
}

}  // namespace quorvane
