/*
 * Passes the app's requests on to the page's functions. Names and messages go over as text that
 * ends in a zero byte, while file contents go with their length.
 */
#include "hosts/web/web_host.h"

#include <cstdlib>
#include <memory>

#include "hosts/web/page.h"
#include "hosts/web/web_canvas.h"

namespace quorvane {

std::optional<std::string> WebHost::readFile(Folder folder, const std::string& name) {
  std::size_t length = 0;
  // The caller must free what the page returns, and this pointer does so on every way out. An
  // empty file is not null, so it gives an empty string.
  const std::unique_ptr<char, decltype(&std::free)> contents(
      pageReadFile(folder == Folder::documents, name.c_str(), &length), &std::free);
  if (!contents) return std::nullopt;
  return std::string(contents.get(), length);
}

/// The browser alone decides when its storage reaches the disk.
bool WebHost::writeDocument(const std::string& name, std::string_view contents, Durability) {
  return pageWriteDocument(name.c_str(), contents.data(), contents.size());
}

void WebHost::savePhoto(Size size, const std::function<void(Canvas&)>& paint) {
  WebCanvas canvas;
  // Drawing goes to the photo only until pageEndPhoto, so `paint` must finish its drawing before
  // it returns.
  pageBeginPhoto(size.width, size.height);
  paint(canvas);
  pageEndPhoto();
}

void WebHost::openUrl(const std::string& url) {
  pageOpenUrl(url.c_str());
}

/// The browser labels the button itself.
void WebHost::showAlert(const std::string& title, const std::string& message, const std::string&) {
  pageShowAlert(title.c_str(), message.c_str());
}

bool WebHost::canExit() const {
  return pageCanExit();
}

void WebHost::exit() {
  pageExit();
}

}  // namespace quorvane
