/*
 * Builds the whole app in one constructor. The members start in the order of app.h, and the helper
 * methods called among the initialisers use only what is already there: the model is made and its
 * timeline published, then the baseline run is loaded, then the controllers are joined. The scenes
 * are registered and the first one opened only in the body, when every part exists. Later, each
 * finished run comes back through the callbacks of `runReceivers`.
 */
#include "app/app.h"

#include "common/model_files.h"
#include "common/palette.h"
#include "common/scene_names.h"
#include "puzzles/puzzles.h"
#include "shell/shell.h"
#include "story/story.h"

namespace quorvane {
namespace {

// Both conditions must hold: a device that targets the App Store gives false, and so does any
// environment other than `device`.
bool isChromeBuild(const DeviceInfo& device) {
  return !device.targetsAppStore && device.environment == Environment::device;
}

}  // namespace

App::App(Host& host, Canvas& ruler, Size contentSize)
    : engine_(ruler, contentSize),
      scaleManager_(contentSize),
      data_(host),
      sheets_(data_, ruler, scaleManager_.suffix()),
      appData_(data_),
      context_{engine_, host, scaleManager_, sheets_, appData_, isChromeBuild(host.deviceInfo())},
      model_(buildModel()),
      onTapManager_(context_),
      zoomModule_(context_, onTapManager_),
      visualManager_(context_, onTapManager_, zoomModule_),
      graphManager_(context_),
      baselineRunData_(loadBaselineRun(data_)),
      summaryResults_(*baselineRunData_, publishedTimeline(engine_.scenes)),
      runModule_(runReceivers()),
      simController_(context_, {model_, runModule_, visualManager_, graphManager_, onTapManager_},
                     baselineRunData_),
      modelView_{visualManager_, graphManager_,  onTapManager_,
                 zoomModule_,    simController_, summaryResults_} {
  host.hideStatusBar();
  engine_.stage.setBackground(palette::background);
  addScenes();
  // The scenes go by name, so `addScenes` must have run. Without `quoteShown` in the record, the
  // app opens on the quote instead of the splash.
  engine_.scenes.gotoScene(appData_.quoteShown ? sceneName::splash : sceneName::quoteScene);

  // The platform would leave the app on this key, which only the main menu may do.
  backKey_ = engine_.events.listen<KeyEvent>(
      [](const KeyEvent& event) { event.handled |= countsAsBack(event.key); });
}

// Runs while `model_` is being initialised, so it may touch only the members declared before it,
// such as `engine_`, `data_` and `context_`.
ModelClass App::buildModel() {
  // The handler holds the host itself and not `this`, so it stays valid wherever the model is
  // moved, as long as the host lives.
  ModelClass model = popDyn([&host = context_.host](const EquationAlert& alert) {
    host.showAlert(alert.title, alert.message, alert.button);
  });
  // Must happen here and not in the constructor's body, because the initialiser of
  // `summaryResults_` already asks the scenes for the timeline.
  publishTimeline(engine_.scenes, model.timeline());
  saveModelDump(data_, model);
  return model;
}

// The callbacks capture `this`, which holds because an `App` can be neither copied nor assigned.
RunModule::Receivers App::runReceivers() {
  return {.takeRunData =
              [this](const RunData& run) {
                visualManager_.takeRunData(run);
                graphManager_.takeRunData(run);
                summaryResults_.takeRunData(run);
                // Each run replaces the last one's file in the documents folder. The baseline of
                // the same name lies among the resources and is not touched.
                saveRun(data_, *run);
              },
          .calibrateVisuals = [this] { visualManager_.calibrateVisuals(); },
          .showDefaults = [this] { visualManager_.updateVisual(VisualManager::defaults); }};
}

// `context_` and `modelView_` are handed on by reference, and `addScene` keeps the context for
// building a scene later, so both must live as long as the engine's scenes.
void App::addScenes() {
  addOpeningScenes(context_);
  addMainMenu(context_, modelView_);
  addStoryContents(context_, modelView_);
  addPuzzleMenu(context_);
  addInfoScenes(context_);
  addModelScene(context_, modelView_);
  addHelpPages(context_, modelView_);
  addResultSummary(context_, modelView_);
  addStory(context_, modelView_);
  addPuzzles(context_);
}

}  // namespace quorvane
