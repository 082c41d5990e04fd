// Packs pictures into atlas pages, never rotated.
#pragma once

#include <span>

#include "engine/render/image.h"

namespace bake {

struct PackOptions {
  int pageSize = 2048;      // a picture that is larger gets a page of its own size
  int padding = 2;          // around each picture, so twice that between two
  bool extrude = true;      // repeat each picture's edge into its padding, so that tiles and slices show no seams
  bool wholePages = false;  // keep pages square and of full size, instead of cropping them to what they hold
};

struct Packing {
  struct Place {
    int page = 0;
    engine::PixelRect rect;
  };

  std::vector<engine::Image> pages;  // for Texture::Bake
  std::vector<Place> places;         // in the order of the pictures
};

Packing Pack(std::span<const engine::Image> pictures, const PackOptions& options = {});

}  // namespace bake
