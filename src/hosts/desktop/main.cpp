/*
 * Builds the desktop app in order of need, each object resting on those before it, and runs its
 * event loop to the end. A std::exception on the way becomes one line on stderr and exit code 1.
 */
#include <iostream>
#include <stdexcept>

#include "app/app.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/event_loop.h"

int main(int argc, char* argv[]) {
  using namespace quorvane;
  try {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help) {
      std::cout << usage;
      return 0;
    }
    Window window(options.size);
    const Folders folders = findFolders(options);
    // With an error code to fill, a documents folder that does not exist yet compares as different
    // instead of throwing.
    if (std::error_code error;
        std::filesystem::equivalent(folders.documents, folders.resources, error)) {
      throw std::invalid_argument("the resource folder cannot be the documents folder");
    }
    DesktopHost host(options.device, folders);
    CairoCanvas canvas(folders.resources, window.pixels());
    App app(host, canvas, options.size.value_or(window.pixels()));
    EventLoop(app.engine(), window, canvas).run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quorvane: " << error.what() << '\n';
    return 1;
  }
}
