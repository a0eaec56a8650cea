/*
 * Turns a shape description into a straight-alpha pixel buffer. Paint creates the Cairo surface,
 * lets PaintShadow draw first and PaintBody over it, then converts the pixels. Both painters take
 * their geometry from AddPath, or from RenderSvg for SVG art, and work in the same padded box, so
 * the shadow follows the body's outline. The padding around the box is the room that the shadow's
 * offset and blur can spread into; what goes beyond the raster is cut off.
 */
#include "engine/sdl/CairoShapePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "core/log/Logger.h"

namespace hb::engine {

namespace {

constexpr double kPi = std::numbers::pi;

struct Box {
    double x, y, width, height;
};

double Radians(float degrees) { return degrees * kPi / 180; }

// Draws an arc of the unit circle under a scaled matrix, which makes it an ellipse. The matrix is
// restored but the path stays, so a later stroke keeps an even line width.
void AddEllipseArc(cairo_t* cr, Box box, double radiusX, double radiusY, double from, double to,
                   bool forward) {
    cairo_save(cr);
    cairo_translate(cr, box.x + box.width / 2, box.y + box.height / 2);
    // A zero scale cannot be inverted and would put the Cairo context into an error state, so the
    // radii have a small lower limit.
    cairo_scale(cr, std::max(radiusX, 1e-3), std::max(radiusY, 1e-3));
    (forward ? cairo_arc : cairo_arc_negative)(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

/// Adds the shape's edge, moved `inset` pixels inward, to the path.
void AddPath(cairo_t* cr, const PixelShape& shape, Box box, double inset) {
    if (shape.kind == ShapeKind::RoundedRect) {
        const double x = box.x + inset;
        const double y = box.y + inset;
        const double width = std::max(0.0, box.width - 2 * inset);
        const double height = std::max(0.0, box.height - 2 * inset);
        // The corner shrinks with the inset to stay parallel to the outer edge, and is capped at
        // half the shorter side. A 100 by 16 box with corner 12 and inset 2 leaves 96 by 12, so
        // the radius is 6 and not 10.
        const double radius = std::clamp(shape.cornerRadius - inset, 0.0, std::min(width, height) / 2);
        if (radius <= 0) {
            cairo_rectangle(cr, x, y, width, height);
            return;
        }
        cairo_new_sub_path(cr);
        // Cairo joins each arc to the end of the previous one with a straight line, which draws
        // the sides. The corners must therefore stay in this order round the shape.
        cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
        cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
        cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
        cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
        return;
    }
    const double outerX = box.width / 2 - inset;
    const double outerY = box.height / 2 - inset;
    const bool band = shape.thickness > 0;
    // The inset moves both edges towards the middle of the band. With a half width of 50,
    // thickness 10 and inset 1, the outer radius is 49 and the inner 41, so the band is 8 wide.
    const double innerX = outerX - shape.thickness + 2 * inset;
    const double innerY = outerY - shape.thickness + 2 * inset;
    const bool whole = std::abs(shape.sweepDeg) >= 360;
    const bool forward = shape.sweepDeg >= 0;
    const double from = Radians(shape.startDeg);
    // Sweeps beyond a full turn are cut to one turn in the same direction: 720 becomes 360.
    const double to = Radians(shape.startDeg + (whole ? (forward ? 360.f : -360.f) : shape.sweepDeg));
    cairo_new_sub_path(cr);
    // A pie slice starts at the centre to get its two straight sides; a full ellipse must not have
    // that line.
    if (!band && !whole) {
        cairo_move_to(cr, box.x + box.width / 2, box.y + box.height / 2);
    }
    AddEllipseArc(cr, box, outerX, outerY, from, to, forward);
    // The inner arc runs back the other way. For a partial ring this makes one closed outline. A
    // full ring needs two separate loops, or a line would join them; their opposite directions
    // leave the middle empty under the even-odd rule and also under the default winding rule of
    // the shadow's context.
    if (band && innerX > 0 && innerY > 0) {
        if (whole) {
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
        }
        AddEllipseArc(cr, box, innerX, innerY, to, from, !forward);
    }
    cairo_close_path(cr);
}

void SetSource(cairo_t* cr, Color color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void SetFill(cairo_t* cr, const PixelShape& shape, Box box) {
    const ShapeStyle& style = shape.style;
    cairo_pattern_t* pattern = nullptr;
    const double centreX = box.x + box.width / 2;
    const double centreY = box.y + box.height / 2;
    if (style.gradient == GradientKind::Linear) {
        const double angle = Radians(style.gradientAngleDeg);
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        // Half the box's extent along the gradient's direction, so the end colours fall on its
        // outermost points. A 100 by 50 box gives 50 at 0 degrees and 25 at 90 degrees.
        const double half = (std::abs(box.width * dx) + std::abs(box.height * dy)) / 2;
        pattern = cairo_pattern_create_linear(centreX - dx * half, centreY - dy * half, centreX + dx * half,
                                              centreY + dy * half);
    } else if (style.gradient == GradientKind::Radial) {
        // Reaches the middle of the box's shorter sides; corners further out keep the end colour.
        pattern = cairo_pattern_create_radial(centreX, centreY, 0, centreX, centreY,
                                              std::max(box.width, box.height) / 2);
    }
    if (pattern == nullptr) {
        SetSource(cr, style.fill);
        return;
    }
    const Color& from = style.fill;
    const Color& to = style.gradientEnd;
    cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so this one is released here.
    cairo_pattern_destroy(pattern);
}

/// Renders the SVG document fitted into `box`; false when it cannot be read.
bool RenderSvg(cairo_t* cr, const std::string& svgText, Box box) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error);
    if (handle == nullptr) {
        Logger::Warning(std::string("[Art] unreadable SVG: ") + (error != nullptr ? error->message : "?"));
        g_clear_error(&error);
        return false;
    }
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    if (!drawn) {
        Logger::Warning(std::string("[Art] SVG not drawn: ") + (error != nullptr ? error->message : "?"));
        g_clear_error(&error);
    }
    g_object_unref(handle);
    return drawn;
}

/// Three passes of a box blur of `radius` pixels along rows, then columns: close to a Gaussian.
void BlurAlpha(unsigned char* pixels, int width, int height, int stride, int radius) {
    std::vector<unsigned char> line(static_cast<std::size_t>(std::max(width, height)));
    auto blurLine = [&](unsigned char* first, int count, int step) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < count; ++i) {
                // Results are written over the pixels being read, so each pass works from a copy
                // of the line.
                line[i] = first[i * step];
            }
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                // Pixels outside the line count as 0 while the divisor stays the full window, so
                // the alpha fades towards the raster's edge.
                sum += (i >= 0 && i < count) ? line[i] : 0;
            }
            const int window = 2 * radius + 1;
            for (int i = 0; i < count; ++i) {
                first[i * step] = static_cast<unsigned char>(sum / window);
                const int leaving = i - radius;
                const int entering = i + radius + 1;
                // Slides the window by one pixel instead of adding it up again, so the cost per
                // pixel does not grow with the radius. With radius 2, going from 5 to 6 drops
                // pixel 3 and adds pixel 8.
                sum += (entering < count ? line[entering] : 0) - (leaving >= 0 ? line[leaving] : 0);
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        blurLine(pixels + y * stride, width, 1);
    }
    for (int x = 0; x < width; ++x) {
        // A pixel of the A8 mask is one byte, so neighbours in a column are one stride apart.
        blurLine(pixels + x, height, stride);
    }
}

// Draws the shape's coverage into an alpha-only mask, blurs it there, and lets the shadow colour
// through the mask. The shape's own colours do not matter, only its alpha.
void PaintShadow(cairo_t* cr, const PixelShape& shape, const std::string* svgText, Box box) {
    const ShapeStyle& style = shape.style;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, shape.width, shape.height);
    cairo_t* maskCr = cairo_create(mask);
    cairo_translate(maskCr, style.shadowOffset.x, style.shadowOffset.y);
    if (shape.kind == ShapeKind::Svg) {
        if (svgText != nullptr) {
            RenderSvg(maskCr, *svgText, box);
        }
    } else {
        AddPath(maskCr, shape, box, 0);
        cairo_set_source_rgba(maskCr, 0, 0, 0, 1);
        cairo_fill(maskCr);
    }
    cairo_destroy(maskCr);
    // Pending drawing must reach the memory before BlurAlpha touches it directly; the matching
    // mark_dirty afterwards tells Cairo that the pixels changed.
    cairo_surface_flush(mask);
    // Three passes spread the edge by three radii, so a blur of 12 gives radius 4 and reaches 12
    // pixels. Below 1.5 the radius rounds to 0 and the edge stays sharp.
    const int radius = static_cast<int>(std::lround(style.shadowBlur / 3));
    if (radius > 0) {
        BlurAlpha(cairo_image_surface_get_data(mask), shape.width, shape.height,
                  cairo_image_surface_get_stride(mask), radius);
    }
    cairo_surface_mark_dirty(mask);
    SetSource(cr, style.shadowColor);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_surface_destroy(mask);
}

void PaintBody(cairo_t* cr, const PixelShape& shape, const std::string* svgText, Box box) {
    if (shape.kind == ShapeKind::Svg) {
        if (svgText != nullptr) {
            RenderSvg(cr, *svgText, box);
        }
        return;
    }
    const ShapeStyle& style = shape.style;
    const bool outline = style.outlineWidth > 0 && style.outlineColor.a > 0;
    // A stroke is centred on its path. Moving the path in by half the line width puts the
    // outline's outer edge on the box: a width of 4 gives an inset of 2.
    const double inset = outline ? style.outlineWidth / 2.0 : 0.0;
    AddPath(cr, shape, box, inset);
    SetFill(cr, shape, box);
    if (!outline) {
        cairo_fill(cr);
        return;
    }
    // Keeps the path for the stroke, which then covers the rim of the fill.
    cairo_fill_preserve(cr);
    SetSource(cr, style.outlineColor);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_stroke(cr);
}

}  // namespace

bool CairoShapePainter::Paint(const PixelShape& shape, const std::string* svgText,
                              std::vector<std::uint32_t>& argb) {
    if (shape.width <= 0 || shape.height <= 0) {
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, shape.width, shape.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // A failed creation still returns a surface object, which has to be released too.
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const double pad = shape.padding;
    const Box box{pad, pad, shape.width - 2 * pad, shape.height - 2 * pad};
    if (shape.style.shadowColor.a > 0) {
        PaintShadow(cr, shape, svgText, box);
    }
    PaintBody(cr, shape, svgText, box);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB; SDL blends straight alpha.
    argb.resize(static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < shape.height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < shape.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * 4, 4);
            const std::uint32_t alpha = pixel >> 24;
            // At alpha 0 and 255 both forms are the same, which also avoids dividing by 0.
            if (alpha != 0 && alpha != 255) {
                auto straight = [&](int shift) {
                    const std::uint32_t channel = (pixel >> shift) & 0xFF;
                    // Adding half of alpha rounds to the nearest value: channel 64 at alpha 128
                    // gives (16320 + 64) / 128 = 128. The cap keeps a result from spilling into
                    // the next channel.
                    return std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha) << shift;
                };
                pixel = (alpha << 24) | straight(16) | straight(8) | straight(0);
            }
            argb[static_cast<std::size_t>(y) * shape.width + x] = pixel;
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace hb::engine
