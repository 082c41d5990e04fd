/*
 * Draws a rig's animations without baking it. Filmstrip finds the rig, lays it out in memory and
 * reads its motions into one Skeleton; Strip poses that skeleton at evenly spaced moments, and
 * Frame paints each pose pixel by pixel from the layout's pages. The skeleton is shared and
 * changed throughout, so a pose must be drawn before the next is set. Image rows run upward here:
 * row 0 holds the lowest part of a view.
 */
#include "bake/rig/filmstrip.h"

#include "bake/art/art_library.h"
#include "bake/package_plan.h"
#include "bake/rig/rig_layout.h"
#include "bake/rig/rig_motions.h"
#include "bake/rig/rig_parts.h"
#include "engine/skeleton/skeleton.h"

namespace bake {
namespace fs = std::filesystem;
using namespace engine;
namespace {

constexpr int kLabelHeight = 20;
constexpr int kGap = 4;
constexpr Pixel kBackground{207, 221, 230, 255};

// Premultiplied and filtered, as the graphics device would give it.
Vec4 Sample(const Image& page, Vec2 at) {
  // Pixel centres lie at halves, hence the shift. At x = 10.75 the floor of 10.25 is pixel 10 and
  // the share 0.25, so pixel 10 counts for three quarters and pixel 11 for one.
  const Vec2 share = glm::fract(at - 0.5f);
  const auto texel = [&](int dx, int dy) {
    // At the page's edge the border pixel is repeated.
    const IVec2 p = glm::clamp(IVec2(glm::floor(at - 0.5f)) + IVec2(dx, dy), IVec2(0), page.Size() - 1);
    return page.At(p.x, p.y).Premultiplied().ToColor().ToVec4();
  };
  return glm::mix(glm::mix(texel(0, 0), texel(1, 0), share.x), glm::mix(texel(0, 1), texel(1, 1), share.x), share.y);
}

// Without the engine's renderer, which would need the rig baked and a graphics device.
Image Frame(const Skeleton& skeleton, const std::vector<Image>& pages, const Rect& view, int cell) {
  Image frame(IVec2(cell), kBackground);
  // Later slots are painted over earlier ones.
  for (size_t slot = 0; slot < skeleton.pose.shown.size(); ++slot) {
    const Attachment* attachment = skeleton.AttachmentOf(slot);
    if (!attachment) continue;
    const auto corners = skeleton.WorldVertices(slot, *attachment);
    const auto& uvs = attachment->uvs;
    const Image& page = pages[attachment->page];
    const glm::mat2 sides(corners[1] - corners[0], corners[2] - corners[0]);
    // An attachment squeezed flat covers nothing, and its matrix has no inverse.
    if (glm::determinant(sides) == 0) continue;
    // Two sides in the world and the same two on the page fix the mapping for the whole
    // attachment. If sides of 2 units match sides of 0.5 in uv, a point 1 unit along lies 0.25
    // further on the page.
    const glm::mat2 toUv = glm::mat2(uvs[1] - uvs[0], uvs[2] - uvs[0]) * glm::inverse(sides);
    for (int i = 0; i < cell * cell; ++i) {
      // Takes the centre of the pixel in the view.
      const Vec2 point = view.Min() + view.Size() * (Vec2(i % cell, i / cell) + 0.5f) / static_cast<float>(cell);
      if (!Encloses(corners, point)) continue;
      const Vec2 uv = uvs[0] + toUv * (point - corners[0]);
      const Vec4 ink = Sample(page, uv * Vec2(page.Size())) * skeleton.SlotAlpha(slot);
      Pixel& pixel = frame.Pixels()[i];
      // The ink is premultiplied, so only what lies below is scaled by the remaining alpha.
      pixel = Pixel::From(Color::From(ink + pixel.ToColor().ToVec4() * (1 - ink.a)));
    }
  }
  return frame;
}

Image Label(const std::string& text, int width) {
  constexpr std::string_view kMarkup = R"(<svg viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" fill="#fff"/>
      <text x="4" y="15" font-family="Andika" font-size="13">?</text></svg>)";
  Drawing label{Element::Parse(fmt::format(kMarkup, width, kLabelHeight), text), text};
  // The text is put in after parsing, so a name with & or < needs no escaping.
  label.root.children.back().children.front().text = text;
  return label.Render(label.ViewBox(), {width, kLabelHeight});
}

Image Strip(Skeleton& skeleton, const RigAnimation& animation, const std::vector<Image>& pages, int frames, int cell) {
  const auto pose = [&](int frame) {
    // A loop's last moment would only repeat its first.
    const float time = animation.timing.length * frame / std::max(animation.timing.loop ? frames : frames - 1, 1);
    // The skeleton still holds the previous moment, perhaps of another animation, so each pose
    // starts from rest.
    skeleton.SetToRest();
    animation.Apply(skeleton.pose, time, false);
    skeleton.UpdateWorld();
    return time;
  };
  // Starting from zero keeps the rig's origin in view. The bounds span every moment shown, so one
  // view serves the whole strip and movement is not hidden by a shifting camera.
  Vec2 min(0), max(0);
  for (int i = 0; i < frames; ++i) {
    pose(i);
    min = glm::min(min, skeleton.Bounds().Min());
    max = glm::max(max, skeleton.Bounds().Max());
  }
  // A square on the longer side, with 2% to spare at either end.
  const Rect view = Rect::Around((min + max) / 2.f, Vec2(std::max(max.x - min.x, max.y - min.y) * 1.04f));

  Image strip({frames * (cell + kGap), cell + kLabelHeight}, {255, 255, 255, 255});
  for (int i = 0; i < frames; ++i) {
    // The call to pose also sets the skeleton that Frame draws on the next line, so these two must
    // keep their order.
    strip.Paste(Label(fmt::format("{} {:.2f} s", animation.name, pose(i)), cell), {i * (cell + kGap), 0});
    strip.Paste(Frame(skeleton, pages, view, cell), {i * (cell + kGap), kLabelHeight});
  }
  return strip;
}

std::pair<const PackagePlan*, SourceFile> FindRig(const std::string& name, const std::vector<PackagePlan>& plans) {
  for (const PackagePlan& plan : plans) {
    for (const SourceFile& file : plan.sources->OfKind("rig.svg")) {
      // A name that is no file is not handed to equivalent, which may throw for a missing path.
      if (file.name == name || (fs::is_regular_file(name) && fs::equivalent(file.path, name))) return {&plan, file};
    }
  }
  throw ContentError(fmt::format("there is no rig \"{}\"", name));
}

}  // namespace

Image Filmstrip(const std::vector<std::string>& wanted, int frames, int cell, const fs::path& content,
                const fs::path& packagedDrawings) {
  const auto plans = ReadPlans(content);
  // "cow@winter" is the rig "cow" in the skin "winter". Without an @ the position is npos, and
  // substr then takes the whole name.
  const size_t at = wanted.at(0).find('@');
  const auto [plan, file] = FindRig(wanted[0].substr(0, at), plans);
  const PackagedDrawings packaged(packagedDrawings);
  const RigLayout layout = RigLayout::Of(ArtLibrary(*plan->sources, packaged).Open(file));
  const auto rig = std::make_shared<Rig>(file.name, layout.document);
  rig->ReadMotions(GatherMotions(*rig, *plan->sources, Expander(*plan->sources, plan->description["params"])));
  Skeleton skeleton(rig);
  if (at != std::string::npos) skeleton.SetSkin(wanted[0].substr(at + 1));

  std::vector<Image> strips;
  for (const RigAnimation& animation : rig->animations) {
    // Rows follow the rig's order, not the order of the names. An unknown name is passed over as
    // long as another one matches.
    if (wanted.size() == 1 || std::count(wanted.begin() + 1, wanted.end(), animation.name) > 0) {
      strips.push_back(Strip(skeleton, animation, layout.pages, frames, cell));
    }
  }
  if (strips.empty()) throw ContentError("there are no such animations");
  const int count = static_cast<int>(strips.size()), step = strips[0].Height();
  Image sheet({strips[0].Width(), count * step});
  // The first animation gets the highest rows, which are the top. The strips share one size, as
  // frames and cell are the same for each.
  for (int i = 0; i < count; ++i) sheet.Paste(strips[i], {0, (count - 1 - i) * step});
  return sheet;
}

}  // namespace bake
