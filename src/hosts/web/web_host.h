// The browser's services: local storage, downloads, tabs and alerts.
#pragma once

#include "engine/host.h"

namespace quorvane {

// Serves the engine by way of the page and keeps only the device it was made with. That device is
// chosen at the start from the platform the page names, and does not change afterwards.
class WebHost final : public Host {
 public:
  explicit WebHost(DeviceInfo device) : device_(device) {}

  DeviceInfo deviceInfo() const override { return device_; }
  std::optional<std::string> readFile(Folder folder, const std::string& name) override;
  bool writeDocument(const std::string& name, std::string_view contents,
                     Durability durability) override;
  // The canvas lives only for the call, so `paint` must not keep the reference.
  void savePhoto(Size size, const std::function<void(Canvas&)>& paint) override;
  void openUrl(const std::string& url) override;
  void showAlert(const std::string& title, const std::string& message,
                 const std::string& button) override;
  bool canExit() const override;
  void exit() override;

 private:
  DeviceInfo device_;
};

}  // namespace quorvane
