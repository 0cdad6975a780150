/*
 * Hands parseOptions lists of arguments, without a program name in front, and checks the fields it
 * returns or that it throws std::invalid_argument.
 */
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
  EXPECT_FALSE(options.help);
  // Each side may be as small or as large as the help says.
  EXPECT_EQ(parseOptions(std::vector{"--size", "100x8192", "--help"}).size, (Size{100, 8192}));
  EXPECT_TRUE(parseOptions(std::vector{"--size", "8192x100", "--help"}).help);

  // 99 and 8193 lie one beyond the sides of 100 and 8192 accepted above. An option that ends the
  // list without its value must throw as well.
  const std::vector<const char*> bad[] = {
      {"--size"},           {"--size", "360"},      {"--size", "0x800"}, {"--size", "360x800x2"},
      {"--size", "99x800"}, {"--size", "360x8193"}, {"--size", "x800"},  {"--device", "toy"},
      {"--device"},         {"--documents", ""},    {"--fullscreen"}};
  for (const auto& arguments : bad) {
    EXPECT_THROW(parseOptions(arguments), std::invalid_argument) << arguments.back();
  }
}

}  // namespace
}  // namespace quorvane
