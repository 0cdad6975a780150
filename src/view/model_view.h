// The model view, as it is handed to the screens. Its nodes are built once and lie outside every
// scene, so its state carries from one screen to the next.
#pragma once

#include "sim/summary_results.h"
#include "view/sim_controller.h"

namespace quorvane {

struct ModelView {
  VisualManager& visualManager;
  GraphManager& graphManager;
  OnTapManager& onTapManager;
  ZoomModule& zoomModule;
  SimController& simController;
  const SummaryResults& summaryResults;
};

}  // namespace quorvane
