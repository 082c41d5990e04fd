// Takes the pictures of a story's comics pages. Each page is a little set with the painted characters posed in it.
#pragma once

#include "engine/render/camera.h"
#include "painting/screens/comics_ui.h"

namespace Tintwork {

struct ComicsPage {
  static void Describe(Type<ComicsPage>& type);

  Ref<engine::Camera> Camera;
  Ref<Node> Root;  // active only while its picture is taken
  Ref<ComicPageView> View;
};

namespace ComicsSequencer {

inline constexpr int ComicsHeight = 512;

Task<> PlayAnimation(std::vector<ComicsPage> pages);

}  // namespace ComicsSequencer

}  // namespace Tintwork
