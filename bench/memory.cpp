// The process's peak memory after each of five readings of the whole story and the puzzles, with
// every screen drawn.
#include <sys/resource.h>

#include <cstdio>

#include "support/tour.h"

int main() {
  using namespace quorvane;
  Driver driver({.size = {1080, 1920}});
  const TourStop draw = [&driver](const std::string&) { driver.render(); };
  for (int reading = 1; reading <= 5; ++reading) {
    tourStory(driver, draw);
    tourPuzzles(driver, draw);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory at 1080x1920 after reading %d: %.2f MB\n", reading,
                static_cast<double>(usage.ru_maxrss) * 1024 / 1e6);
  }
}
