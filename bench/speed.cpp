// How long the things take that a user waits for.
#include <benchmark/benchmark.h>

#include "support/driver.h"

namespace quorvane {
namespace {

constexpr Size fullHd{1080, 1920};

/// The file is not counted.
void defaultRun(benchmark::State& state) {
  ModelClass model = popDyn();
  RunModule runModule;
  runModule.setLiveModel(model);
  for (auto _ : state) runModule.run();
}

/// A first start, with its fonts, its files and its record flushed to the disk.
void startUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    TestHost host;
    host.flushes = true;
    CairoCanvas canvas(QUORVANE_RESOURCE_DIR, fullHd);
    App app(host, canvas, fullHd);
    app.engine().drawFrame(canvas);
  }
}

void openModelWithGraph(Driver& driver) {
  driver.openModel();
  driver.playToSummary();  // From now on the graph shows the baseline too.
  driver.choose("tickIcon");
  driver.choose("showGraphIcon");
}

/// The work between the two; the app also waits 10 ms on purpose.
void playToFirstFrame(benchmark::State& state) {
  Driver driver({.size = fullHd});
  openModelWithGraph(driver);
  driver.choose("resetIcon");
  driver.render();
  const Point play = driver.placeOf("playIcon");
  for (auto _ : state) {
    driver.tap(play);
    driver.wait(stepDelay);
    driver.render();

    // Each round ends as it began, so that a single one also tries what the next one needs. A
    // user's tap on pause comes after the quick series that the tap on play began: the pause icon,
    // which that tap brought, ignores the rest of it.
    state.PauseTiming();
    driver.wait(500);
    driver.choose("pauseIcon");
    driver.choose("resetIcon");
    driver.render();
    state.ResumeTiming();
  }
}

/// The years from 250 to 490, with the graph raised.
void playbackFrame(benchmark::State& state, Size size) {
  constexpr int framesPerRun = 120;
  Driver driver({.size = size});
  openModelWithGraph(driver);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % framesPerRun == 0) {
      state.PauseTiming();
      if (driver.sees("pauseIcon")) driver.choose("pauseIcon");
      driver.choose("resetIcon");
      driver.tap("playIcon");
      driver.waitUntil([&] { return driver.sees("250 yrs"); }, "the year 250 of a run");
      driver.render();
      state.ResumeTiming();
    }
    driver.wait(Driver::frameTime);
    driver.render();
  }
}

BENCHMARK(defaultRun)->Unit(benchmark::kMillisecond);
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(playToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(playbackFrame, 1080x1920, fullHd)->Unit(benchmark::kMillisecond)->Iterations(480);
BENCHMARK_CAPTURE(playbackFrame, 540x960, phone)->Unit(benchmark::kMillisecond)->Iterations(480);

}  // namespace
}  // namespace quorvane
