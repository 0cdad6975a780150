// What the model view announces on the event bus.
#pragma once

#include <map>

#include "sim/pop_dyn.h"

namespace quorvane {

/// The six inputs that the sliders set.
using SliderValues = std::map<VariableKey, double>;

/// Sent only in story mode.
struct SimEvent {
  enum class Kind {
    /// At the release of play, before the run starts.
    playClicked,
    pauseClicked,
    /// The graph panel has started to rise.
    graphShown,
    /// The slider panel has been confirmed; its values have not yet reached the model.
    sliderTickClick,
    simCompleted,
  };

  Kind kind;
  /// These two only come with `sliderTickClick`.
  SliderValues newValues;
  SliderValues defaultValues;
};

/// The information panel has come up, or is starting down.
struct OnTapInfoEvent {
  enum class Phase { shown, hidden };
  Phase phase;
};

/// In story mode, the graph panel has finished rising.
struct GraphEvent {
  bool graphShowComplete = true;
};

/// In story mode, the user has confirmed the result summary.
struct ResultSummaryEvent {};

}  // namespace quorvane
