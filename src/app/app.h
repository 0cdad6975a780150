// The whole app. Constructing it is starting it: a host makes one, and from then on only feeds its
// engine with time and input and draws the frames that it asks for.
#pragma once

#include "common/context.h"
#include "view/model_view.h"

namespace quorvane {

class App {
 public:
  /// `host` and `ruler` must outlive the app. Throws std::exception if a resource is missing.
  App(Host& host, Canvas& ruler, Size contentSize);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Engine& engine() { return engine_; }
  const Context& context() const { return context_; }
  const ModelView& modelView() const { return modelView_; }

 private:
  ModelClass buildModel();
  RunModule::Receivers runReceivers();
  void addScenes();

  // In the order of start-up: each needs only those before it.
  Engine engine_;
  ScaleManager scaleManager_;
  Data data_;
  SpriteSheets sheets_;
  AppData appData_;
  Context context_;
  ModelClass model_;
  OnTapManager onTapManager_;
  ZoomModule zoomModule_;
  VisualManager visualManager_;
  GraphManager graphManager_;
  RunData baselineRunData_;
  SummaryResults summaryResults_;
  RunModule runModule_;
  SimController simController_;
  ModelView modelView_;
  Subscription backKey_;
};

}  // namespace quorvane
