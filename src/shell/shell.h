// The screens around the content: the opening, the menus, the information screens, and the model
// screen with its overlays. Each function registers a few of them under their names.
#pragma once

#include "common/context.h"
#include "view/model_view.h"

namespace quorvane {

/// The quotation and the splash.
void addOpeningScenes(const Context& context);

void addMainMenu(const Context& context, const ModelView& view);
void addStoryContents(const Context& context, const ModelView& view);
void addPuzzleMenu(const Context& context);

/// The information menu, the related reading and the key limitations.
void addInfoScenes(const Context& context);

void addModelScene(const Context& context, const ModelView& view);
void addHelpPages(const Context& context, const ModelView& view);
void addResultSummary(const Context& context, const ModelView& view);

/// The keyboard's "b" stands in for the back key.
constexpr bool countsAsBack(Key key) {
  return key == Key::back || key == Key::b;
}

}  // namespace quorvane
