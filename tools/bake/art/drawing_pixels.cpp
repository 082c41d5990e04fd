// The part of Drawing that needs librsvg.
#include <librsvg/rsvg.h>

#include "bake/art/drawing.h"

namespace bake {
using engine::Image;
using engine::IVec2;
using engine::PixelRect;
using engine::Vec2;
namespace {

template <class T, class Free>
std::unique_ptr<T, Free> Owned(T* object, Free free) {
  return {object, free};
}

// The smallest rectangle that holds all that is not clear.
PixelRect Ink(const Image& image) {
  IVec2 min = image.Size(), max(-1);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  return {min.x, min.y, max.x + 1 - min.x, max.y + 1 - min.y};
}

}  // namespace

Image Drawing::Render(Box box, IVec2 size) const {
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Image::kMaxSide) {
    Refuse(root, fmt::format("{}x{} pixels cannot be a picture", size.x, size.y));
  }
  // The drawing keeps its own viewport, inside one that shows the box: percentages then mean the same in every part.
  const Box own = ViewBox();
  Element inner = root;
  for (const auto& [name, number] :
       {std::pair("x", own.x), {"y", own.y}, {"width", own.width}, {"height", own.height}}) {
    inner.Set(name, fmt::format("{}", number));
  }
  inner.Set("overflow", "visible");
  const std::string xml = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", box.x,
      box.y, box.width, box.height, inner.ToXml());

  GError* failure = nullptr;
  const auto svg = Owned(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &failure),
                         &g_object_unref);
  const auto surface = Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), &cairo_surface_destroy);
  const auto canvas = Owned(cairo_create(surface.get()), &cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  if (!svg || !rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &failure)) {
    Refuse(root, Owned(failure, &g_error_free)->message);
  }
  cairo_surface_flush(surface.get());
  return Image::FromSurface(size, cairo_image_surface_get_data(surface.get()),
                            cairo_image_surface_get_stride(surface.get()));
}

Cutout Drawing::Cut(float pixelsPerUnit) const {
  // Whole pixels on every side, so that all the parts of one drawing share its pixel grid.
  const Box view = ViewBox();
  const Vec2 margin = glm::ceil(view.Size() * pixelsPerUnit * 0.15f);
  const Vec2 size = glm::ceil(view.Size() * pixelsPerUnit) + margin * 2.f;
  const Vec2 corner = view.Min() - margin / pixelsPerUnit;
  const Image whole = Render(Box::Between(corner, corner + size / pixelsPerUnit), size);
  const PixelRect ink = Ink(whole);
  if (ink.IsEmpty()) return {};
  const Vec2 top = corner + Vec2(ink.x, whole.Height() - ink.y - ink.height) / pixelsPerUnit;
  return {whole.Cropped(ink), Box::Between(top, top + Vec2(ink.Size()) / pixelsPerUnit)};
}

}  // namespace bake
