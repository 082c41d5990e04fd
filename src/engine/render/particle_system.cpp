/*
 * Simulates and draws particles. Each late update, Advance ages and moves the living particles,
 * removes the expired ones and emits new ones, then ReportEntries counts those that came into the
 * trigger box. Start resets the emission clock, and _underWay says whether that clock runs;
 * particles already out go on moving without it. With worldSpace set, positions, velocities and
 * sizes are stored in world units, otherwise in the node's own, so the methods that read a
 * particle's place convert accordingly.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// A curve without keys counts as a constant 1, so size and alpha stay as they were emitted.
float FactorAt(const Curve& curve, float time) { return curve.keys.empty() ? 1 : curve.Evaluate(time); }

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Base<Renderer>()
      .Field("sprites", &Self::sprites)
      .Field("colors", &Self::colors)
      .Field("playOnEnable", &Self::playOnEnable)
      .Field("loop", &Self::loop)
      .Field("prewarm", &Self::prewarm)
      .Field("emitting", &Self::emitting)
      .Field("worldSpace", &Self::worldSpace)
      .Field("duration", &Self::duration)
      .Field("rate", &Self::rate)
      .Field("burst", &Self::burst)
      .Field("limit", &Self::limit)
      .Field("area", &Self::area)
      .Field("direction", &Self::direction)
      .Field("spread", &Self::spread)
      .Field("lifetime", &Self::lifetime)
      .Field("speed", &Self::speed)
      .Field("size", &Self::size)
      .Field("angle", &Self::angle)
      .Field("spin", &Self::spin)
      .Field("gravity", &Self::gravity)
      .Field("drag", &Self::drag)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("alphaOverLife", &Self::alphaOverLife)
      .Field("trigger", &Self::trigger)
      .Field("triggerSize", &Self::triggerSize)
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("Clear", &Self::Clear)
      .Method("Emit", &Self::Emit)
      .Check(&Self::CheckFields);
}

// Advance subtracts the duration to begin the next cycle, so with 0 every step would end one.
void ParticleSystem::CheckFields(Reader&) {
  if (sprites.empty()) throw ContentError("a particle system needs sprites");
  if (duration <= 0) throw ContentError("a particle system's duration must be above 0");
}

// Its own, so that decoration does not change what the game draws from the shared one.
Random& ParticleSystem::Generator() { return _random ? *_random : _random.emplace(Use<Random>()()); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Start();
}

// Clearing _underWay matters as much as dropping the particles: Start returns early while it is
// set, so the next enabling could not begin a new emission.
void ParticleSystem::OnDisable() {
  _underWay = false;
  _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
  Advance(DeltaTime());
  ReportEntries();
}

void ParticleSystem::Play() {
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->_underWay = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

// Does nothing while the emission runs or the system is inactive. After a Stop it begins a new
// cycle, and the particles still in flight stay.
void ParticleSystem::Start() {
  if (_underWay || !IsActiveAndEnabled()) return;
  _underWay = true;
  _time = 0;
  _owed = 0;
  _burstDue = true;
  if (!prewarm || !loop) return;
  constexpr float kStep = 1.f / 20;
  // Runs the longest lifetime in advance, so that a looping system appears already filled: with
  // lifetimes up to 2 seconds, that is 40 steps of 1/20 second.
  for (int steps = static_cast<int>(lifetime.y / kStep); steps > 0; --steps) Advance(kStep);
}

// Works whether or not the emission is under way. The limit cuts the count: with 295 of 300 alive,
// a request for 10 gives 5, and at the limit the count is 0 or less and nothing is added.
void ParticleSystem::Emit(int count) {
  const Node& node = GetNode();
  for (count = std::min(count, limit - Count()); count > 0; --count) {
    const float heading = glm::radians(direction + Pick({-spread / 2, spread / 2}));
    // The fields left out, age and inTrigger, start at 0 and false. The lifetime is kept above 0
    // because age is divided by it. The sprite is a raw random number, reduced to an index only in
    // Draw, so the list of sprites may change while particles live; the color is fixed here.
    Particle particle{.position = {Pick({-area.x / 2, area.x / 2}), Pick({-area.y / 2, area.y / 2}), 0},
                      .velocity = Vec2(std::cos(heading), std::sin(heading)) * Pick(speed),
                      .lifetime = std::max(Pick(lifetime), 1e-3f),
                      .size = Pick(size),
                      .angle = Pick(angle),
                      .spin = Pick(spin),
                      .sprite = Generator()(),
                      .color = colors.empty() ? Color() : colors[Generator()() % colors.size()]};
    if (worldSpace) {
      particle.position = node.ToWorld(particle.position);
      // The 0 as fourth component leaves out the node's translation, which must not add to a
      // velocity.
      particle.velocity = Vec2(node.WorldMatrix() * Vec4(particle.velocity, 0, 0));
      particle.size *= std::abs(node.Scale().y);
    }
    _particles.push_back(particle);
  }
}

void ParticleSystem::Advance(float seconds) {
  // Gravity is given along the world's axes. For particles in node space the node's rotation is
  // undone: under a node turned 90 degrees counterclockwise, (0, -1) becomes (-1, 0).
  const Vec2 pull = worldSpace ? gravity : Vec2(glm::inverse(GetNode().Rotation()) * Vec3(gravity, 0));
  // Exponential decay makes drag independent of the frame rate: two steps of 0.05 seconds slow a
  // particle as much as one of 0.1.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + pull * seconds;
    particle.position += Vec3(particle.velocity * seconds, 0);
    particle.angle += particle.spin * seconds;
  }
  // Comes before the emission, so that expired particles make room under the limit.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_underWay) return;
  // Carries the fraction over: at a rate of 10, a step of 0.25 seconds owes 2.5, emits 2 and keeps
  // 0.5, and the next emits 3. Without looping, only the time left in the duration counts.
  _owed += rate * (loop ? seconds : std::min(seconds, duration - _time));
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  const int bursting = std::exchange(_burstDue, false) ? burst : 0;
  // While emitting is false, what is due and the burst are dropped rather than saved up, so
  // turning it on again releases no backlog.
  if (emitting) Emit(due + bursting);
  _time += seconds;
  if (_time < duration) return;
  _time -= duration;
  // A loop goes on, with its next burst due in the following step; otherwise the emission ends
  // here.
  _underWay = _burstDue = loop;
}

void ParticleSystem::ReportEntries() {
  if (!trigger) return;
  const Rect box = Rect::Around(Vec2(0), triggerSize);
  int count = 0;
  for (Particle& particle : _particles) {
    const Vec3 position = worldSpace ? particle.position : GetNode().ToWorld(particle.position);
    const bool inside = box.Contains(Vec2(trigger->ToLocal(position)));
    // Counts only the change from outside to inside. A particle emitted inside the box counts too,
    // since it starts as outside.
    if (!std::exchange(particle.inTrigger, inside) && inside) ++count;
  }
  // Raised after the loop, because a handler may call Clear or Emit, which change the particles
  // being walked through.
  if (count > 0) entered.Raise(count);
}

void ParticleSystem::Draw(DrawList& list) {
  if (sprites.empty()) return;
  const Mat4 space = worldSpace ? Mat4(1) : GetNode().WorldMatrix();
  for (const Particle& particle : _particles) {
    const auto& sprite = sprites[particle.sprite % sprites.size()];
    if (!sprite) continue;
    const float time = particle.age / particle.lifetime;
    const Vec2 own = sprite->Size();
    // The sprite's longer side gets the particle's size: a 2 by 1 sprite at size 0.3 is scaled by
    // 0.15 and shown 0.3 by 0.15.
    const float scale = particle.size * FactorAt(sizeOverLife, time) / std::max(own.x, own.y);
    const Mat4 placed = glm::rotate(glm::translate(space, particle.position), glm::radians(particle.angle), {0, 0, 1});
    list.SetTransform(glm::scale(placed, Vec3(scale)));
    list.AddQuad(sprite->texture.get(), sprite->Bounds(), sprite->Uv(),
                 particle.color.WithAlpha(particle.color.a * FactorAt(alphaOverLife, time)));
  }
}

Rect ParticleSystem::LocalBounds() const {
  if (_particles.empty()) return {};
  const Node& node = GetNode();
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Particle& particle : _particles) {
    const Vec2 at(worldSpace ? node.ToLocal(particle.position) : particle.position);
    const float size = particle.size * FactorAt(sizeOverLife, particle.age / particle.lifetime);
    // Half the diagonal of a square of this size covers the sprite at any angle: 0.3 reaches about
    // 0.21. Emit multiplied world-space sizes by the node's scale, so that is divided out again
    // here.
    const float reach = glm::root_two<float>() / 2 * size / (worldSpace ? std::abs(node.Scale().y) : 1);
    low = glm::min(low, at - reach);
    high = glm::max(high, at + reach);
  }
  return Rect::Between(low, high);
}

}  // namespace engine
