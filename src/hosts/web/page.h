// What the program asks of the page around it. page_bridge.js defines these functions. Colours are
// 0xRRGGBB, and a text without a length ends in a zero byte.
#pragma once

#include <cstddef>

#include "engine/geometry.h"

extern "C" {

void pageClear(int rgb);
void pageSetTransform(double a, double b, double c, double d, double tx, double ty);
void pagePushClip(double left, double top, double width, double height);
void pagePopClip();

// Each of these begins a new path, for `pageFill` and `pageStroke` to paint.
void pageTraceRectangle(double left, double top, double width, double height, double cornerRadius);
void pageTraceCircle(double x, double y, double radius);
void pageTraceLine(const quorvane::Point* points, std::size_t count);
void pageFill(int rgb, double alpha);
void pageStroke(int rgb, double alpha, double width);

void pageDrawText(const char* text, std::size_t length, const char* font, double size, double x,
                  double y, int rgb, double alpha);
void pageDrawImage(const char* file, const quorvane::Box* source, const quorvane::Box* target,
                   int rgb, double alpha);

double pageTextWidth(const char* text, std::size_t length, const char* font);
double pageFontAscent(const char* font);
double pageFontDescent(const char* font);
/// Says whether there is such an image.
bool pageImageSize(const char* file, quorvane::Size* size);

/// Null if there is no such file. The caller frees the contents.
char* pageReadFile(bool isDocument, const char* name, std::size_t* length);
bool pageWriteDocument(const char* name, const char* contents, std::size_t length);

/// Between these two, all drawing goes to the photo instead of the screen.
void pageBeginPhoto(double width, double height);
void pageEndPhoto();

void pageOpenUrl(const char* url);
void pageShowAlert(const char* title, const char* message);
bool pageCanExit();
void pageExit();

/// Does not return.
void pageThrow(const char* message);

}  // extern "C"
