// A user who does anything at any moment. The same seed always gives the same events.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace quorvane {

/// Starts the app on a device and screen chosen by the seed, and sends it at least so many events,
/// in bursts that each start somewhere else in the app. After every burst the app must be sound and
/// usable; if not this throws std::runtime_error. Every event is written to `trace`, if given.
void actAtRandom(std::uint32_t seed, int events, std::ostream* trace = nullptr);

}  // namespace quorvane
