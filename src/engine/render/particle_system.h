// Throws out short-lived sprites: sparks, confetti, drops, smoke. docs/content/drawing.md explains the fields.
#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  // These also reach the systems below its node. Play starts the emission from its beginning, unless it is running.
  void Play();
  // Ends the emission, and lets the particles live out their time.
  void Stop();
  void Clear();
  void Emit(int count);

  // While it emits or has particles.
  bool IsPlaying() const { return _underWay || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Draw(DrawList& list) override;
  // Around the living particles, however they are turned.
  Rect LocalBounds() const override;

  // Each Vec2 but `area` and `gravity` is a range, from which every particle draws its own number.
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<Color> colors;
  bool playOnEnable = true;
  bool loop = true;
  bool prewarm = false;
  bool emitting = true;  // a tap that can be closed without stopping the system
  bool worldSpace = false;
  float duration = 1;
  float rate = 10;
  int burst = 0;
  int limit = 300;
  Vec2 area{0};
  float direction = 90;
  float spread = 360;
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.3f};
  Vec2 angle{0};
  Vec2 spin{0};
  Vec2 gravity{0};
  float drag = 0;
  Curve sizeOverLife;
  Curve alphaOverLife;
  Ref<Node> trigger;
  Vec2 triggerSize{1};

  // How many particles came, in this frame, into the box of `triggerSize` around `trigger`.
  Signal<int> entered;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age, lifetime, size, angle, spin;
    size_t sprite;
    Color color;
    bool inTrigger;
  };

  void CheckFields(Reader& reader);
  void Start();
  void Advance(float seconds);
  void ReportEntries();
  Random& Generator();
  float Pick(Vec2 range) { return Generator().Range(range.x, range.y); }

  std::vector<Particle> _particles;
  std::optional<Random> _random;
  bool _underWay = false;
  bool _burstDue = false;
  float _time = 0;
  float _owed = 0;  // the fraction of a particle that the rate has built up
};

}  // namespace engine
