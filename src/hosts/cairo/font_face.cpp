/*
 * Turns UTF-8 text into widths and Cairo paths with FreeType. One walk over the glyphs serves
 * both: measuring uses just the sum of the advances, while tracing also adds each outline at its
 * pen position. The walk works in font units, and its callers scale by the units per em.
 */
#include "hosts/cairo/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <bit>
#include <stdexcept>

namespace quorvane {
namespace {

/// Calls `visit` with each glyph of a UTF-8 text and its offset in font units; returns the width.
template <class Visit>
double walkGlyphs(FT_Face face, std::string_view text, Visit visit) {
  double pen = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading ones of the first byte give the length, and none means ASCII. For the bytes C3
    // A9 there are two, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    const int length = std::countl_one(lead);
    FT_ULong character = lead & (0x7F >> length);
    for (int i = 1; i < length && at < text.size(); ++i) {
      character = character << 6 | (text[at++] & 0x3F);
    }
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    visit(glyph, pen);
    // Stays zero if the advance cannot be read.
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    pen += static_cast<double>(advance);
  }
  return pen;
}

Point toPoint(const FT_Vector* vector) {
  return {static_cast<double>(vector->x), static_cast<double>(vector->y)};
}

int curveTo(void* context, Point first, Point second, Point end) {
  cairo_curve_to(static_cast<cairo_t*>(context), first.x, first.y, second.x, second.y, end.x,
                 end.y);
  return 0;
}

constexpr FT_Outline_Funcs outlineToPath = {
    .move_to =
        [](const FT_Vector* to, void* context) {
          cairo_move_to(static_cast<cairo_t*>(context), toPoint(to).x, toPoint(to).y);
          return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* context) {
          cairo_line_to(static_cast<cairo_t*>(context), toPoint(to).x, toPoint(to).y);
          return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* context) {
          Point from;
          cairo_get_current_point(static_cast<cairo_t*>(context), &from.x, &from.y);
          // A quadratic curve is a cubic whose controls lie two thirds of the way to its own: from
          // 0 over 3 to 6 gives 2 and 4.
          const auto towardsControl = [&](Point p) {
            return p + (toPoint(control) - p) * (2. / 3);
          };
          return curveTo(context, towardsControl(from), towardsControl(toPoint(to)), toPoint(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* context) {
          return curveTo(context, toPoint(first), toPoint(second), toPoint(to));
        },
};

}  // namespace

FontFace::FontFace(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face);
  // Both are owned before the throw, so a half-finished start is released. The face is declared
  // after the library and therefore goes first, as it must.
  library_.reset(library);
  face_.reset(face);
  if (failed) throw std::runtime_error("cannot read the font " + file.string());
}

FontMetrics FontFace::metrics() const {
  const double em = face_->units_per_EM;
  // FreeType's descender is negative below the baseline.
  return {face_->ascender / em, -face_->descender / em};
}

double FontFace::width(std::string_view text) const {
  return walkGlyphs(face_.get(), text, [](FT_UInt, double) {}) / face_->units_per_EM;
}

void FontFace::trace(cairo_t* context, std::string_view text) const {
  const double em = face_->units_per_EM;
  walkGlyphs(face_.get(), text, [&](FT_UInt glyph, double pen) {
    if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE)) return;
    cairo_save(context);
    // Font outlines have y pointing up, Cairo down. Scaling comes first so that the pen counts in
    // font units; the path's points survive the restore.
    cairo_scale(context, 1 / em, -1 / em);
    cairo_translate(context, pen, 0);
    FT_Outline_Decompose(&face_->glyph->outline, &outlineToPath, context);
    cairo_restore(context);
  });
}

void FontFace::Deleter::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

void FontFace::Deleter::operator()(FT_FaceRec_* face) const {
  FT_Done_Face(face);
}

}  // namespace quorvane
