// The pages of the story that do more than wait to be turned.
#pragma once

#include "common/title_card.h"
#include "story/story_page.h"

namespace quorvane {

/// Chosen from the story contents it moves on by itself; paged into, it shows its icons and waits.
class ChapterTitlePage final : public TitleCard {
 public:
  static constexpr double titleY = 0.3;

  ChapterTitlePage(Group& view, const Context& context, const ModelView& modelView,
                   const char* title, Steps will, const PageLinks& links);

  void willShow(const std::any& params) override;
  void didShow(const std::any& params) override;

 private:
  const Context& context_;
  ModelView modelView_;
  Steps will_;
  Group& icons_;
};

/// A slider question or one of its two wrong-answer pages.
class QuestionPage final : public StoryPage {
 public:
  /// Scene names.
  struct Outcomes {
    std::string right;
    std::string valueWrong;
    std::string otherWrong;
  };

  QuestionPage(Group& view, const Context& context, const ModelView& modelView, const Page& page,
               const std::string& previous, Outcomes outcomes);

  void willShow(const std::any& params) override;
  void willHide() override;

 private:
  const std::string& judge(const SimEvent& answer) const;

  SliderValues targets_;
  Outcomes outcomes_;
  Subscription simEvents_;
};

class RunPage final : public StoryPage {
 public:
  /// There is no next chevron: only the end of the run leads to `links.next`.
  RunPage(Group& view, const Context& context, const ModelView& modelView, const Page& page,
          const PageLinks& links);

  void willShow(const std::any& params) override;
  void willHide() override;

 private:
  void follow(const SimEvent& event);

  std::string next_;
  Subscription simEvents_;
};

class EndCardPage final : public StoryPage {
 public:
  EndCardPage(Group& view, const Context& context, const ModelView& modelView, const Page& page,
              const PageLinks& links);

  void willShow(const std::any& params) override;

 private:
  Rectangle& backdrop_;
};

}  // namespace quorvane
