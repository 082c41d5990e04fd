/*
 * Runs particle systems built from scene text for set times and checks their counts, playing
 * state, bounds and pixels against what plain motion predicts.
 */
#include "engine/render/particle_system.h"
#include "render_test.h"

namespace engine {
namespace {

using Particles = RenderTest;

TEST_F(Particles, ABurstFliesPlaysUntilItsLastParticleIsGoneAndRestartsWithItsNode) {
  Show(R"(
- name: Burst
  position: [100, 100]
  ParticleSystem: {sprites: white, colors: '#f00', loop: false, duration: 0.1, rate: 0, burst: 5, size: 10, speed: 100, direction: 0, spread: 0})");
  auto& system = FindNode("Burst")->Require<ParticleSystem>();
  // Half a second at speed 100 carries the particles from x 100 to 150, where the checks below
  // look.
  Wait(0.5f);
  EXPECT_EQ(system.Count(), 5);
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_EQ(Screen().At(150, 100), kRed);
  EXPECT_NEAR(system.Bounds().Center().x, 150, 2);
  EXPECT_NEAR(system.Bounds().width, 10 * std::sqrt(2.f), 0.01f);  // as a particle turns
  Wait(0.6f);
  EXPECT_FALSE(system.IsPlaying());

  system.GetNode().SetActive(false);
  system.GetNode().SetActive(true);
  Step();
  EXPECT_EQ(system.Count(), 5);
}

TEST_F(Particles, EachDropEntersTheTriggerOnceAndStoppingLetsThemFall) {
  Show(R"(
- {name: Can, position: [0, 10], ParticleSystem: {sprites: white, rate: 10, speed: 0, gravity: [0, -40], worldSpace: true, trigger: Bowl, triggerSize: 4}}
- {name: Bowl})");
  auto& can = FindNode("Can")->Require<ParticleSystem>();
  int drops = 0;
  can.entered.Connect(can, [&](int count) { drops += count; });
  // 1.05 s at rate 10 gives ten drops and the later 0.5 s five more, hence 15. A drop needs about
  // 0.7 s to fall the 10 units to Bowl, so the last ones are still in the air at Stop.
  Wait(1.05f);
  can.emitting = false;
  Wait(1);
  can.emitting = true;
  Wait(0.5f);
  can.Stop();
  EXPECT_TRUE(can.IsPlaying());
  Wait(1.1f);
  EXPECT_EQ(drops, 15);
  EXPECT_FALSE(can.IsPlaying());
}

}  // namespace
}  // namespace engine
