#include "painting/screens/comics_sequencer.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "painting/story_engine/story_utility.h"

namespace Tintwork {

void ComicsPage::Describe(Type<ComicsPage>& type) {
  type.Field("Camera", &ComicsPage::Camera).Field("Root", &ComicsPage::Root).Field("View", &ComicsPage::View);
}

// One page at a time, so that they can share a set, and no frame has to draw them all.
Task<> ComicsSequencer::PlayAnimation(std::vector<ComicsPage> pages) {
  for (const ComicsPage& page : pages) {
    page.Root->SetActive(true);
    co_await Frames(2);  // for the characters to start, and then to take their pose
    const IVec2 size = page.View->PhotoSize(ComicsHeight);
    page.View->SetPhoto(StoryUtility::MakeScreenShot(*page.Camera, size.x, size.y));
    page.Root->SetActive(false);
  }
}

}  // namespace Tintwork
