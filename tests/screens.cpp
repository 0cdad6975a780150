// Writes a picture of every screen and overlay, each reached as a user reaches it.
#include <iostream>

#include "hosts/desktop/options.h"
#include "support/tour.h"

int main(int argc, char* argv[]) {
  using namespace quorvane;
  try {
    if (argc < 2 || argc > 3) throw std::invalid_argument("usage: scripts/screens DIR [WxH]");
    const std::filesystem::path folder = argv[1];
    const Size size = argc == 3 ? parseSize(argv[2]) : phone;
    std::filesystem::create_directories(folder);

    // Only a Chromebook shows the app wider than high.
    Driver driver({size, size.width > size.height ? chromebookDevice : androidDevice, newUser});
    int count = 0;
    const TourStop save = [&](const std::string& name) {
      driver.savePng(folder / (name + ".png"));
      ++count;
    };
    tourShell(driver, save);
    tourStory(driver, save);
    tourPuzzles(driver, save);
    std::cout << count << " pictures in " << folder.string() << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
