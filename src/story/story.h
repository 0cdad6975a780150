// The guided story: six chapters, each a table of pages told over the live model view.
#pragma once

#include <span>

#include "story/page.h"

namespace quorvane {

/// Chapter n is entry n - 1.
std::span<const Chapter> allChapters();

/// Registers every title and page, each linked to its neighbours in its table.
void addStory(const Context& context, const ModelView& view);

}  // namespace quorvane
