// The addresses that a publisher fills in. Until then they lie on a domain reserved for examples.
#pragma once

namespace quorvane::settings {

inline constexpr const char* termsPage = "https://example.org/quorvane/terms";
inline constexpr const char* contactPage = "https://example.org/quorvane/contact";
inline constexpr const char* contactMail = "hello@example.org";
inline constexpr const char* storePage = "https://example.org/quorvane/store";
inline constexpr const char* storeIdentifier = "org.example.quorvane";

}  // namespace quorvane::settings
