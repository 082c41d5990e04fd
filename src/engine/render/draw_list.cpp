/*
 * Records shapes in clip space, each with its state, its bounds in pixels and a hash of what it
 * draws. The public calls turn sprites, meshes and quads into triangles, and all of them end in
 * Add, which drops what cannot be seen. Quads go through AddPatch, which also marks those that are
 * upright or solid. The current transform, material and clip apply to whatever is added after
 * them. HoldStill later compares the finished list with an earlier one, group by group, and puts
 * groups that barely moved back in their old places.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/hash.h"

namespace engine {
namespace {

constexpr uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
// A smaller quad is filtered even at one texel to a pixel: it then moves smoothly, and parts no batch.
constexpr float kSmallestSharp = 400 * 300;
// Keeps an unfiltered quad that lies exactly between two pixels from choosing now one texel, now the other.
constexpr float kTexelNudge = 1.f / 32;
// A turned sprite's cell smaller than this many pixels across costs more in triangles than its clear parts save.
constexpr float kSmallestTurnedCell = 32;

// The box around points in clip space. One behind the camera may land anywhere.
class Extent {
 public:
  // Dividing by a w of zero or less would give a meaningless or mirrored pixel, so such a point is
  // only noted.
  void Add(const DrawList& list, Vec4 position) {
    if (!(position.w > 0)) {
      _behind = true;
      return;
    }
    const Vec2 pixel = list.ToPixels(position);
    _min = glm::min(_min, pixel);
    _max = glm::max(_max, pixel);
  }

  // With no point in front of the camera the box is empty. With some in front and some behind, the
  // shape may reach anywhere, so the whole viewport is taken. The limit keeps huge values within
  // what whole pixels can hold.
  Rect Box(const DrawList& list) const {
    if (!(_min.x <= _max.x && _min.y <= _max.y)) return {};
    return _behind ? list.Viewport().ToRect() : Rect::Between(glm::max(_min, -kFar), glm::min(_max, kFar));
  }

 private:
  static constexpr float kFar = 1e6f;

  Vec2 _min{std::numeric_limits<float>::max()};
  Vec2 _max{std::numeric_limits<float>::lowest()};
  bool _behind = false;
};

// Compares the mesh with the quad that its own bounds would give, so a quad with another order of
// corners or other uvs does not count.
bool IsPlainQuad(const Mesh& mesh) {
  if (mesh.vertices.size() != 4 || !mesh.colors.empty()) return false;
  const Mesh quad = Mesh::Quad(mesh.Bounds());
  return mesh.vertices == quad.vertices && mesh.uvs == quad.uvs && mesh.triangles == quad.triangles;
}

// The part of `whole` between two fractions of it.
Rect PartOf(const Rect& whole, Vec2 from, Vec2 to) {
  return Rect::Between(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

}  // namespace

DrawList::DrawList(const Mat4& worldToClip, const PixelRect& viewport)
    : _worldToClip(worldToClip), _localToClip(worldToClip), _viewport(viewport) {
  // The clip starts as the whole viewport, and the standard material fills in the rest of the
  // state.
  _state.clip = viewport;
  SetMaterial(nullptr);
}

DrawList DrawList::InPixels(IVec2 size) {
  // Maps 0 to size onto -1 to 1: in a width of 200, pixel 50 lands at -0.5, which ToPixels turns
  // back into 50.
  const Vec2 scale = 2.f / Vec2(size);
  return {glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), {scale, 0}), PixelRect::Of(size)};
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  _localToClip = _worldToClip * localToWorld;
  // Each call starts a new group, even with the same matrix. HoldStill keeps or moves the shapes
  // of a group together.
  ++_group;
}

void DrawList::SetMaterial(const Material* material) {
  static const Material standard;
  if (!material) material = &standard;
  _state.material = material;
  _state.materialHash = material->Hash();
  _state.texture = material->GetTexture().get();
  _state.blend = material->GetBlend();
  _materialColor = material->GetColor();
  // Plain means that the material brings neither shader code nor a texture of its own. Only then
  // may quads be sharpened or taken as opaque, and sprites be cut into patches.
  _plain = material->shader->fragment.empty() && !_state.texture;
}

void DrawList::PushClip(const Rect& area) {
  // A nested clip can only narrow the one around it. A turned area clips to the upright box around
  // it.
  _outerClips.push_back(_state.clip);
  _state.clip = _state.clip.Within(PixelRect::Nearest(Project(area)));
}

void DrawList::PopClip() {
  // Needs a matching PushClip, as there is no check for an empty stack.
  _state.clip = _outerClips.back();
  _outerClips.pop_back();
}

Vec2 DrawList::ToPixels(Vec4 position) const {
  return Vec2(_viewport.Min()) + (Vec2(position) / position.w + 1.f) * 0.5f * Vec2(_viewport.Size());
}

Rect DrawList::Project(const Rect& area) const {
  Extent extent;
  for (const Vec3 corner : CornersOf(area)) extent.Add(*this, _localToClip * Vec4(corner, 1));
  return extent.Box(*this);
}

bool DrawList::IsInSight(const Rect& area) const { return Project(area).Overlaps(_state.clip.ToRect()); }

// The longer of the two local axes, measured in pixels at the local origin. It is 0 when that
// origin is not in front of the camera.
float DrawList::PixelsPerUnit() const {
  const Vec2 half = Vec2(_viewport.Size()) / 2.f;
  const float longest = std::max(glm::length(Vec2(_localToClip[0]) * half), glm::length(Vec2(_localToClip[1]) * half));
  return _localToClip[3].w > 0 ? longest / _localToClip[3].w : 0;
}

bool DrawList::IsUpright() const {
  const Mat4& m = _localToClip;
  // All of these are zero when x and y neither turn nor change depth. The limit is relative to the
  // x scale, so tiny transforms are judged like large ones. Mirrored shapes pass, but one squeezed
  // to no width does not.
  const float slant =
      std::abs(m[0].y) + std::abs(m[1].x) + std::abs(m[0].z) + std::abs(m[1].z) + std::abs(m[0].w) + std::abs(m[1].w);
  return slant < 1e-6f * std::abs(m[0].x) && std::abs(m[3].z) < m[3].w;
}

bool DrawList::IsSharp(const Texture* texture, const Rect& area, const Rect& uv) const {
  if (!texture || !_plain || !IsUpright()) return false;
  const Vec2 texels = glm::abs(uv.Size()) * Vec2(texture->Size());
  // Sharp needs one texel to a pixel, to within 0.02 pixels over the whole quad, besides the least
  // size. Being upright is checked first, as the projected box is the quad's true size only then.
  return texels.x * texels.y >= kSmallestSharp && glm::length(Project(area).Size() - texels) < 0.02f;
}

// Gives null when nothing was added. Otherwise the pointer is good only until the next shape is
// added, which may move the list.
DrawList::Shape* DrawList::Add(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const uint16_t> triangles, Color tint, bool sharp) {
  tint = tint * _materialColor;
  // A clear tint draws nothing, except with Replace, which overwrites what is beneath.
  if (triangles.empty() || (tint.a <= 0 && _state.blend != Blend::Replace)) return nullptr;

  const size_t firstPoint = _points.size();
  Extent extent;
  for (const Vertex& vertex : vertices) {
    const Vec4 position = _localToClip * Vec4(vertex.position, 1);
    _points.push_back({position, vertex.uv, Pixel::From(vertex.color * tint).Premultiplied()});
    extent.Add(*this, position);
  }
  // The extra pixel on each side takes in edges that rounding would leave out.
  const PixelRect bounds = PixelRect::Nearest(extent.Box(*this)).Grown(1).Within(_state.clip);
  if (bounds.IsEmpty()) {
    // Takes back the points of a shape out of sight, so that the points of the shapes that stay
    // follow one another without gaps. HoldGroup relies on that.
    _points.resize(firstPoint);
    return nullptr;
  }

  Shape& shape = _shapes.emplace_back(Shape{.state = _state,
                                            .firstPoint = static_cast<uint32_t>(firstPoint),
                                            .pointCount = static_cast<uint32_t>(vertices.size()),
                                            .firstIndex = static_cast<uint32_t>(_indices.size()),
                                            .indexCount = static_cast<uint32_t>(triangles.size()),
                                            .bounds = bounds,
                                            .group = _group});
  _indices.insert(_indices.end(), triangles.begin(), triangles.end());
  // A texture set by the material wins over the one passed in.
  if (!shape.state.texture) shape.state.texture = texture;
  shape.state.sharp = sharp;
  shape.hash = HashOf(shape);
  return &shape;
}

uint64_t DrawList::HashOf(const Shape& shape) const {
  const State& state = shape.state;
  uint64_t hash =
      Mix(Mix(state.materialHash, static_cast<int>(state.blend)), state.texture ? state.texture->Revision() : 0);
  // The clip and viewport count too, so the same points seen through another clip hash
  // differently.
  hash = MixBytes(MixBytes(hash, state.clip), _viewport);
  return MixBytes(MixBytes(hash, PointsOf(shape)), IndicesOf(shape));
}

void DrawList::AddPatch(const Texture* texture, const Rect& area, const Rect& uv, Color tint, bool sharp, bool opaque) {
  const auto corners = CornersOf(area);
  const auto uvs = CornersOf(uv);
  // A sharp quad has a texture, as IsSharp refuses null. In a texture 512 texels wide the nudge is
  // 1/16384 of the uv range.
  const Vec2 nudge = sharp ? kTexelNudge / Vec2(texture->Size()) : Vec2(0);
  std::array<Vertex, 4> vertices;
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {corners[i], Vec2(uvs[i]) + nudge};

  Shape* shape = Add(texture, vertices, kQuad, tint, sharp);
  if (!shape || !IsUpright()) return;
  shape->upright = true;
  // At full alpha, blending gives the same pixels as replacing. One corner is enough to tell, as
  // all four have the same colour.
  if ((opaque || !texture) && _plain && _state.blend == Blend::Normal && PointsOf(*shape)[0].color.a == 255) {
    shape->state.blend = Blend::Replace;
  }
  if (shape->state.blend == Blend::Replace) {
    const Rect box = Project(area);
    // Drawn in by a tenth of a pixel, so that a barely covered edge does not count as solid: a
    // left edge at 10.45 becomes 10.55 and rounds to 11.
    shape->solid = PixelRect::Nearest(Rect::Between(box.Min() + 0.1f, box.Max() - 0.1f)).Within(_state.clip);
  }
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const uint16_t> triangles, Color tint) {
  Add(texture, vertices, triangles, tint);
}

void DrawList::AddMesh(const Texture* texture, const Mesh& mesh, Color tint) {
  if (!mesh.IsValid()) throw std::logic_error("The mesh's lists do not agree");
  // As a patch it can be cut down to the tiles that changed.
  if (IsPlainQuad(mesh)) return AddPatch(texture, mesh.Bounds(), {0, 0, 1, 1}, tint, false, false);
  std::vector<Vertex> vertices(mesh.vertices.size());
  // Lists that the mesh leaves empty keep the vertex's default uv or colour.
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = mesh.vertices[i];
    if (!mesh.uvs.empty()) vertices[i].uv = mesh.uvs[i];
    if (!mesh.colors.empty()) vertices[i].color = mesh.colors[i];
  }
  Add(texture, vertices, mesh.triangles, tint);
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color tint) {
  AddPatch(texture, area, uv, tint, IsSharp(texture, area, uv), false);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color tint) {
  const Texture* texture = sprite.texture.get();
  const Rect uv = sprite.Uv();
  // Patches leave out the clear parts, which is right only if those would draw nothing. With
  // Replace they would overwrite, and a material's own shader might colour them.
  if (sprite.patches.empty() || !_plain || _state.blend == Blend::Replace) return AddQuad(texture, area, uv, tint);
  if (!IsInSight(area)) return;
  if (!IsUpright()) return AddTurned(sprite, area, tint);
  // Judged for the whole sprite and handed to every patch: a patch alone could fall below the
  // least size, and would then be filtered unlike its neighbours.
  const bool sharp = IsSharp(texture, area, uv);
  const Vec2 size = sprite.layout.rect.Size();
  for (const auto& [rect, opaque] : sprite.patches) {
    // The same fractions cut both the area and the uv: in a sprite 256 wide, a patch from 64 to
    // 128 takes 0.25 to 0.5 of each.
    const Vec2 from = Vec2(rect.Min()) / size;
    const Vec2 to = Vec2(rect.Min() + rect.Size()) / size;
    AddPatch(texture, PartOf(area, from, to), PartOf(uv, from, to), tint, sharp, opaque);
  }
}

// Turned patches would not meet exactly, and would show sparks along their seams. So their cells make one mesh, in
// which neighbours share their corners. Cells that come out small on screen are joined, as each costs two triangles.
void DrawList::AddTurned(const Sprite& sprite, const Rect& area, Color tint) {
  const IVec2 size = sprite.layout.rect.Size();
  const float pixels = PixelsPerUnit() * std::abs(area.width) / static_cast<float>(size.x);
  // Doubled until a cell is large enough on screen or spans the sprite. At half a screen pixel to
  // a sprite pixel, a cell of 16 would grow to 64.
  int cell = Sprite::kPatchCell;
  while (static_cast<float>(cell) * pixels < kSmallestTurnedCell && cell < std::max(size.x, size.y)) cell *= 2;
  // Rounded up: with cells of 64, a sprite 100 wide has two columns, the second only partly
  // filled.
  const IVec2 cells = (size + cell - 1) / cell;
  std::vector<bool> covered(static_cast<size_t>(cells.x * cells.y));
  for (const auto& [rect, opaque] : sprite.patches) {
    // A joined cell is drawn if any patch touches it, so nothing visible is lost.
    for (int y = rect.y / cell; y * cell < rect.y + rect.height; ++y) {
      for (int x = rect.x / cell; x * cell < rect.x + rect.width; ++x) covered[y * cells.x + x] = true;
    }
  }

  const Rect uv = sprite.Uv();
  std::vector<Vertex> vertices;
  std::vector<int> corners((cells.x + 1) * (cells.y + 1), -1);
  // Makes a corner at its first use and afterwards gives the same index, so cells that meet share
  // one vertex. The last row and column are held to the sprite's edge.
  const auto corner = [&](int x, int y) {
    int& index = corners[y * (cells.x + 1) + x];
    if (index < 0) {
      index = static_cast<int>(vertices.size());
      const Vec2 at = Vec2(glm::min(IVec2(x, y) * cell, size)) / Vec2(size);
      vertices.push_back({Vec3(area.Min() + area.Size() * at, 0), uv.Min() + uv.Size() * at});
    }
    return static_cast<uint16_t>(index);
  };
  std::vector<uint16_t> triangles;
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      if (!covered[y * cells.x + x]) continue;
      const uint16_t a = corner(x, y), b = corner(x + 1, y), c = corner(x + 1, y + 1), d = corner(x, y + 1);
      triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
  }
  Add(sprite.texture.get(), vertices, triangles, tint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, float unitsPerDesignPixel, Color tint) {
  if (area.width == 0 || area.height == 0) return;
  const Vec2 low(sprite.layout.border.left, sprite.layout.border.bottom);
  const Vec2 high(sprite.layout.border.right, sprite.layout.border.top);
  // The fraction of the area that one design pixel of the border takes.
  const Vec2 share = glm::min(unitsPerDesignPixel / glm::abs(area.Size()), 1.f / glm::max(low + high, 1e-3f));
  // The borders shrink when the area cannot hold them: two of 20 in a width of 30, at one unit per
  // design pixel, get a share of 1/40, and both inner cuts fall at 0.5. The uv cuts stay where
  // they are, so the border's picture is squeezed and not cropped.
  const Vec2 cuts[] = {Vec2(0), low * share, 1.f - high * share, Vec2(1)};
  const Vec2 uvCuts[] = {Vec2(0), low / sprite.DesignSize(), 1.f - high / sprite.DesignSize(), Vec2(1)};

  const Rect uv = sprite.Uv();
  std::vector<Vertex> vertices;
  std::vector<uint16_t> triangles;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      vertices.push_back({Vec3(area.Min() + area.Size() * Vec2(cuts[x].x, cuts[y].y), 0),
                          uv.Min() + uv.Size() * Vec2(uvCuts[x].x, uvCuts[y].y)});
      if (x == 3 || y == 3) continue;
      // The points form rows of four, so from a cell's first point, 1 is the next along, 4 the one
      // in the next row and 5 the one across.
      for (const int step : {0, 1, 5, 0, 5, 4}) triangles.push_back(static_cast<uint16_t>(y * 4 + x + step));
    }
  }
  Add(sprite.texture.get(), vertices, triangles, tint);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Color tint) {
  constexpr float kMostTiles = 1000;
  if (tileSize.x <= 0 || tileSize.y <= 0) return;
  // Past the limit, tiles grow to fill the area. For tiles of 100 in a width of 250 the count is
  // 2.5: the third tile shows half its picture, from 0.8 to 1 of the width.
  const Vec2 count = glm::min(glm::abs(area.Size()) / tileSize, kMostTiles);
  const Rect uv = sprite.Uv();
  for (Vec2 tile(0); tile.y < count.y; ++tile.y) {
    for (tile.x = 0; tile.x < count.x; ++tile.x) {
      const Vec2 shown = glm::min(count - tile, 1.f);
      const Rect place = PartOf(area, tile / count, (tile + shown) / count);
      // A cut tile is drawn as a quad, since the patches describe only the whole sprite.
      shown == Vec2(1) ? AddSprite(sprite, place, tint)
                       : AddQuad(sprite.texture.get(), place, PartOf(uv, Vec2(0), shown), tint);
    }
  }
}

size_t DrawList::GroupEnd(size_t first) const {
  size_t end = first + 1;
  while (end < _shapes.size() && _shapes[end].group == _shapes[first].group) ++end;
  return end;
}

float DrawList::DistanceFrom(const Shape& shape, const DrawList& drawn, const Shape& before) const {
  // The answer -1 means that the two cannot be compared: another state or number of points, or a
  // point not in front of the camera.
  if (!(shape.state == before.state) || shape.pointCount != before.pointCount) return -1;
  const auto points = PointsOf(shape);
  const auto old = drawn.PointsOf(before);
  float farthest = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec4 at = points[i].position, was = old[i].position;
    if (!(at.w > 0 && was.w > 0)) return -1;
    farthest = std::max(farthest, glm::distance(ToPixels(at), ToPixels(was)));
  }
  return farthest;
}

// The length of the average move, in pixels, over the shapes that changed. Opposite moves cancel
// out, so a shape growing evenly around its middle has not travelled. The point counts must agree,
// which HoldGroup checks first.
float DrawList::TravelOf(const DrawList& drawn, size_t first, size_t end) const {
  Vec2 moved(0);
  size_t count = 0;
  for (size_t i = first; i < end; ++i) {
    if (_shapes[i].hash == drawn._shapes[i].hash) continue;
    const auto points = PointsOf(_shapes[i]);
    const auto old = drawn.PointsOf(drawn._shapes[i]);
    for (size_t n = 0; n < points.size(); ++n) moved += ToPixels(points[n].position) - ToPixels(old[n].position);
    count += points.size();
  }
  return count > 0 ? glm::length(moved) / static_cast<float>(count) : 0;
}

// Gives the farthest travel of the groups that were not held, or 0 when the viewports differ.
float DrawList::HoldStill(const DrawList& drawn, float within) {
  if (drawn._viewport != _viewport) return 0;
  float farthest = 0;
  for (size_t first = 0, end = 0; first < _shapes.size(); first = end) {
    end = GroupEnd(first);
    if (end > drawn._shapes.size()) break;
    // Groups are matched by their place in the list, and must begin and end at the same shapes in
    // both. One shape more or fewer leaves the groups after it unmatched.
    const bool begins = first == 0 || drawn._shapes[first - 1].group != drawn._shapes[first].group;
    if (begins && drawn.GroupEnd(first) == end) farthest = std::max(farthest, HoldGroup(drawn, first, end, within));
  }
  return farthest;
}

float DrawList::HoldGroup(const DrawList& drawn, size_t first, size_t end, float within) {
  float farthest = 0;
  for (size_t i = first; i < end; ++i) {
    if (_shapes[i].hash == drawn._shapes[i].hash) continue;
    const float distance = DistanceFrom(_shapes[i], drawn, drawn._shapes[i]);
    if (distance < 0) return 0;
    farthest = std::max(farthest, distance);
  }
  // Something other than the position changed, so there is no move to undo.
  if (farthest == 0) return 0;
  if (farthest >= within) return TravelOf(drawn, first, end);
  // A group's points follow one another, in both lists.
  const size_t from = _shapes[first].firstPoint, to = _shapes[end - 1].firstPoint + _shapes[end - 1].pointCount;
  const size_t was = drawn._shapes[first].firstPoint;
  std::vector<Vec4> positions;
  for (size_t n = from; n < to; ++n) {
    // Puts the old position in and keeps the new one, in case the group has to be restored.
    positions.push_back(std::exchange(_points[n].position, drawn._points[was + n - from].position));
  }
  // In their old places, the shapes hash as they did only if nothing else about them changed: their colours, their
  // textures' pixels, their triangles.
  const auto same = [&](size_t i) { return HashOf(_shapes[i]) == drawn._shapes[i].hash; };
  if (!std::ranges::all_of(std::views::iota(first, end), same)) {
    // One shape that differs restores the whole group, so its parts never drift against each
    // other.
    for (size_t n = from; n < to; ++n) _points[n].position = positions[n - from];
    return TravelOf(drawn, first, end);
  }
  for (size_t i = first; i < end; ++i) {
    const Shape& before = drawn._shapes[i];
    Shape& shape = _shapes[i];
    // These were worked out from the new positions, and must again agree with the old ones.
    shape.bounds = before.bounds;
    shape.solid = before.solid;
    shape.upright = before.upright;
    shape.hash = before.hash;
  }
  return 0;
}

uint64_t DrawList::Signature() const {
  uint64_t hash = background ? MixBytes(MixBytes(0, _viewport), *background) : 0;
  // Built from the stored hashes, so a group held still adds just what it added in the earlier
  // list.
  for (const Shape& shape : _shapes) hash = Mix(hash, shape.hash);
  return hash;
}

}  // namespace engine
