// The part of a host that is the same wherever there is a file system: documents, resources and a
// photo library, each in a folder.
#pragma once

#include <filesystem>

#include "engine/host.h"

namespace quorvane {

struct Folders {
  std::filesystem::path resources;
  /// These two are made when first written to.
  std::filesystem::path documents;
  std::filesystem::path photos;
};

class FolderHost : public Host {
 public:
  FolderHost(DeviceInfo device, Folders folders) : device_(device), folders_(std::move(folders)) {}

  DeviceInfo deviceInfo() const override { return device_; }
  std::optional<std::string> readFile(Folder folder, const std::string& name) override;
  bool writeDocument(const std::string& name, std::string_view contents,
                     Durability durability) override;

  /// Writes "Quorvane-1.png", or the first higher number that is free.
  void savePhoto(Size size, const std::function<void(Canvas&)>& paint) override;

 private:
  DeviceInfo device_;
  Folders folders_;
};

}  // namespace quorvane
