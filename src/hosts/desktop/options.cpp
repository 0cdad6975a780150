/*
 * Turns the command line into Options, or throws a mistake that quotes the text at fault.
 * parseOptions goes through the arguments once and leaves sizes and devices to their own parsers.
 * An option that is absent keeps the default from the struct, and one that is repeated takes its
 * last value.
 */
#include "hosts/desktop/options.h"

#include <charconv>
#include <stdexcept>

namespace quorvane {
namespace {

std::invalid_argument mistake(std::string_view what, std::string_view given) {
  return std::invalid_argument(
      std::string(what).append(" '").append(given).append("'; see --help"));
}

// from_chars stops at the first character that is no digit, so the whole text must be used up:
// "800" gives 800, while "800px", "99" and an empty text give nothing. A number too large for an
// int comes back as an error.
std::optional<double> parseSide(std::string_view text) {
  int pixels = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
  const bool sound = error == std::errc() && end == text.data() + text.size();
  return sound && pixels >= 100 && pixels <= 8192 ? std::optional<double>(pixels) : std::nullopt;
}

DeviceInfo parseDevice(std::string_view name) {
  if (name == "chromebook") return chromebookDevice;
  if (name == "android") return androidDevice;
  if (name == "ios") return iosDevice;
  throw mistake("unknown device", name);
}

}  // namespace

const char* const usage = R"(Usage: quorvane [options]

Quorvane teaches system dynamics on one small model: an island that lives off its trees.

  --size WxH        The size of the content in pixels, each side from 100 to 8192. By default it is
                    the largest 9:16 portrait that fits the screen. Resizing the window scales it.
  --device NAME     What the app takes itself to run on: chromebook (the default, made for a mouse),
                    android or ios (pinch to zoom, and a screenshot button).
  --documents DIR   Where progress is kept. By default it is your data folder.
  --help            Shows this text.
)";

Size parseSize(std::string_view text) {
  // Splits at the first x, so "540x960" gives 540 by 960, and "540x960x2" fails because "960x2" is
  // no side.
  if (const std::size_t x = text.find('x'); x != std::string_view::npos) {
    const auto width = parseSide(text.substr(0, x));
    const auto height = parseSide(text.substr(x + 1));
    if (width && height) return {*width, *height};
  }
  throw mistake("a size is WxH, each from 100 to 8192, not", text);
}

Options parseOptions(std::span<const char* const> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves `i` on to the value, so that the loop does not take it for an option next. Only
    // options that need a value may call this, and just once each.
    const auto value = [&]() -> std::string_view {
      // The end is tested first, as there is no argument there to look into.
      if (++i == arguments.size() || !*arguments[i]) throw mistake("no value after", option);
      return arguments[i];
    };
    if (option == "--help") {
      // The loop goes on, so a mistake after --help still throws.
      options.help = true;
    } else if (option == "--size") {
      options.size = parseSize(value());
    } else if (option == "--device") {
      options.device = parseDevice(value());
    } else if (option == "--documents") {
      options.documents = value();
    } else {
      throw mistake("unknown option", option);
    }
  }
  return options;
}

}  // namespace quorvane
