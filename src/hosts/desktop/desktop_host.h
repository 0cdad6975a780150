// The desktop's services: the user's folders, the browser and message boxes.
#pragma once

#include "hosts/cairo/folder_host.h"
#include "hosts/desktop/options.h"

namespace quorvane {

/// The resources beside the program, and the user's data and pictures folders.
Folders findFolders(const Options& options);

class DesktopHost final : public FolderHost {
 public:
  using FolderHost::FolderHost;

  void openUrl(const std::string& url) override;
  void showAlert(const std::string& title, const std::string& message,
                 const std::string& button) override;
  void exit() override;
};

}  // namespace quorvane
