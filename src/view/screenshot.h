// Saves the screen to the photo library, with the controls out of the picture.
#pragma once

#include "view/control_bar.h"

namespace quorvane {

class Screenshot {
 public:
  Screenshot(const Context& context, ControlBar& controlBar)
      : context_(context),
        controlBar_(controlBar),
        captureTimer_(context.engine.clock),
        restoreTimer_(context.engine.clock) {}

  void take();

 private:
  const Context& context_;
  ControlBar& controlBar_;
  Timer captureTimer_;
  Timer restoreTimer_;
};

}  // namespace quorvane
