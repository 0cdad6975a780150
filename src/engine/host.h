// The seam through which the app reaches the device: its identity, its files and its services.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace quorvane {

enum class Platform { android, ios, other };
enum class Environment { device, simulator };

struct DeviceInfo {
  Platform platform = Platform::other;
  bool targetsAppStore = false;
  Environment environment = Environment::device;
};

inline constexpr DeviceInfo androidDevice{Platform::android, true};
inline constexpr DeviceInfo iosDevice{Platform::ios, true};
inline constexpr DeviceInfo chromebookDevice{Platform::other, false};

enum class Folder { documents, resources };

/// Whether a write must have reached the disk when it returns, which can take tens of milliseconds.
enum class Durability { buffered, flushed };

class Host {
 public:
  virtual ~Host() = default;

  virtual DeviceInfo deviceInfo() const = 0;

  virtual std::optional<std::string> readFile(Folder folder, const std::string& name) = 0;

  /// Replaces a document whole or not at all, and says which.
  virtual bool writeDocument(const std::string& name, std::string_view contents,
                             Durability durability) = 0;

  /// Puts a picture of that size, as `paint` draws it, into the photo library.
  virtual void savePhoto(Size size, const std::function<void(Canvas&)>& paint) = 0;

  /// Opens a web address or a mail link outside the app.
  virtual void openUrl(const std::string& url) = 0;

  /// Asks the user to rate the app. A host without the store's own popup opens the store's page.
  virtual void showRatingPopup(const std::string& /*storeId*/, const std::string& storePage) {
    openUrl(storePage);
  }

  virtual void showAlert(const std::string& title, const std::string& message,
                         const std::string& button) = 0;

  /// Only a host that shows a status bar has anything to do.
  virtual void hideStatusBar() {}

  /// Whether `exit` would be seen to leave the app.
  virtual bool canExit() const { return true; }

  /// Asks to end the app once the current event has been handled.
  virtual void exit() = 0;
};

}  // namespace quorvane
