/*
 * Binds views to mediators through a container and follows one binding from creation to removal. A
 * view publishes signals by name and its mediator subscribes to the same names; OnCreate joins the
 * two and OnRemove parts them. Keeper writes all it hears into one string, which shows order as
 * well as content.
 */
#include "foundation/scene_di/container_exception.h"
#include "foundation/scene_di/view_mediator_binding/view_mediator_container.h"
#include "support/engine_test.h"

namespace SceneDI::ViewMediatorBinding {

namespace {

struct Keeper : MediatorBase, IMediator {
  Keeper() {
    ViewAttribute(view);
    ViewAttribute(second);
    // Two fields ask for the view, but only the first is filled.
    Subscribe("Opened", &Keeper::Hear);
    Subscribe("Closed", &Keeper::Hear);
  }
  void Hear(int n) { heard += std::to_string(n); }
  void AfterViewBinded(View&) override { heard += "<"; }
  void BeforeViewDestroyed() override { heard += ">"; }

  Ref<View> view, second;
  std::string heard;
};

struct Door : ViewOf<Keeper> {
  Door() {
    // The text must equal the name that Keeper subscribes to, since binding fails on a name it
    // cannot find.
    Publish("Opened", opened);
    Publish("Closed", closed);
  }
  Signal<int> opened, closed;
};

struct Wall : ViewOf<Keeper> {};

using ViewMediatorTest = testing_support::EngineTest;

TEST_F(ViewMediatorTest, AMediatorHearsItsViewWhileItIsBound) {
  ViewMediatorContainer container;
  container.RegisterMediator<Door, Keeper>();
  Door door;
  door.OnCreate();
  // Kept apart from the door so that the record can still be read after OnRemove.
  const auto keeper = door.Mediator;
  EXPECT_EQ(keeper->view.Get(), &door);
  EXPECT_FALSE(keeper->second);
  door.opened.Raise(1);
  door.closed.Raise(2);
  door.OnRemove();
  door.opened.Raise(3);
  // Bound, 1, 2, about to go; the 3 raised after removal is not heard.
  EXPECT_EQ(keeper->heard, "<12>");
}

TEST_F(ViewMediatorTest, AMissingMediatorOrEventIsNamed) {
  ViewMediatorContainer container;
  const auto bind = [] { Wall().OnCreate(); };
  EXPECT_THAT(bind, testing::ThrowsMessage<ContainerException>("Can't find mediator for view type Wall"));
  container.RegisterMediator<Wall, Keeper>();
  // Wall publishes nothing, so binding stops at Keeper's first subscription.
  EXPECT_THAT(bind, testing::ThrowsMessage<ContainerException>(R"(Can't find event "Opened" in type "Wall")"));
}

}  // namespace

}  // namespace SceneDI::ViewMediatorBinding
