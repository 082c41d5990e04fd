// Every button and tool that a child touches, on the screens of the launcher and of every game, at the three sizes that
// the layouts are made for. Each must be at least a tenth of the screen's height across, both in what it shows and in
// what answers to a finger; it must lie wholly on the screen; and it must keep a quarter of that from every other, so
// that a finger which misses it touches nothing else. While a popup is open, nothing outside it answers. The words
// under a settings row's buttons stay on the panel. And around the launcher's booths the fairground shows whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/pointer_trigger.h"
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "launcher/loading/game_loader.h"
#include "launcher/localization/localization.h"
#include "launcher/menu/ferris_wheel.h"
#include "maths/game/levels_pool.h"
#include "play/bots/bot.h"
#include "play/script.h"

namespace app {
namespace {

using namespace engine;

struct Target {
  const Node* node;  // looked at in the frame that found it
  std::string path;
  Rect rect;  // its own, on the screen
  Rect shown;
  Rect answers;
};

bool IsRunning(const Component& component) { return component.IsActiveAndEnabled(); }

bool IsTarget(const Node& node) {
  if (!node.IsActive() || !node.Get<UiRect>()) return false;
  if (const auto control = node.Get<Control>(); control && IsRunning(*control) && control->IsInteractable())
    return true;
  const auto trigger = node.Get<PointerTrigger>();
  return trigger && IsRunning(*trigger);
}

// A rectangle of the interface as the screen shows it, in pixels.
Rect OnScreen(const Node& node, const Rect& local) {
  const auto canvas = node.GetInParents<Canvas>();
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
    const Vec2 point = canvas->WorldToScreen(node.ToWorld(Vec3(corner, 0)));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}

Rect Union(const std::optional<Rect>& a, const Rect& b) {
  return a ? Rect::Between(glm::min(a->Min(), b.Min()), glm::max(a->Max(), b.Max())) : b;
}

// The part of an image's rectangle that its picture covers: a round button's drawing may leave clear corners.
Rect Drawn(const UiImage& image) {
  Rect area = image.GetRect().LocalRect();
  const auto& sprite = image.sprite;
  if (!sprite) return area;
  if (image.preserveAspect) {
    const Vec2 room = area.Size() / sprite->DesignSize();
    area = Rect::Around(area.Center(), sprite->DesignSize() * std::min(room.x, room.y));
  }
  if (sprite->patches.empty() || sprite->layout.border != Sprite::Border()) return area;
  std::optional<Rect> covered;
  const Vec2 size = sprite->layout.rect.Size();
  for (const auto& patch : sprite->patches) {
    const Vec2 from = Vec2(patch.rect.Min()) / size, to = Vec2(patch.rect.Min() + patch.rect.Size()) / size;
    covered = Union(covered, Rect::Between(area.Min() + area.Size() * from, area.Min() + area.Size() * to));
  }
  return *covered;
}

// What the target's own pictures cover; those of a target inside it are that one's.
std::optional<Rect> Shown(const Node& node, const Node& target) {
  if (!node.IsActive() || (&node != &target && IsTarget(node))) return std::nullopt;
  std::optional<Rect> shown;
  if (const auto image = node.Get<UiImage>(); image && IsRunning(*image) && image->color.a > 0.05f) {
    shown = OnScreen(node, Drawn(*image));
  }
  for (const auto& child : node.Children()) {
    if (const auto part = Shown(*child, target)) shown = Union(shown, *part);
  }
  return shown;
}

// Where a finger lands on it, found along the lines through the middle of its rectangle.
std::optional<Rect> Answers(const Node& node) {
  const Rect rect = OnScreen(node, node.Get<UiRect>()->LocalRect());
  const Vec2 centre = rect.Center();
  std::optional<Rect> answers;
  const Rect screen = Rect::Between(Vec2(0), ScreenSize());
  const auto probe = [&](Vec2 point) {
    if (screen.Contains(point) && Reaches(point, node)) answers = Union(answers, Rect::Around(point, Vec2(1)));
  };
  // Half as far again on each side, for children that stick out.
  for (float x = rect.x - rect.width / 2; x <= rect.Max().x + rect.width / 2; ++x) probe({x, centre.y});
  for (float y = rect.y - rect.height / 2; y <= rect.Max().y + rect.height / 2; ++y) probe({centre.x, y});
  return answers;
}

void Collect(const Node& node, std::vector<Target>& targets) {
  if (!node.IsActive()) return;
  if (IsTarget(node)) {
    const auto answers = Answers(node);
    const auto shown = Shown(node, node);
    if (answers) {
      targets.push_back(
          {&node, node.Path(), OnScreen(node, node.Get<UiRect>()->LocalRect()), shown.value_or(Rect()), *answers});
    }
  }
  for (const auto& child : node.Children()) Collect(*child, targets);
}

// The targets that a finger could reach now.
std::vector<Target> Targets() {
  std::vector<Target> targets;
  for (const auto& root : Use<Scenes>().Roots()) Collect(*root, targets);
  // A backdrop that closes a popup when it is touched is no button.
  const Vec2 screen = ScreenSize();
  std::erase_if(targets, [&](const Target& target) {
    return target.answers.width > screen.x / 2 && target.answers.height > screen.y / 2;
  });
  return targets;
}

float Gap(const Rect& a, const Rect& b) {
  const Vec2 apart = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2(0));
  return glm::length(apart);
}

std::string Describe(const Rect& rect) {
  return fmt::format("{:.0f}x{:.0f} at {:.0f},{:.0f}", rect.width, rect.height, rect.x, rect.y);
}

// Everything wrong with the targets of the screen as it stands, over which this popup may be open.
std::vector<std::string> Faults(const Node* popup) {
  const Vec2 screen = ScreenSize();
  const float least = screen.y / 10, apart = least / 4;
  const Rect whole = Rect::Between(Vec2(-1), screen + 1.f);
  const auto targets = Targets();
  std::vector<std::string> faults;
  if (targets.empty()) faults.emplace_back("nothing to touch");
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& target = targets[i];
    const auto fault = [&](std::string what) { faults.push_back(target.path + ": " + what); };
    if (popup && !target.node->IsInside(*popup)) fault("answers outside the popup");
    if (std::min(target.shown.width, target.shown.height) < least) fault("shows " + Describe(target.shown));
    if (std::min(target.answers.width, target.answers.height) < least) fault("answers " + Describe(target.answers));
    if (!whole.Contains(target.rect.Min()) || !whole.Contains(target.rect.Max())) {
      fault("is not wholly on the screen: " + Describe(target.rect));
    }
    for (size_t j = i + 1; j < targets.size(); ++j) {
      const float gap = Gap(target.answers, targets[j].answers);
      if (gap < apart) fault(fmt::format("is {:.0f} px from {}", gap, targets[j].path));
    }
  }
  return faults;
}

std::string SizeName(IVec2 size) { return fmt::format("{}x{}", size.x, size.y); }

class TouchTargetsTest : public testing::TestWithParam<std::tuple<std::string, IVec2>> {
 protected:
  TouchTargetsTest() {
    options.size = std::get<1>(GetParam());
    // With every address set, every link of the settings shows.
    options.settings = {{"site", "https://maker.test"},
                        {"privacy_policy", "https://maker.test/privacy"},
                        {"support_mail", "help@maker.test"},
                        {"sibling_app", "market://details?id=other"}};
    session.emplace(options);
  }

  void Play(std::string_view script) { play::Play(*session, script); }

  // Lets what moves come to rest, then looks.
  void Look(std::string_view screen, const Node* popup = nullptr) {
    session->Wait(1.5f);
    for (const std::string& fault : Faults(popup)) ADD_FAILURE() << screen << ": " << fault;
  }
  // The popup that holds this node, which stands on its panel.
  Ref<Node> PopupWith(std::string_view path) { return Ref(session->WaitForNode(path).Parent()->Parent()); }

  // Opens the gate with this button and looks at it; then holds the shape that its prompt names, and looks at the
  // settings behind it.
  void LookBehindGate(std::string_view button) {
    Play(fmt::format("tap {}\nwait 0.5", button));
    const std::string prompt = session->WaitForNode("Panel/Prompt").Require<Text>().text;
    Look("the gate", PopupWith("Panel/Prompt").Get());
    for (const char* shape : {"circle", "square", "triangle", "star"}) {
      const std::string asked = Tovalinka::Localization::Get(std::string("GATE_HOLD_") + shape);
      if (prompt == WithSeconds(asked)) Play(fmt::format("hold Panel/{} 2.2\nwait 0.6", shape));
    }
    Look("the settings", PopupWith("Panel/Row").Get());
    LabelsInsidePanel(session->WaitForNode("Panel/Row"));
  }

  // What each button of a full row means stays on the panel, clear of its neighbours' words.
  static void LabelsInsidePanel(const Node& row) {
    const Node& panel = *row.Parent();
    const Rect inside = OnScreen(panel, panel.Get<UiRect>()->LocalRect());
    std::vector<Rect> labels;
    for (const Ref<Node>& button : row.Children()) {
      const Ref<Node> label = button->Find("Label");
      if (!button->IsActive() || !label) continue;
      // Less half a pixel each side, so that labels which only meet do not count as overlapping after rounding.
      const Rect drawn = OnScreen(*label, label->Get<UiRect>()->LocalRect());
      const Rect rect = Rect::Between(drawn.Min() + Vec2(0.5f), drawn.Max() - Vec2(0.5f));
      EXPECT_TRUE(inside.Contains(rect.Min()) && inside.Contains(rect.Max()))
          << button->name << " spills off the panel";
      for (const Rect& other : labels) EXPECT_FALSE(other.Overlaps(rect)) << button->name << " overlaps another label";
      labels.push_back(rect);
    }
  }

  // The fairground shows whole: every balloon stays on the screen as it floats, and no booth hides a cabin of the wheel
  // as it comes round, over the turn from one hook to the next.
  void LookAtTheDecoration() {
    const Rect screen = Rect::Between(Vec2(0), ScreenSize());
    const auto onScreen = [](const Renderer& renderer) {
      const Rect world = renderer.Bounds();
      const Camera& camera = *Camera::Main();
      return Rect::Between(Vec2(camera.WorldToScreen(Vec3(world.Min(), 0))),
                           Vec2(camera.WorldToScreen(Vec3(world.Max(), 0))));
    };
    std::set<std::string> faults;
    for (float waited = 0; waited < 5; waited += 0.25f) {
      std::vector<std::pair<std::string, Rect>> booths;
      for (const auto& booth : FindAll<Tovalinka::GameLoader>()) {
        const Node& picture = *booth->GetNode().Find("Loaded");
        booths.emplace_back(booth->GetNode().name, OnScreen(picture, Drawn(picture.Require<UiImage>())));
      }
      for (const auto& sprite : FindAll<SpriteRenderer>()) {
        const Rect rect = onScreen(*sprite);
        const std::string& name = sprite->GetNode().name;
        if (sprite->sprite && sprite->sprite->name.find("balloon") != std::string::npos &&
            !(screen.Contains(rect.Min()) && screen.Contains(rect.Max()))) {
          faults.insert(name + " leaves the screen");
        }
        if (!sprite->Get<Tovalinka::HookTheCabin>()) continue;
        for (const auto& [booth, picture] : booths) {
          if (picture.Overlaps(rect)) faults.insert("the booth " + booth + " hides " + name);
        }
      }
      session->Wait(0.25f);
    }
    for (const std::string& fault : faults) ADD_FAILURE() << "the fairground: " << fault;
  }

  static std::string WithSeconds(std::string text) {
    const auto at = text.find("{n}");
    return at == std::string::npos ? text : text.replace(at, 3, "2");
  }

  play::Options options;
  std::optional<play::Session> session;
};

TEST_P(TouchTargetsTest, AreFingerSized) {
  const std::string& game = std::get<0>(GetParam());
  if (game == "Launcher") {
    Look("the fairground");
    LookAtTheDecoration();
    LookBehindGate("SettingsButton");
    Play("tap Panel/Close\nwait 1\ntap SiblingApp\nwait 0.5");
    Look("the gift's gate", PopupWith("Panel/Prompt").Get());
    return;
  }
  if (game == "Math") {
    // With every difficulty won, the panel of stars can be opened.
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
      Vyx::Arithmetic::DifficultyExtension::ActivateDifficulty(difficulty);
  }
  play::Open(*session, game);
  if (game == "Math") {
    Look("a level");
    Play("tap Tab\nwait 1");
    Look("the difficulties");
    Play("tap Tab\nwait 1");
    LookBehindGate("SettingsButton");
    // Further on, a wand is offered to a child who is stuck.
    Play("tap Panel/Close\nleave");
    Settings().SetInt("BlockPointer", 12);
    Play("open Math");
    session->WaitForNode("Screen/Next");
    Look("a level with the wand");
  } else if (game == "Words" || game == "WordsEng") {
    Look("the menu");
    LookBehindGate("Options");
    Play("tap Panel/Close\nwait 1\ntap Album");
    Look("the album", PopupWith("Spread/Book").Get());
    Play("tap Spread/Close\nwait 1\ntap Play\nwait 3");
    Look("a word");
  } else if (game == "Painting") {
    Look("the menu");
    LookBehindGate("OptionsButton");
    Play("tap Panel/Close\nwait 1\ntap Level1\nwait 4");
    Look("a story");
    Play("leave\nopen Painting\ntap FreePainting\nuntil scene FreePainting");
    Look("free painting");
    Play("solve 1\nuntil log info Image saved to\nwait 1\ntap Thumbnail1\nwait 1");
    Look("a painting in the gallery");
  } else if (game == "Atlas") {
    Look("the map");
    Play("tap Options");
    Look("the settings", PopupWith("Panel/Row").Get());
    Play("tap Panel/Close\ntap Squirrel");
    session->WaitUntil("the animal to take touches", [] {
      const auto food = FindNode("Activities/Column/Food");
      return food && Reaches(ScreenCenterOf(*food), *food);
    });
    Look("a caught animal");
    Play("tap Food\nwait 2");
    Look("a quiz");
    Play("leave\nopen Atlas\ntap Safari\nwait 2");
    Look("the safari");
  }
}

INSTANTIATE_TEST_SUITE_P(, TouchTargetsTest,
                         testing::Combine(testing::Values("Launcher", "Math", "Words", "WordsEng", "Painting", "Atlas"),
                                          testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1600, 720))),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" + SizeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace app
