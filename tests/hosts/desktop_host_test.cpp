#include "hosts/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/test_host.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

/// The variables of the user's session that name folders, set for one case and restored after it.
class Session {
 public:
  static constexpr const char* variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

  Session() {
    for (const char* variable : variables) {
      const char* value = std::getenv(variable);
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    for (std::size_t i = 0; i < saved_.size(); ++i) set(variables[i], saved_[i]);
  }

  static void set(const char* variable, const std::optional<std::string>& value) {
    if (value) {
      setenv(variable, value->c_str(), 1);
    } else {
      unsetenv(variable);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

/// What xdg-user-dirs-update writes above the folders.
constexpr const char* settingsHeader =
    "# This file is written by xdg-user-dirs-update\n"
    "# Format is XDG_xxx_DIR=\"$HOME/yyy\", where yyy is a shell-escaped\n"
    "# homedir-relative path, or XDG_xxx_DIR=\"/yyy\", where /yyy is an\n"
    "# absolute path. No other format is supported.\n"
    "# \n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n";

/// Screenshots go to the pictures folder that the desktop's settings name, or else to ~/Pictures.
TEST(DesktopFolders, PhotosGoWhereTheDesktopsSettingsSay) {
  struct Case {
    const char* what;
    bool ownConfigHome;  // XDG_CONFIG_HOME set, or else ~/.config.
    std::optional<std::string> settings;
    std::string photos;  // "~/" for the home folder.
  };
  const Case cases[] = {
      {"a folder in the home", false,
       std::string(settingsHeader) + "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "~/Bilder"},
      {"a folder in the home, in a configuration folder of its own", true,
       std::string(settingsHeader) + "XDG_PICTURES_DIR=\"$HOME/Mes images\"\n", "~/Mes images"},
      {"a folder anywhere", false,
       std::string(settingsHeader) + "XDG_PICTURES_DIR=\"/srv/class photos\"\n",
       "/srv/class photos"},
      {"settings without a pictures folder", false, settingsHeader, "~/Pictures"},
      {"no settings", false, std::nullopt, "~/Pictures"},
      {"no settings in the configuration folder named", true, std::nullopt, "~/Pictures"},
  };
  for (const Case& c : cases) {
    const Session session;
    const TemporaryFolder folder;
    const fs::path home = folder.documents() / "home";
    const fs::path config = c.ownConfigHome ? folder.documents() / "config" : home / ".config";
    Session::set("HOME", home.string());
    Session::set("XDG_CONFIG_HOME",
                 c.ownConfigHome ? std::optional(config.string()) : std::nullopt);
    fs::create_directories(config);
    if (c.settings) std::ofstream(config / "user-dirs.dirs") << *c.settings;
    if (c.ownConfigHome) {
      // Where the variable is set, the settings in the home are another desktop's.
      fs::create_directories(home / ".config");
      std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Elsewhere\"\n";
    }
    const fs::path expected =
        c.photos.starts_with("~/") ? home / c.photos.substr(2) : fs::path(c.photos);
    EXPECT_EQ(findFolders({}).photos, expected) << c.what;
  }
}

/// Progress is kept in the folder that --documents names, or else in the user's data folder.
TEST(DesktopFolders, ProgressIsKeptInTheDataFolderUnlessAnotherIsNamed) {
  const Session session;
  const TemporaryFolder folder;
  const fs::path home = folder.documents() / "home";
  Session::set("HOME", home.string());
  Session::set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(findFolders({}).documents, home / ".local/share/Quorvane");
  Session::set("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(findFolders({}).documents, "/srv/data/Quorvane");
  EXPECT_EQ(findFolders({.documents = "class 4"}).documents, "class 4");
}

/// Where its folders cannot be made, the program works on: it saves nothing, reads nothing, and
/// takes no screenshot, and says so where it is asked.
TEST(DesktopFolders, FoldersThatCannotBeMadeSaveNothing) {
  const TemporaryFolder folder;
  fs::create_directories(folder.documents());
  const fs::path blocked = folder.documents() / "a file";
  std::ofstream(blocked) << "not a folder";
  DesktopHost host(chromebookDevice,
                   {QUORVANE_RESOURCE_DIR, blocked / "documents", blocked / "pictures"});
  EXPECT_FALSE(host.writeDocument("appData.json", "{}", Durability::flushed));
  EXPECT_EQ(host.readFile(Folder::documents, "appData.json"), std::nullopt);
  host.savePhoto({100, 100}, [](Canvas& canvas) { canvas.clear(white); });
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.documents()), {}), 1);
  EXPECT_TRUE(host.readFile(Folder::resources, "baselineRunPopulationDynamics.json"))
      << "the resources, beside them";
}

}  // namespace
}  // namespace quorvane
