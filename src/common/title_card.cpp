/*
 * Adds the title when built, and once shown waits a second before sliding to the target; hiding
 * cancels the wait, so a card left early cannot switch scenes later.
 */
#include "common/title_card.h"

#include "engine/text.h"

namespace quorvane {

TitleCard::TitleCard(Group& view, const Context& context, std::string_view title, double y,
                     std::string target)
    : scenes_(context.engine.scenes), target_(std::move(target)), showTimer_(context.engine.clock) {
  view.add<Text>(title, context.scale.at(0.5, y), TextStyle{Font::handlee, context.scale.wa(0.08)});
}

void TitleCard::didShow(const std::any&) {
  showTimer_.start(1000, [this] { scenes_.gotoScene(target_, slideLeft(700)); });
}

}  // namespace quorvane
