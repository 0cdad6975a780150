// The skeleton of every story page: texts and pictures, a back icon and two chevrons, and the steps
// of its row. The kinds of page that do more derive from it.
#pragma once

#include <string>

#include "story/page.h"

namespace quorvane {

/// Scene names. Where one is empty the page has no such chevron.
struct PageLinks {
  std::string previous;
  std::string next;
};

class StoryPage : public Scene {
 public:
  StoryPage(Group& view, const Context& context, const ModelView& modelView, Page page,
            const PageLinks& links);

  void willShow(const std::any& params) override;
  void didShow(const std::any& params) override;
  void willHide() override;

 protected:
  void perform(const Steps& steps) const;

  const Context& context_;
  ModelView modelView_;
  Group& texts_;
  Button backIcon_;
  Button previousChevron_;

 private:
  void addText(const PageText& text);
  Button addTurn(Group& view, Direction direction, const Steps& before, const std::string& target);

  Page page_;
  Timer showTimer_;
};

}  // namespace quorvane
