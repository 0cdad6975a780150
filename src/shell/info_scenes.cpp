/*
 * Builds the information menu and the two scrolling lists it leads to, one of sources and one of
 * the model's limits. Each list screen works out its row heights and a function that draws one
 * row, then hands both to `addListScreen`, which adds the title, the back icon to the menu, and
 * the list's box and scrolling. Rows are drawn by index, so the heights must match the texts in
 * order and number.
 */
#include <algorithm>

#include "common/palette.h"
#include "common/scene_names.h"
#include "common/settings.h"
#include "shell/info_texts.h"
#include "shell/menu_entry.h"
#include "shell/shell.h"

namespace quorvane {
namespace {

// Shared by the menu entry and the heading of the screen it opens, so the two cannot differ.
constexpr const char* readingTitle = "Related Reading";
constexpr const char* limitationsTitle = "Key Limitations";

class InfoMenu final : public Scene {
 public:
  InfoMenu(Group& view, const Context& context) {
    using namespace palette;
    const auto addEntry = [&](const char* words, double y, textModule::TwoTone rule, Action act) {
      Button(addMenuLabel(context.scale, view, words, y, 0.07, rule), std::move(act),
             iconHitFactor);
    };
    addEntry(readingTitle, 0.2, {0.3, light, mid}, fadeTo(context, sceneName::referencesScene));
    addEntry(limitationsTitle, 0.45, {0.5, mid, dark},
             fadeTo(context, sceneName::limitationsScene));
    addEntry("Contact Us", 0.7, {0.7, dark, light}, [&context] {
      // The subject is part of a URL, so its space is written as %20.
      context.host.openUrl(context.isChromeBuild ? settings::contactPage
                                                 : std::string("mailto:") + settings::contactMail +
                                                       "?subject=Hello%20Orlenth");
    });
    addBackIcon(context, view, fadeTo(context, sceneName::mainMenu));
  }
};

/// A title over a scrolling list.
void addListScreen(const Context& context, Group& view, const char* title,
                   ScrollList::Options rows) {
  const ScaleManager& scale = context.scale;
  textModule::addBkg(scale,
                     view.add<Text>(title, Point{scale.w(0.5), scale.topRow()},
                                    TextStyle{Font::handlee, scale.wa(0.07), black, scale.w()}));
  addBackIcon(context, view, fadeTo(context, sceneName::infoMenu));
  // Callers leave these two fields unset. The list starts below the title and runs to the bottom
  // edge.
  rows.box = Box::between({scale.w(0.05), scale.wa(0.15)}, scale.at(0.95, 1));
  rows.scrolling = listScrolling(context);
  view.add<ScrollList>(context.engine.transitions, std::move(rows));
}

/// Left-aligned within a row's margins, with its vertical middle at `y`.
Text& addRowText(const ScaleManager& scale, Group& row, const char* words, double y, double size,
                 double opacity) {
  auto& text = row.add<Text>(words, Point{scale.w(0.045), y},
                             TextStyle{Font::robotoCondensed, scale.wa(size), black.faded(opacity),
                                       scale.w(0.81), Align::left});
  text.setAnchor({0, 0.5});
  return text;
}

class ReferencesScene final : public Scene {
 public:
  ReferencesScene(Group& view, const Context& context) {
    const ScaleManager& scale = context.scale;
    // Copied into strings because sorting `const char*` values would order them by address, not by
    // text.
    std::vector<std::string> sorted(std::begin(citations), std::end(citations));
    std::sort(sorted.begin(), sorted.end());

    // `sorted` is captured by copy, as the local ends with the constructor while the list keeps
    // the function.
    const auto drawRow = [&scale, sorted](Group& row, std::size_t index, Size size) {
      addRowText(scale, row, sorted[index].c_str(), size.height / 2, 0.04, 0.8);
      // Rules go between rows only: six citations get five.
      if (index + 1 < sorted.size()) addRowRule(scale, row, size, palette::mid);
    };
    addListScreen(context, view, readingTitle,
                  {.rowHeights = std::vector(sorted.size(), scale.wa(0.29) * scale.ARCorrection()),
                   .onRowRender = drawRow});
  }
};

class LimitationsScene final : public Scene {
 public:
  LimitationsScene(Group& view, const Context& context) {
    const ScaleManager& scale = context.scale;
    std::vector<double> rowHeights;
    for (const Limitation& limitation : limitations) {
      // A body's height depends on how it wraps, so each one is laid out in the view, measured and
      // taken out again.
      Text& sample = addBody(scale, view, limitation);
      // The body starts at 0.1 and 0.15 is added to its height, which leaves 0.05 free below it.
      rowHeights.push_back(sample.height() + scale.wa(0.15));
      sample.removeSelf();
    }

    const auto drawRow = [&scale](Group& row, std::size_t index, Size size) {
      addRowText(scale, row, limitations[index].title, scale.wa(0.05), 0.05, 1);
      addBody(scale, row, limitations[index]);
      addRowRule(scale, row, size, palette::mid);
    };
    addListScreen(context, view, limitationsTitle,
                  {.rowHeights = std::move(rowHeights), .onRowRender = drawRow});
  }

 private:
  static Text& addBody(const ScaleManager& scale, Group& row, const Limitation& limitation) {
    Text& body = addRowText(scale, row, limitation.body, scale.wa(0.1), 0.04, 0.7);
    // Hangs the text from its top edge, so that a longer body grows downwards and not up into the
    // title.
    body.setAnchor({0, 0});
    return body;
  }
};

}  // namespace

void addInfoScenes(const Context& context) {
  addScene<InfoMenu>(context, sceneName::infoMenu);
  addScene<ReferencesScene>(context, sceneName::referencesScene);
  addScene<LimitationsScene>(context, sceneName::limitationsScene);
}

}  // namespace quorvane
