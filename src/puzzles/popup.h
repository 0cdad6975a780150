// An overlay that shows a message on a white panel until it is confirmed.
#pragma once

#include <string>

#include "common/context.h"

namespace quorvane {

struct PopupParams {
  std::string popupText;
  /// Empty for no heading.
  std::string popupTitle;
  double panelWidth = 0;
  double panelHeight = 0;
  /// Has the question screen beneath move on as the popup closes.
  bool fromQuestion = false;
};

/// Opened without a `popupText` it takes none of its `PopupParams`, and shows an empty panel.
class Popup final : public Scene {
 public:
  Popup(Group& view, const Context& context) : view_(view), context_(context) {}

  void willShow(const std::any& params) override;
  void willHide() override;

 private:
  Group& view_;
  const Context& context_;
  bool moveOn_ = false;
};

}  // namespace quorvane
