/*
 * Turns calls on the picture, the graph and the control bar into steps that the chapters' tables
 * can store. Building a step changes nothing; the call happens when perform hands it the model
 * view and context, and it can be performed again at each showing. Lists joined with operator+
 * keep their order, which matters because later steps override earlier ones. The clean-up lists
 * for questions, runs and the story's end share restoreBar, so that the bar is left in one known
 * state.
 */
#include "story/steps.h"

#include <set>

namespace quorvane::steps {
namespace {

using Control = ControlBar::Control;

// Each makes a step that calls one function of a module.

template <class Function, class... Args>
Step picture(Function function, Args... args) {
  // Captures by copy, since the step outlives this call. The captured arguments are not moved out
  // when it runs, so every performance passes the same values.
  return [=](const ModelView& view, const Context&) { (view.visualManager.*function)(args...); };
}

template <class Function, class... Args>
Step graph(Function function, Args... args) {
  return [=](const ModelView& view, const Context&) { (view.graphManager.*function)(args...); };
}

template <class Function, class... Args>
Step bar(Function function, Args... args) {
  return [=](const ModelView& view, const Context&) { (view.simController.*function)(args...); };
}

/// Puts back the buttons that the story took away, on a bar that is out of sight and at rest.
Steps restoreBar() {
  // Undoes offerOnly, which leaves the reset button alone; that one is hidden by RunPage and needs
  // its own call.
  return {offerOnly({Control::play, Control::pause, Control::sliders, Control::showGraph,
                     Control::camera}),
          bar(&SimController::showResetUIButton, true), hideUI(),
          bar(&SimController::pauseSimulation)};
}

}  // namespace

Step showEverything() {
  return picture(&VisualManager::showEverything, Pace::atOnce);
}

Step hideEverything() {
  return picture(&VisualManager::hideEverything, Pace::atOnce);
}

Step reveal(std::vector<ElementKey> keys) {
  return picture(&VisualManager::alsoShowThis, std::move(keys), Pace::atOnce);
}

Step toggleLabels(bool show) {
  return picture(&VisualManager::toggleLabels, show);
}

Step showDefaults() {
  return [](const ModelView& view, const Context&) {
    view.visualManager.updateVisual(VisualManager::defaults);
  };
}

// A member pointer carries no default arguments, so the time has to be spelled out here, while the
// direct call in focusFitted can leave it out.
Step focusOn(ElementKey key, double scale) {
  return picture(&VisualManager::focusOnObject, key, scale, VisualManager::moveTime);
}

Step focusFitted(ElementKey key, double scale) {
  return [=](const ModelView& view, const Context& context) {
    // Read when the step runs, as there is no context while the tables are built. The correction
    // counts twice: at 0.9, a scale of 2 becomes 2 * 0.81 = 1.62.
    const double correction = context.scale.ARCorrection();
    view.visualManager.focusOnObject(key, scale * correction * correction);
  };
}

Step resetFocus(double time) {
  return picture(&VisualManager::resetFocus, time);
}

Step resetFocus2(double time) {
  return picture(&VisualManager::resetFocus2, time);
}

Step graphShown() {
  return picture(&VisualManager::graphShown);
}

Step graphHidden() {
  return picture(&VisualManager::graphHidden);
}

Step showGraph() {
  return graph(&GraphManager::show);
}

Step hideGraph() {
  return graph(&GraphManager::hide);
}

Step toggleGraphVisibility(bool visible) {
  return graph(&GraphManager::toggleVisibility, visible);
}

Step raiseGraphIfDown() {
  return [](const ModelView& view, const Context& context) {
    // With the panel already up, the camera is left alone too.
    if (view.graphManager.graphShown()) return;
    perform({resetFocus(), showGraph(), graphShown()}, view, context);
  };
}

Step showBaseline() {
  return graph(&GraphManager::showBaseline);
}

Step hideBaseline() {
  return graph(&GraphManager::hideBaseline);
}

Step showUI() {
  return bar(&SimController::showUI, Pace::atOnce);
}

Step hideUI() {
  return bar(&SimController::hideUI, Pace::atOnce);
}

Step forceReset() {
  return bar(&SimController::forceReset);
}

Step offerOnly(std::initializer_list<Control> controls) {
  // Copies the controls into a set, because the array behind an initializer_list dies with the
  // caller's expression. Each of the five buttons is set either way: offering play alone hides the
  // other four, and an empty list hides them all.
  return [offered = std::set(controls)](const ModelView& view, const Context&) {
    view.simController.showPlayUIButton(offered.contains(Control::play));
    view.simController.showPauseUIButton(offered.contains(Control::pause));
    view.simController.showSliderUIButton(offered.contains(Control::sliders));
    view.simController.showGraphUIButton(offered.contains(Control::showGraph));
    view.simController.showCameraUIButton(offered.contains(Control::camera));
  };
}

Step showRun(const PageRun& run) {
  return [run](const ModelView& view, const Context&) {
    // Begins with a new model each time, so inputs changed for another page cannot leak in. With
    // no changes the loop does nothing and the run is the baseline.
    ModelClass model = popDyn();
    for (const auto& [key, value] : run.changes) setInput(model, key, value);
    const RunData data = runOnce(std::move(model));
    if (run.onPicture) {
      view.simController.showRecalledRun(data);
    } else {
      view.simController.showRecalledCurves(data);
    }
    // Without a plot no tab is chosen, and the current one stays.
    if (run.plot) view.graphManager.showThisPlot(*run.plot);
    // The baseline against itself is one curve, in one colour.
    if (run.changes.empty()) view.graphManager.colorBaselinePlot();
  };
}

Step stopTransitions() {
  return [](const ModelView&, const Context& context) { context.engine.transitions.cancelAll(); };
}

Step graphOff() {
  // Wraps three steps in one, so that it can stand as a single entry in a list.
  return [](const ModelView& view, const Context& context) {
    perform({toggleGraphVisibility(false), hideGraph(), graphHidden()}, view, context);
  };
}

Steps homeExit() {
  return {hideEverything(), resetFocus()};
}

Steps modelLeave() {
  return Steps{hideUI()} + homeExit();
}

Steps graphLeave() {
  // The panel goes before the picture is hidden.
  return {graphOff(), hideEverything()};
}

Steps questionLeave() {
  return restoreBar() + Steps{bar(&SimController::hideGraph), hideEverything()};
}

Steps runLeave() {
  // The run is suspended last, after restoreBar has paused it.
  return Steps{graphOff()} + restoreBar() +
         Steps{hideEverything(), bar(&SimController::suspendRun)};
}

// Transitions are stopped first, so that none still under way can work against the clean-up that
// follows.
Steps storyEnd() {
  // Turning the labels on also shows the values, which the defaults then hide again.
  return Steps{stopTransitions()} + restoreBar() +
         Steps{bar(&SimController::setCameraUIAlpha, 1),
               bar(&SimController::hideGraph),
               forceReset(),
               toggleLabels(true),
               showDefaults(),
               hideEverything()};
}

void perform(const Steps& steps, const ModelView& view, const Context& context) {
  for (const Step& step : steps) step(view, context);
}

Steps operator+(Steps first, const Steps& second) {
  // The left operand is taken by value and extended, so a table's own list is left as it was
  // unless the caller moves it in.
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Steps operator+(Steps first, Step last) {
  first.push_back(std::move(last));
  return first;
}

}  // namespace quorvane::steps
