/*
 * Tells the user how a run ended, in an overlay above the graph. The constructor asks whether the
 * run was the baseline, has the sentences composed from the summaries and sizes everything to the
 * room that the graph leaves. Showing and hiding the overlay switch the model screen's controls
 * off and on, and confirming hides it and, in the story, sends an event.
 */
#include "common/palette.h"
#include "common/scene_names.h"
#include "common/text_module.h"
#include "shell/shell.h"
#include "sim/number_text.h"

namespace quorvane {
namespace {

struct Verdict {
  std::string heading;
  std::string message;
};

// Puts the run's outcome into words. The peak population is joined on as it stands, while the
// initial value and the year go through `numberText`. An outcome that matches no returning case
// ends at the last return.
Verdict verdictOn(const CurrentSummary& run) {
  const std::string init = numberText(run.currentPopulationInitValue);
  const std::string rise = "The population started with " + init + " people, grew to " +
                           run.currentPeakPopulationValue + " people at year " +
                           numberText(run.currentPeakPopulationTime);
  switch (run.currentBehaviour) {
    case Behaviour::collapse:
      return {"COLLAPSE!", rise + " and then collapsed."};
    case Behaviour::decline:
      return {"DECLINE!", rise + " and then declined."};
    case Behaviour::stable:
      return {"STABILIZED", rise + " and then stabilized. Way to go!"};
    case Behaviour::constant:
      return {"EQUILIBRIUM", "The population started at " + init + " people and stayed constant."};
    case Behaviour::declineFromStart:
      return {"NOT GOOD", "The population started with " + init + " and declined from the get go."};
    case Behaviour::unkown:
      break;
  }
  return {"DUNNO",
          "Can't really tell what will happen to the population beyond 500 years. It might "
          "collapse. It might not."};
}

std::string baselineSentence(const char* opening, const BaselineSummary& baseline) {
  return opening + numberText(baseline.baselinePopulationInitValue) +
         " people, reached a size of " + baseline.baselinePeakPopulationValue + " at year " +
         numberText(baseline.baselinePeakPopulationTime) + " and then collapsed.";
}

/// The overlay that ends a run: its outcome over the baseline's, or the baseline's alone when no
/// input was changed.
class ResultSummary final : public Scene {
 public:
  // The texts are composed here and not in `willShow`, so the summaries have to be complete before
  // the scene is constructed.
  ResultSummary(Group& view, const Context& context, const ModelView& modelView)
      : context_(context), simController_(modelView.simController) {
    const ScaleManager& scale = context.scale;
    const bool isBaseline = simController_.checkBaselineRun();
    const BaselineSummary& baseline = modelView.summaryResults.getBaselineSummary();
    const Verdict verdict =
        isBaseline
            ? Verdict{"Baseline Run", baselineSentence("The population started at ", baseline)}
            : verdictOn(modelView.summaryResults.getCurrentSummary());

    // The panel keeps clear of the graph, which the user may raise meanwhile.
    const double room = scale.h() - modelView.graphManager.boundaryHeight();
    addBackdrop(scale, view, 0.75);
    const Rectangle& panel =
        addPanel(scale, view, {scale.w(0.5), room / 2},
                 {scale.w(0.9), 0.65 * room * (isBaseline ? 0.6 : 1)}, scale.wa(0.05));

    // On a wide screen that leaves so little room that the writing has to shrink with it.
    const double unit = std::min(scale.wa(1), 0.85 * room);
    const auto belowTop = [&](double distance) {
      return Point{panel.x(), panel.boundsInParent().top + distance};
    };
    const TextStyle style{Font::handlee, 0.05 * unit, black, 0.8 * panel.width()};
    // The negative distance puts the title above the panel, hence the white writing.
    view.add<Text>("Simulation Summary", belowTop(-0.08 * unit),
                   TextStyle{Font::handlee, 0.06 * unit, white});
    textModule::underline(view.add<Text>(verdict.heading, belowTop(0.08 * unit), style),
                          palette::amberRule, 0.005 * unit);
    // Anchored at its top, so a message that wraps into more lines grows downwards and keeps clear
    // of the heading.
    view.add<Text>(verdict.message, belowTop(0.2 * unit), style).setAnchor({0.5, 0});
    if (!isBaseline) {
      // The offset mixes both measures: the writing's unit clears the heading, and the share of
      // the panel's height leaves space for the message.
      auto& comparison = view.add<Text>(
          baselineSentence("In the baseline run, the population started with ", baseline),
          belowTop(0.15 * unit + 0.405 * panel.height()), style);
      comparison.setAnchor({0.5, 0});
      comparison.setFill(black.faded(0.5));
    }
    // The panel reaches 0.5 of its height below its centre, so at 0.53 the button straddles the
    // bottom edge. Its face is scaled by the same factor as the writing, which is 1 when the width
    // sets the unit.
    addConfirmButton(context, view, panel.position() + Point{0, 0.53 * panel.height()},
                     [this] { confirm(); })
        .face()
        ->setScale(unit / scale.wa(1));
  }

  void willShow(const std::any&) override { showControls(false); }

  // Here and not in `confirm`, so that the controls come back however the overlay closes.
  void willHide() override { showControls(true); }

 private:
  // Reset, time and back button follow `visible`. Play, pause and slider are hidden in both cases,
  // and the camera button is shown in both, so closing the overlay does not bring back the
  // controls for a run that is over.
  void showControls(bool visible) {
    simController_.showPlayUIButton(false);
    simController_.showPauseUIButton(false);
    simController_.showSliderUIButton(false);
    simController_.showCameraUIButton(true);
    simController_.showResetUIButton(visible);
    simController_.showTimeUI(visible);
    simController_.showModelBackButton(visible);
  }

  // The overlay is told to hide before the event goes out, so whoever acts on the event finds the
  // closing already requested.
  void confirm() {
    context_.engine.scenes.hideOverlay(menuFade);
    if (simController_.inStory) context_.engine.events.send(ResultSummaryEvent{});
  }

  const Context& context_;
  SimController& simController_;
};

}  // namespace

void addResultSummary(const Context& context, const ModelView& view) {
  addScene<ResultSummary>(context, sceneName::resultSummary, view);
}

}  // namespace quorvane
