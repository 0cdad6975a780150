/*
 * Checks transitions and timers on a clock that the tests set by hand with advanceTo(), at times
 * jumping past several due times in one call. Callbacks made by note() append words to a log,
 * whose text shows what ran and in which order.
 */
#include <gtest/gtest.h>

#include "support/stage_driver.h"

namespace quorvane {
namespace {

class TimeTest : public testing::Test {
 protected:
  std::function<void()> note(const char* word) {
    return [this, word] { log += word; };
  }

  EngineDriver driver;
  Engine& engine = driver.engine();
  Transitions& transitions = engine.transitions;
  Group& node = engine.stage.add();
  std::string log;
};

TEST_F(TimeTest, TheLatestWordOnAPropertyHolds) {
  transitions.to(node, {.time = 1000, .x = 100, .y = 100, .alpha = 0, .onComplete = note("done")});
  engine.advanceTo(500);
  // Takes x over at 50, halfway to 100, so 50 ms later it is halfway to -50, at 0. The first
  // transition keeps alpha and still completes.
  transitions.to(node, {.time = 100, .x = -50});
  node.setY(7);
  engine.advanceTo(550);
  EXPECT_DOUBLE_EQ(node.x(), 0);
  engine.advanceTo(1000);
  EXPECT_EQ(node.position(), (Point{-50, 7}));
  EXPECT_EQ(node.alpha(), 0);
  EXPECT_EQ(log, "done");

  transitions.to(node, {.x = 3});
  EXPECT_EQ(node.x(), 3);
}

TEST_F(TimeTest, StoppingAllSkipsCompletionsAndLeavesTimers) {
  Timer timer(engine.clock);
  timer.start(800, note("timer"));
  transitions.to(node, {.time = 1000, .x = 100, .onComplete = note("done")});
  engine.advanceTo(250);
  transitions.cancelAll();
  engine.advanceTo(2000);
  EXPECT_EQ(node.x(), 25);
  EXPECT_EQ(log, "timer");
}

TEST_F(TimeTest, NothingOutlivesItsTarget) {
  Group& child = node.add();
  // Removing node at 10 ms ends its child's transition too, which reports no frame and no
  // completion although the jump to 100 passes its end.
  transitions.to(node, {.time = 10, .x = 1, .onComplete = [this] { node.removeSelf(); }});
  transitions.to(child, {.time = 20, .x = 1, .onFrame = note("frame"), .onComplete = note("done")});
  auto timer = std::make_unique<Timer>(engine.clock);
  timer->start(5, [&timer] { timer.reset(); });
  Timer(engine.clock).start(5, note("timer"));

  engine.advanceTo(100);
  EXPECT_EQ(log, "");
  EXPECT_FALSE(engine.nextDue());
}

TEST_F(TimeTest, TimersFireInTheOrderDueAndNewOnesWaitAFrame) {
  Timer late(engine.clock), early(engine.clock), tied(engine.clock);
  late.start(30, note("late "));
  early.start(10, [&] {
    log += "early ";
    // Due at once, but started during an advance, so it waits for the next advanceTo().
    early.start(0, note("again"));
  });
  tied.start(30, note("tied "));
  engine.advanceTo(100);
  EXPECT_EQ(log, "early late tied ");
  engine.advanceTo(101);
  EXPECT_EQ(log, "early late tied again");
}

TEST_F(TimeTest, AtRestItAsksForNoFramesAndNamesTheNextThingDue) {
  transitions.to(node, {.time = 100, .delay = 5000, .x = 1});
  driver.render();
  engine.advanceTo(1000);
  EXPECT_FALSE(engine.needsFrame());
  EXPECT_EQ(engine.nextDue(), 5000);
  engine.advanceTo(5050);
  EXPECT_TRUE(engine.needsFrame());
  // Once the delay is over, the running transition is due at the current time, 50 ms into its 100.
  EXPECT_EQ(engine.nextDue(), 5050);
}

}  // namespace
}  // namespace quorvane
