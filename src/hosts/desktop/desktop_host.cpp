/*
 * Finds the user's folders from environment variables and the desktop's settings, and hands links,
 * alerts and the wish to exit on to SDL. Exit does not stop the program itself: it queues an
 * event, which EventLoop::handle later takes as the sign to leave its loop.
 */
#include "hosts/desktop/desktop_host.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The caller owns the string SDL returns, so it is freed once the path holds a copy. Null gives an
// empty path.
fs::path takePath(char* fromSdl) {
  fs::path path = fromSdl ? fromSdl : "";
  SDL_free(fromSdl);
  return path;
}

// A variable that is set but empty counts as unset.
fs::path environmentPath(const char* variable, const fs::path& otherwise) {
  const char* value = std::getenv(variable);
  return value && *value ? value : otherwise;
}

/// Desktops name the folder in the user's language, and note it as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path picturesFolder(const fs::path& home) {
  // If the file is missing the stream fails, the loop reads no line, and the fallback at the end
  // applies.
  std::ifstream settings(environmentPath("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
  constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view inHome = "$HOME/";
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(key)) continue;
    const std::string value = line.substr(key.size(), line.rfind('"') - key.size());
    // An absolute value replaces `home` altogether, since that is how `/` joins paths.
    return home / (value.starts_with(inHome) ? value.substr(inHome.size()) : value);
  }
  return home / "Pictures";
}

}  // namespace

Folders findFolders(const Options& options) {
  const fs::path home = environmentPath("HOME", "/");
  const fs::path data = environmentPath("XDG_DATA_HOME", home / ".local/share") / "Quorvane";
  return {.resources = takePath(SDL_GetBasePath()) / "resources",
          .documents = options.documents.value_or(data),
          .photos = picturesFolder(home)};
}

void DesktopHost::openUrl(const std::string& url) {
  SDL_OpenURL(url.c_str());
}

void DesktopHost::showAlert(const std::string& title, const std::string& message,
                            const std::string& button) {
  const SDL_MessageBoxButtonData only = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0,
                                         button.c_str()};
  const SDL_MessageBoxData box = {
      SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), message.c_str(), 1, &only, nullptr};
  int pressed = 0;
  SDL_ShowMessageBox(&box, &pressed);
}

void DesktopHost::exit() {
  // SDL copies the event into its queue, so a local one will do.
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

}  // namespace quorvane
