// Defines the functions of page.h. Each only unpacks its arguments from the program's memory and
// hands them to `Module.page`, which site/main.js puts together. Emscripten links this file in.

mergeInto(LibraryManager.library, {
  // Points, sizes and boxes are plain rows of doubles.
  $doublesAt: function (address, count) {
    return HEAPF64.subarray(address / 8, address / 8 + count);
  },
  $fontAt: function (name) {
    return Module.page.resources.fonts.get(UTF8ToString(name));
  },

  pageClear: function (rgb) {
    Module.page.painter.clear(rgb);
  },
  pageSetTransform: function (a, b, c, d, tx, ty) {
    Module.page.painter.setTransform(a, b, c, d, tx, ty);
  },
  pagePushClip: function (left, top, width, height) {
    Module.page.painter.pushClip(left, top, width, height);
  },
  pagePopClip: function () {
    Module.page.painter.popClip();
  },
  pageTraceRectangle: function (left, top, width, height, cornerRadius) {
    Module.page.painter.traceRectangle(left, top, width, height, cornerRadius);
  },
  pageTraceCircle: function (x, y, radius) {
    Module.page.painter.traceCircle(x, y, radius);
  },
  pageTraceLine__deps: ['$doublesAt'],
  pageTraceLine: function (points, count) {
    Module.page.painter.traceLine(doublesAt(points, 2 * count));
  },
  pageFill: function (rgb, alpha) {
    Module.page.painter.fill(rgb, alpha);
  },
  pageStroke: function (rgb, alpha, width) {
    Module.page.painter.stroke(rgb, alpha, width);
  },
  pageDrawText__deps: ['$fontAt'],
  pageDrawText: function (text, length, font, size, x, y, rgb, alpha) {
    Module.page.painter.drawText(UTF8ToString(text, length), fontAt(font), size, x, y, rgb, alpha);
  },
  pageDrawImage__deps: ['$doublesAt'],
  pageDrawImage: function (file, source, target, rgb, alpha) {
    const picture = Module.page.resources.pictures.get(UTF8ToString(file));
    Module.page.painter.drawImage(picture, doublesAt(source, 4), doublesAt(target, 4), rgb, alpha);
  },

  pageTextWidth__deps: ['$fontAt'],
  pageTextWidth: function (text, length, font) {
    return fontAt(font).width(UTF8ToString(text, length));
  },
  pageFontAscent__deps: ['$fontAt'],
  pageFontAscent: function (font) {
    return fontAt(font).ascent;
  },
  pageFontDescent__deps: ['$fontAt'],
  pageFontDescent: function (font) {
    return fontAt(font).descent;
  },
  pageImageSize__deps: ['$doublesAt'],
  pageImageSize: function (file, size) {
    const picture = Module.page.resources.pictures.get(UTF8ToString(file));
    if (picture) doublesAt(size, 2).set([picture.width, picture.height]);
    return Boolean(picture);
  },

  pageReadFile: function (isDocument, name, length) {
    const { resources, services } = Module.page;
    const file = UTF8ToString(name);
    const bytes = isDocument ? services.readDocument(file) : resources.files.get(file);
    if (!bytes) return 0;
    const contents = _malloc(bytes.length);
    HEAPU8.set(bytes, contents);
    HEAPU32[length / 4] = bytes.length;
    return contents;
  },
  pageWriteDocument: function (name, contents, length) {
    const bytes = HEAPU8.subarray(contents, contents + length);
    return Module.page.services.writeDocument(UTF8ToString(name), bytes);
  },
  pageBeginPhoto: function (width, height) {
    Module.page.painter.beginPhoto(width, height);
  },
  pageEndPhoto: function () {
    Module.page.services.savePhoto(Module.page.painter.endPhoto());
  },
  pageOpenUrl: function (url) {
    Module.page.services.openUrl(UTF8ToString(url));
  },
  pageShowAlert: function (title, message) {
    Module.page.services.showAlert(UTF8ToString(title), UTF8ToString(message));
  },
  pageCanExit: function () {
    return Module.page.backButton.canExit();
  },
  pageExit: function () {
    Module.page.backButton.exit();
  },
  pageThrow: function (message) {
    throw new Error(UTF8ToString(message));
  },
});
