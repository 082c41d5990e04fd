// An engine with the banner views, a canvas to show them on, and a gate that the test passes itself.
#pragma once

#include "engine/core/type.h"
#include "engine/render/image.h"
#include "promotion/module.h"
#include "promotion/names.h"
#include "support/test_server.h"
#include "support/touch_test.h"

namespace Promotion {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::TestServer;

template <class Control>
struct Gate : Control {
  void ShowParentalControl() override { ++shown; }
  int shown = 0;
};

class BannerTest : public testing_support::TouchTest {
 protected:
  BannerTest() { RegisterTypes(TypeRegistry::Instance()); }

  static Bytes Picture() { return Image({60, 30}, {255, 0, 0, 255}).EncodePng(); }

  // Opens a scene whose node "Banners" has this component, with the view of that module as its template.
  void Open(const std::string& module, const std::string& component) {
    Mount({{"view.template", "UiRect: fill\n" + module + R"(.UiBannerView: {_banner: Back, _closeButton: Close}
children:
  - {name: Back, active: false, UiRect: fill, children: [{name: Picture, RawImage: , AspectFitter: , Button: }]}
  - {name: Close, UiRect: {anchor: top-right, at: [-60, -60]}, Button: })"}});
    OpenScene("[{name: Ui, Canvas: }, {name: Banners, " + component + "}]");
  }

  std::filesystem::path Cached(const std::string& name) const { return folder.Path() / "cache/banners" / name; }
};

}  // namespace Promotion
