#include "support/random_user.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class RandomUse : public testing::TestWithParam<std::uint32_t> {};

// Ten seeds in a row cover both builds on every shape of screen.
INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0U, 10U));

TEST_P(RandomUse, LeavesTheAppSoundAndUsable) {
  actAtRandom(GetParam(), 4000);
}

}  // namespace
}  // namespace quorvane
