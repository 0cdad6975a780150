/*
 * Sets up the shared model view for free use each time the scene is shown, and puts it away again
 * on leaving. `willShow` undoes the settings of story mode before it brings up the view and its
 * controls, and `willHide` lowers the graph, suspends the run and turns zooming off. The back icon
 * is built once, but its destination is chosen on each visit.
 */
#include "common/scene_names.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

/// The free model: the whole model view, out of story mode, with one back icon of its own.
class ModelScene final : public Scene {
 public:
  ModelScene(Group& view, const Context& context, const ModelView& modelView)
      : context_(context),
        modelView_(modelView),
        backIcon_(addBackIcon(context, view, [this] { goBack(); })) {}

  void willShow(const std::any& params) override {
    SimController& simController = modelView_.simController;
    VisualManager& visualManager = modelView_.visualManager;
    GraphManager& graphManager = modelView_.graphManager;

    simController.setModelBackButton(backIcon_);
    graphManager.toggleVisibility(true);
    graphManager.forgetRecalledRun();
    // The story hides the baseline for its first run, and may be left before that run.
    if (context_.appData.firstSimDone) graphManager.showBaseline();
    visualManager.toggleLabels(true);

    simController.inStory = false;
    simController.noSummary = false;
    graphManager.inStory = false;
    visualManager.onTapInfoAllowed = true;

    visualManager.showEverything();
    visualManager.resetFocus();
    simController.showUI();
    allowZoom(true);
    // Help comes up on each visit until "Got it!" on its last page sets `helpShown`.
    if (!context_.appData.helpShown) {
      context_.engine.scenes.showOverlay(sceneName::helpPage(1), fade(500));
    }
    // The pointer form of `any_cast` gives null for an empty value or another type instead of
    // throwing. A visit from question 3 goes back to question 3, one without these parameters to
    // the main menu.
    const auto* given = std::any_cast<ModelScreenParams>(&params);
    backDestination_ = given ? given->backDestination : sceneName::mainMenu;
    simController.showCameraUIButton(true);
    simController.showGraphUIButton(true);
  }

  void willHide() override {
    modelView_.visualManager.hideEverything(Pace::atOnce);
    modelView_.simController.hideUI(Pace::atOnce);
    modelView_.graphManager.toggleVisibility(false);
    if (modelView_.graphManager.isUpOrRising()) modelView_.simController.lowerGraph();
    modelView_.onTapManager.hide();
    modelView_.simController.suspendRun();
    allowZoom(false);
  }

 private:
  void goBack() { context_.engine.scenes.gotoScene(backDestination_, fade(100)); }

  // Multi-touch is switched for the whole input, so `willHide` has to turn it off again for the
  // other scenes.
  void allowZoom(bool allowed) {
    if (!context_.isChromeBuild) context_.engine.input.setMultiTouch(allowed);
    modelView_.zoomModule.toggleSensor(allowed);
  }

  const Context& context_;
  ModelView modelView_;
  Button backIcon_;
  std::string backDestination_;
};

}  // namespace

void addModelScene(const Context& context, const ModelView& view) {
  addScene<ModelScene>(context, sceneName::modelScene, view);
}

}  // namespace quorvane
