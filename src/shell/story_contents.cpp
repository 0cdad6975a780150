#include "common/palette.h"
#include "common/scene_names.h"
#include "common/text_module.h"
#include "common/widgets.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

/// Between one chapter and the next.
constexpr textModule::TwoTone rules[] = {{0.2, palette::light, palette::mid},
                                         {0.35, palette::mid, palette::dark},
                                         {0.5, palette::dark, palette::grey},
                                         {0.65, palette::dark, palette::mid},
                                         {0.8, palette::mid, palette::light}};

/// Lists the chapters. Every way into the story passes here, and so does every back icon in it, so
/// this is where the model view is put into story mode and cleared of whatever came before.
class StoryContents final : public Scene {
 public:
  StoryContents(Group& view, const Context& context, const ModelView& modelView)
      : modelView_(modelView) {
    const ScaleManager& scale = context.scale;
    const TextStyle style{Font::robotoCondensed, scale.wa(0.06), black, scale.w(0.65)};
    for (std::size_t i = 0; i < std::size(chapterTitles); ++i) {
      const int chapter = static_cast<int>(i) + 1;
      auto& entry = view.add<Text>(chapterTitles[i], scale.at(0.5, 0.15 * chapter), style);
      if (i < std::size(rules)) textModule::addCoolUnderline(entry, rules[i], scale.wa(0.007), 1.7);
      Button(entry,
             fadeTo(context, sceneName::chapterTitle(chapter), fade(300, ChapterTitleParams{})));
    }
    addBackIcon(context, view, fadeTo(context, sceneName::mainMenu));
  }

  void willShow(const std::any&) override {
    modelView_.simController.hideUI(Pace::atOnce);
    modelView_.graphManager.resetBaselinePlotColor();
  }

  void didShow(const std::any&) override {
    SimController& simController = modelView_.simController;
    VisualManager& visualManager = modelView_.visualManager;
    visualManager.toggleLabels(true);
    simController.inStory = true;
    simController.noSummary = true;
    modelView_.graphManager.inStory = true;
    simController.setCameraUIAlpha(1);
    // Even if the panel counts as down: a page may have stopped its slide half way.
    simController.lowerGraph();
    simController.forceReset();
    visualManager.updateVisual(VisualManager::defaults);
    visualManager.onTapInfoAllowed = false;
  }

 private:
  ModelView modelView_;
};

}  // namespace

void addStoryContents(const Context& context, const ModelView& view) {
  addScene<StoryContents>(context, sceneName::storyContents, view);
}

}  // namespace quorvane
