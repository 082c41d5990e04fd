/*
 * Places pictures from the tallest to the lowest, each on the first page with room for it, and
 * then pastes their pixels. The pixels have to wait, because a cropped page gets its size from all
 * that it holds. Sizes include the padding while placing; the resulting places are those of the
 * pictures alone.
 */
#include "bake/art/page_packer.h"

#include <numeric>

namespace bake {
using engine::Image;
using engine::IVec2;
namespace {

// A page that fills from the bottom up, and remembers only how high each column stands.
class Skyline {
 public:
  explicit Skyline(IVec2 size) : _heights(size.x), _limit(size.y) {}

  // Takes the lowest place that is free.
  std::optional<IVec2> Take(IVec2 size) {
    IVec2 best(0, _limit);
    for (int x = 0; x + size.x <= std::ssize(_heights); ++x) {
      // A column level with its left neighbour offers nothing lower than a start one step further
      // left, so it is skipped.
      if (x > 0 && _heights[x] == _heights[x - 1]) continue;
      const int y = *std::max_element(_heights.begin() + x, _heights.begin() + x + size.x);
      if (y < best.y) best = {x, y};
    }
    if (best.y + size.y > _limit) return std::nullopt;
    // Heights of 5 5 2 2 take a picture of 2 by 3 at (2, 2), and become 5 5 5 5. Gaps beneath a
    // picture are not filled later.
    std::fill_n(_heights.begin() + best.x, size.x, best.y + size.y);
    used = glm::max(used, best + size);
    return best;
  }

  IVec2 used{0};

 private:
  std::vector<int> _heights;
  int _limit;
};

}  // namespace

Packing Pack(std::span<const Image> pictures, const PackOptions& options) {
  const auto padded = [&](size_t i) { return glm::max(pictures[i].Size() + 2 * options.padding, 1); };
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return padded(i).y; });

  // A small set gets a narrow page, which wastes less than one long row would.
  double area = 0;
  int widest = 0;
  for (const size_t i : order) {
    area += static_cast<double>(padded(i).x) * padded(i).y;
    widest = std::max(widest, padded(i).x);
  }
  // Four padded pictures of 100 by 100 cover 40000 pixels, whose root is 200, which makes this
  // 250.
  const int snug = std::max(widest, static_cast<int>(std::sqrt(area) * 1.25));
  const IVec2 pageSize(options.wholePages ? options.pageSize : std::min(snug, options.pageSize), options.pageSize);

  Packing packing{.places = std::vector<Packing::Place>(pictures.size())};
  std::vector<Skyline> skylines;
  for (const size_t i : order) {
    for (size_t page = 0;; ++page) {
      // A fresh page is at least as large as the picture, so the loop ends here at the latest.
      if (page == skylines.size()) skylines.emplace_back(glm::max(pageSize, padded(i)));
      if (const auto at = skylines[page].Take(padded(i))) {
        const IVec2 corner = *at + options.padding;
        packing.places[i] = {static_cast<int>(page), {corner.x, corner.y, pictures[i].Width(), pictures[i].Height()}};
        break;
      }
    }
  }

  for (const Skyline& skyline : skylines) {
    const int side = std::max({options.pageSize, skyline.used.x, skyline.used.y});
    packing.pages.emplace_back(options.wholePages ? IVec2(side) : skyline.used);
  }
  for (const size_t i : order) {
    const auto& [page, rect] = packing.places[i];
    packing.pages[page].Paste(pictures[i], rect.Min());
    if (options.extrude && !rect.IsEmpty()) packing.pages[page].Extrude(rect, options.padding);
  }
  return packing;
}

}  // namespace bake
