/*
 * Turns taps on the controls into actions on the playback, the graph, the sliders and the picture.
 * A tap arrives in `act()`; play goes to `playback_`, which calls back into `runModel()`,
 * `showFrame()` and `endRun()`, and these pass the work on to the run module, the visuals and the
 * graph. Slider values reach the model through `applyInputs()`, after the user has confirmed them
 * or when the defaults are restored. `showTopRow()` decides which buttons each state of the run
 * offers.
 */
#include "view/sim_controller.h"

#include "common/scene_names.h"
#include "sim/number_text.h"

namespace quorvane {
namespace {

constexpr const char* timeAtRest = "0 yr";
/// The icons above the graph appear just after the panel has arrived.
constexpr double graphIconsDelay = graphSlideTime + 50;

std::string timeText(double year) {
  return roundedText(year, 0) + " yrs";
}

/// The run must exist before anything can read the inputs from the model.
ModelInputs startModel(const SimController::Modules& modules, const RunData& baselineRunData) {
  modules.graphManager.takeBaselineData(baselineRunData);
  modules.graphManager.drawBaselinePlot();
  modules.runModule.setLiveModel(modules.model);
  ModelInputs inputs(modules.model, modules.runModule);
  inputs.capture();
  return inputs;
}

}  // namespace

// The model is made live within the initialisers, by `startModel()`, so `inputs_` starts out with
// captured values. A frame of the playback covers two time steps of the model, or four in a Chrome
// build.
SimController::SimController(const Context& context, const Modules& modules,
                             const RunData& baselineRunData)
    : context_(context),
      runModule_(modules.runModule),
      visualManager_(modules.visualManager),
      graphManager_(modules.graphManager),
      onTapManager_(modules.onTapManager),
      inputs_(startModel(modules, baselineRunData)),
      bar_(context, graphManager_.boundaryHeight(), [this](Control control) { act(control); }),
      sliderPanel_(context, inputs_, [this] { confirmSliders(); }),
      playback_(context.engine.clock, (context.isChromeBuild ? 4 : 2) * modules.model.getTimeStep(),
                modules.model.getRunTime(),
                {.runModel = [this] { runModel(); },
                 .showFrame = [this](double year) { showFrame(year); },
                 .end = [this] { endRun(); }}),
      screenshot_(context, bar_),
      applyTimer_(context.engine.clock),
      graphIconsTimer_(context.engine.clock) {
  bar_.setTimeText(timeAtRest);
  // The information panel covers the place of the icon that lowers the graph.
  infoPanelEvents_ = context.engine.events.listen<OnTapInfoEvent>([this](const auto& event) {
    // With the graph down there is no icon to take away or bring back.
    if (!graphManager_.graphShown()) return;
    bar_.show(Control::hideGraph, event.phase == OnTapInfoEvent::Phase::hidden);
  });
}

void SimController::act(Control control) {
  switch (control) {
    case Control::play:
      return playClicked();
    case Control::pause:
      return pauseClicked();
    case Control::reset:
      return resetClicked();
    case Control::sliders:
      // A click that is still waiting would raise the information panel over the sliders.
      onTapManager_.cancelPendingClick();
      sliderPanel_.showSliderStuff();
      return inputs_.capture();
    case Control::showGraph:
      return raiseGraph();
    case Control::hideGraph:
      return hideGraph();
    case Control::camera:
      return screenshot_.take();
    case Control::back:
      return;
  }
}

void SimController::playClicked() {
  onTapManager_.hideIfShown();
  // Elements do not explain themselves while the run plays; a pause allows it again.
  visualManager_.onTapInfoAllowed = false;
  showTopRow(TopRow::playing);
  playback_.play();
  tellStory({SimEvent::Kind::playClicked});
}

void SimController::pauseClicked() {
  visualManager_.onTapInfoAllowed = true;
  showTopRow(TopRow::paused);
  playback_.pause();
  tellStory({SimEvent::Kind::pauseClicked});
}

// Leaves the inputs as the user set them; `forceReset()` also brings back their defaults.
void SimController::resetClicked() {
  showTopRow(TopRow::ready);
  playback_.resetSimulation();
  bar_.setTimeText(timeAtRest);
  visualManager_.updateVisual(VisualManager::defaults);
  graphManager_.removeRunPlot();
}

void SimController::forceResetDefaultInitValues() {
  inputs_.restoreDefaults();
  applyInputs();
}

void SimController::forceReset() {
  forceResetDefaultInitValues();
  if (inStory) hideUI(Pace::atOnce);
  resetClicked();
}

void SimController::showRecalledRun(const RunData& run) {
  bar_.setTimeText(timeText(playback_.horizon()));
  // A recalled run is not played but shown at once as it stands in its last year.
  visualManager_.showRecalledRun(run, timeKey(playback_.horizon()));
  showRecalledCurves(run);
}

void SimController::showRecalledCurves(const RunData& run) {
  graphManager_.showRecalledRun(*run, playback_.step());
}

void SimController::suspendRun() {
  // Asked before `stop()`, which clears the starting state. The order of the two checks matters as
  // well: a paused run that is about to resume is both running and starting, and belongs in the
  // paused state. A first start that is called off goes back to ready.
  if (isSimRunning()) {
    showTopRow(TopRow::paused);
  } else if (playback_.isStarting()) {
    showTopRow(TopRow::ready);
  }
  playback_.stop();
}

void SimController::runModel() {
  runModule_.run();
  // Needs the finished run, and has to precede the first frame, whose image sizes depend on the
  // range found here.
  visualManager_.calibrateVisuals();
}

void SimController::showFrame(double year) {
  // The label shows whole years, while the picture and the graph look the year up by its key.
  bar_.setTimeText(timeText(year));
  visualManager_.updateVisual(timeKey(year));
  graphManager_.drawRunPlotAtTime(timeKey(year));
}

void SimController::endRun() {
  visualManager_.onTapInfoAllowed = true;
  showTopRow(TopRow::ended);
  // Takes back part of what was just set, so it has to come after it: a story ends its run with
  // neither the reset button nor the element information on offer.
  if (inStory) {
    tellStory({SimEvent::Kind::simCompleted});
    showResetUIButton(false);
    visualManager_.onTapInfoAllowed = false;
  }

  SceneManager& scenes = context_.engine.scenes;
  // The run can also end while another scene is current, and the summary must not open over that
  // one.
  if (!noSummary && scenes.currentName() == sceneName::modelScene) {
    scenes.showOverlay(sceneName::resultSummary, fade(menuFade));
  }
  if (AppData& appData = context_.appData; !appData.firstSimDone) {
    appData.firstSimDone = true;
    appData.save();
  }
  graphManager_.showBaseline();
}

// Play and pause are never on offer together, and the sliders only before a run has started, so
// its inputs stay as they were while it lasts.
void SimController::showTopRow(TopRow state) {
  showPlayUIButton(state == TopRow::ready || state == TopRow::paused);
  showPauseUIButton(state == TopRow::playing);
  showResetUIButton(state == TopRow::paused || state == TopRow::ended);
  showSliderUIButton(state == TopRow::ready);
}

void SimController::raiseGraph() {
  if (graphManager_.graphShown()) return;
  showGraphUIButton(false);
  showCameraUIButton(false);
  // The camera is moved while it is out of sight and comes back above the graph, together with the
  // icon that lowers it.
  graphIconsTimer_.start(graphIconsDelay, [this] {
    if (!graphManager_.graphShown()) return;
    bar_.show(Control::hideGraph, true);
    bar_.placeCamera(/*aboveGraph=*/true);
    showCameraUIButton(true);
  });
  graphManager_.show();
  visualManager_.graphShown();
  tellStory({SimEvent::Kind::graphShown});
}

void SimController::hideGraph() {
  if (graphManager_.graphShown()) lowerGraph();
}

void SimController::lowerGraph() {
  // A pending timer means that `raiseGraph()` has hidden the camera and not yet brought it back.
  // The timer is cancelled next, so the camera has to return here.
  if (graphIconsTimer_.isPending()) showCameraUIButton(true);
  graphIconsTimer_.cancel();
  showGraphUIButton(true);
  bar_.placeCamera(/*aboveGraph=*/false);
  bar_.show(Control::hideGraph, false);
  graphManager_.hide();
  visualManager_.graphHidden();
}

void SimController::confirmSliders() {
  sliderPanel_.hideSliderStuff();
  // The model gets the values after `stepDelay`, whereas the story is told of them at once.
  applyTimer_.start(stepDelay, [this] { applyInputs(); });
  tellStory({SimEvent::Kind::sliderTickClick, inputs_.current(), inputs_.defaults()});
}

void SimController::applyInputs() {
  inputs_.apply();
  visualManager_.updateVisual(VisualManager::defaults);
}

void SimController::tellStory(const SimEvent& event) const {
  if (inStory) context_.engine.events.send(event);
}

}  // namespace quorvane
