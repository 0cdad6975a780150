// A screen that shows a title for a moment and then slides on to another.
#pragma once

#include <string>

#include "common/context.h"

namespace quorvane {

class TitleCard : public Scene {
 public:
  /// `y` is a fraction of the height.
  TitleCard(Group& view, const Context& context, std::string_view title, double y,
            std::string target);

  void didShow(const std::any& params) override;
  void willHide() override { showTimer_.cancel(); }

 private:
  SceneManager& scenes_;
  std::string target_;
  Timer showTimer_;
};

}  // namespace quorvane
