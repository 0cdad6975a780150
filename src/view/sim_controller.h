// The model view's controls, as the screens see them. It ties the control bar, playback, the slider
// panel and the screenshot to the picture and the graph.
#pragma once

#include "view/control_bar.h"
#include "view/graph_manager.h"
#include "view/playback.h"
#include "view/screenshot.h"
#include "view/slider_panel.h"
#include "view/visual_manager.h"

namespace quorvane {

class SimController {
  using Control = ControlBar::Control;

 public:
  struct Modules {
    ModelClass& model;
    RunModule& runModule;
    VisualManager& visualManager;
    GraphManager& graphManager;
    OnTapManager& onTapManager;
  };

  /// Draws the baseline, computes a first run, and builds the bar and the slider panel, hidden.
  SimController(const Context& context, const Modules& modules, const RunData& baselineRunData);

  void showUI(Pace pace = Pace::animated) { bar_.fadeIn(pace); }
  void hideUI(Pace pace = Pace::animated) { bar_.fadeOut(pace); }

  void showTimeUI(bool visible) { bar_.showTime(visible); }
  void showPlayUIButton(bool visible) { bar_.show(Control::play, visible); }
  void showPauseUIButton(bool visible) { bar_.show(Control::pause, visible); }
  void showResetUIButton(bool visible) { bar_.show(Control::reset, visible); }
  void showSliderUIButton(bool visible) { bar_.show(Control::sliders, visible); }
  void showGraphUIButton(bool visible) { bar_.show(Control::showGraph, visible); }
  void showCameraUIButton(bool visible) { bar_.show(Control::camera, visible); }
  void setCameraUIAlpha(double alpha) { bar_.setCameraAlpha(alpha); }

  /// The back icon of the screen that shows the bar; the screenshot and the summary hide it.
  void setModelBackButton(const Button& button) { bar_.setBackButton(button); }
  void showModelBackButton(bool visible) { bar_.show(Control::back, visible); }

  /// While set, the bar's icons stay in view but take no input.
  void setInactive(bool inactive) { bar_.setBlocked(inactive); }
  const ControlBar& controlBar() const { return bar_; }

  /// Lowers the graph panel, but only once it has finished rising.
  void hideGraph();
  /// Lowers it from wherever it is, even if a slide was stopped half way.
  void lowerGraph();

  /// Back to the default inputs and to year 0.
  void forceReset();

  /// Shows a run as its playback would have left it, on the graph, the picture and the time box.
  /// Nothing is played, told or saved, and the sliders and the model stay as they are.
  void showRecalledRun(const RunData& run);
  /// The same on the graph alone: the picture and the time box stay at the year they show.
  void showRecalledCurves(const RunData& run);

  /// Changes no icon, and lets a frame that is already due be shown.
  void pauseSimulation() { playback_.pause(); }

  /// For a screen that is left: nothing plays on unseen, and the icons offer what is left to do.
  void suspendRun();

  bool isSimRunning() const { return playback_.isRunning(); }

  /// Whether every input is at its default.
  bool checkBaselineRun() const { return inputs_.current() == inputs_.defaults(); }

  /// While set, the story drives the model view and is sent `SimEvent`s.
  bool inStory = false;
  /// While set, the end of a run opens no result summary.
  bool noSummary = false;

 private:
  enum class TopRow { ready, playing, paused, ended };

  void act(Control control);
  void playClicked();
  void pauseClicked();
  void resetClicked();
  void raiseGraph();
  void confirmSliders();
  void applyInputs();
  void forceResetDefaultInitValues();
  void runModel();
  void showFrame(double year);
  void endRun();
  void showTopRow(TopRow state);
  void tellStory(const SimEvent& event) const;

  const Context& context_;
  RunModule& runModule_;
  VisualManager& visualManager_;
  GraphManager& graphManager_;
  OnTapManager& onTapManager_;
  ModelInputs inputs_;
  ControlBar bar_;
  SliderPanel sliderPanel_;
  Playback playback_;
  Screenshot screenshot_;
  Timer applyTimer_;
  Timer graphIconsTimer_;
  Subscription infoPanelEvents_;
};

}  // namespace quorvane
