/*
 * Registers the whole story as scenes, walking the chapters in order and working out where each
 * page's chevrons lead. The next link comes from the row's position, while the previous link is
 * carried along from the scene added before. A row's kind decides which page class is built, and a
 * slider question becomes three scenes. The tables are built once and shared by every caller.
 */
#include "story/story.h"

#include <array>

#include "common/scene_names.h"
#include "story/chapters.h"
#include "story/page_kinds.h"

namespace quorvane {
namespace {

void addQuestion(const Context& context, const ModelView& view, int chapter, const Page& page,
                 const PageLinks& links) {
  const auto& question = std::get<SliderQuestion>(page.kind);
  const auto nameOf = [chapter](const char* name) { return sceneName::storyPage(chapter, name); };
  // All three scenes share these outcomes, so a wrong answer on a retry page is judged afresh and
  // can still lead on to links.next.
  const QuestionPage::Outcomes outcomes = {links.next, nameOf(question.valueWrong.name),
                                           nameOf(question.otherWrong.name)};
  addScene<QuestionPage>(context, nameOf(page.name), view, page, links.previous, outcomes);

  // A retry keeps the reader's wrong answer on the sliders, so it takes none of the page's steps.
  for (const SliderQuestion::Retry& retry : {question.valueWrong, question.otherWrong}) {
    // Members not named keep their defaults, so there are no steps before showing. The whole
    // question is copied because QuestionPage reads its targets from it. The labels are passed on
    // since StoryPage sets them at every showing, and the back icon needs the same clean-up.
    const Page retryPage = {.name = retry.name,
                            .kind = question,
                            .texts = retry.texts,
                            .labels = page.labels,
                            .did = question.retryDid,
                            .onBack = page.onBack};
    addScene<QuestionPage>(context, nameOf(retry.name), view, retryPage, "", outcomes);
  }
}

void addPage(const Context& context, const ModelView& view, int chapter, const Page& page,
             const PageLinks& links) {
  const std::string name = sceneName::storyPage(chapter, page.name);
  if (std::holds_alternative<SliderQuestion>(page.kind)) {
    addQuestion(context, view, chapter, page, links);
  } else if (std::holds_alternative<Run>(page.kind)) {
    addScene<RunPage>(context, name, view, page, links);
  } else if (std::holds_alternative<EndCard>(page.kind)) {
    addScene<EndCardPage>(context, name, view, page, links);
  } else {
    addScene<StoryPage>(context, name, view, page, links);
  }
}

}  // namespace

std::span<const Chapter> allChapters() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const std::array chapters = {chapter1(), chapter2(), chapter3(),
                                      chapter4(), chapter5(), chapter6()};
  // addStory indexes both arrays with the same number, so a chapter without a title must not
  // compile.
  static_assert(std::size(chapters) == std::size(chapterTitles));
  return chapters;
}

void addStory(const Context& context, const ModelView& view) {
  const int chapterCount = static_cast<int>(allChapters().size());
  // Where a previous chevron on the scene added next would lead.
  std::string previous;
  for (int number = 1; number <= chapterCount; ++number) {
    const Chapter& chapter = allChapters()[number - 1];
    const char* title = chapterTitles[number - 1];
    // One past the last page means the next chapter's title, or an empty name after the last
    // chapter, which gives no chevron.
    const auto nameOf = [&](std::size_t index) {
      if (index < chapter.pages.size())
        return sceneName::storyPage(number, chapter.pages[index].name);
      return number < chapterCount ? sceneName::chapterTitle(number + 1) : "";
    };

    if (number == 1) {
      // Nothing comes before it, so it is never paged into and needs no icons.
      addScene<TitleCard>(context, sceneName::chapterTitle(number), title, ChapterTitlePage::titleY,
                          nameOf(0));
    } else {
      addScene<ChapterTitlePage>(context, sceneName::chapterTitle(number), view, title,
                                 chapter.titleWill, PageLinks{previous, nameOf(0)});
      // The first chapter's title does not get here, so that chapter's first page has no previous
      // chevron.
      previous = sceneName::chapterTitle(number);
    }

    for (std::size_t index = 0; index < chapter.pages.size(); ++index) {
      const Page& page = chapter.pages[index];
      // Take rows a (Reading), b (a question) and c (Reading). Page a links back to the title and
      // on to b, and b links back to a. After b the previous name is empty, so c has no way back,
      // and its next link is the following chapter's title.
      addPage(context, view, number, page, {previous, nameOf(index + 1)});
      // An answer once given and a run once played cannot be paged back into.
      previous = std::holds_alternative<Reading>(page.kind) ? nameOf(index) : "";
    }
  }
}

}  // namespace quorvane
