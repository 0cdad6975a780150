// Peak memory after each of five readings of the whole story and the puzzles, with every screen
// drawn, or of as many as the argument says. The process's peak also moves by some pages as the
// allocator settles, so a leak is easier to see in the second figure: the most that the app had
// allocated at any screen of that reading.
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "support/tour.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  const int readings = argc > 1 ? std::atoi(argv[1]) : 5;
  Driver driver({.size = {1080, 1920}});
  for (int reading = 1; reading <= readings; ++reading) {
    std::size_t allocated = 0;
    const TourStop draw = [&](const std::string&) {
      driver.render();
      const auto heap = mallinfo2();
      allocated = std::max(allocated, heap.uordblks + heap.hblkhd);
    };
    tourStory(driver, draw);
    tourPuzzles(driver, draw);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("reading %d at 1080x1920: process peak %.1f MB, allocated %.1f MB\n", reading,
                static_cast<double>(usage.ru_maxrss) * 1024 / 1e6,
                static_cast<double>(allocated) / 1e6);
  }
}
