/*
 * Reads files whole from the documents or resources folder and writes documents and photos. A
 * document goes into a draft beside its target and is renamed over it only once fully written, so
 * a failed write leaves the old one in place. Photos are painted on a canvas of their own and
 * encoded as PNG.
 */
#include "hosts/cairo/folder_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "hosts/cairo/cairo_canvas.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

bool writeAndClose(std::FILE* file, std::string_view contents, Durability durability) {
  const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                       std::fflush(file) == 0 &&
                       (durability == Durability::buffered || fsync(fileno(file)) == 0);
  // Closing comes first so that it happens even after a failed write; it can fail too, and that
  // counts.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> FolderHost::readFile(Folder folder, const std::string& name) {
  const fs::path& root = folder == Folder::documents ? folders_.documents : folders_.resources;
  const std::ifstream file(root / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

bool FolderHost::writeDocument(const std::string& name, std::string_view contents,
                               Durability durability) {
  std::error_code error;
  fs::create_directories(folders_.documents, error);

  // Named after the process, so that two copies of the app never write into the same draft.
  const fs::path draft = folders_.documents / (name + '.' + std::to_string(getpid()) + ".tmp");
  std::FILE* file = std::fopen(draft.c_str(), "wb");
  if (!file) return false;
  if (writeAndClose(file, contents, durability)) {
    // Both are in one folder, so the rename replaces the document in one step.
    fs::rename(draft, folders_.documents / name, error);
    if (!error) return true;
  }
  fs::remove(draft, error);
  return false;
}

void FolderHost::savePhoto(Size size, const std::function<void(Canvas&)>& paint) {
  CairoCanvas canvas(folders_.resources, size);
  paint(canvas);

  std::error_code error;
  fs::create_directories(folders_.photos, error);
  for (int number = 1;; ++number) {
    const fs::path photo = folders_.photos / ("Quorvane-" + std::to_string(number) + ".png");
    // The x makes opening fail if the file exists, so no earlier photo is overwritten.
    if (std::FILE* file = std::fopen(photo.c_str(), "wbx")) {
      if (!writeAndClose(file, canvas.toPng(), Durability::buffered)) fs::remove(photo, error);
      return;
    }
    // Other errors could repeat for every number and never end the loop.
    if (errno != EEXIST) return;
  }
}

}  // namespace quorvane
