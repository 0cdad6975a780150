// A headless host: real files in a temporary folder, and a record of what the app asked of it.
#pragma once

#include <string>
#include <vector>

#include "hosts/cairo/folder_host.h"

namespace quorvane {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::filesystem::path documents() const { return root_ / "documents"; }
  std::filesystem::path photos() const { return root_ / "photos"; }

 private:
  std::filesystem::path root_;
};

class TestHost final : public TemporaryFolder, public FolderHost {
 public:
  /// With `sharing`, it uses the documents of that folder, as a second window does.
  explicit TestHost(DeviceInfo device = androidDevice, const TemporaryFolder* sharing = nullptr)
      : FolderHost(device,
                   {QUORVANE_RESOURCE_DIR, (sharing ? sharing : this)->documents(), photos()}) {}

  bool writeDocument(const std::string& name, std::string_view contents,
                     Durability durability) override {
    return FolderHost::writeDocument(name, contents, flushes ? durability : Durability::buffered);
  }
  void savePhoto(Size size, const std::function<void(Canvas&)>& paint) override {
    if (beforePhoto) beforePhoto();
    if (savesPhotos) FolderHost::savePhoto(size, paint);
  }
  void openUrl(const std::string& url) override { requests.push_back("open " + url); }
  void showRatingPopup(const std::string& storeId, const std::string&) override {
    requests.push_back("rate " + storeId);
  }
  void showAlert(const std::string& title, const std::string&, const std::string&) override {
    requests.push_back("alert " + title);
  }
  void exit() override { requests.emplace_back("exit"); }

  std::vector<std::string> requests;
  std::function<void()> beforePhoto;
  bool savesPhotos = true;
  /// Waiting for the disk would only slow most tests down.
  bool flushes = false;
};

}  // namespace quorvane
