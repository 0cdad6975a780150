#include "hosts/desktop/options.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(Options, ReadsGoodOnesAndRefusesBadOnes) {
  const std::vector good = {"--size", "360x800", "--device", "ios", "--documents", "a b"};
  const Options options = parseOptions(good);
  EXPECT_EQ(options.size, (Size{360, 800}));
  EXPECT_EQ(options.device.platform, Platform::ios);
  EXPECT_EQ(options.documents, "a b");

  const std::vector<const char*> bad[] = {
      {"--size"},          {"--size", "360"},   {"--size", "0x800"}, {"--size", "360x800x2"},
      {"--device", "toy"}, {"--documents", ""}, {"--fullscreen"}};
  for (const auto& arguments : bad) {
    EXPECT_THROW(parseOptions(arguments), std::invalid_argument) << arguments.back();
  }
}

}  // namespace
}  // namespace quorvane
