/*
 * Keeps the listeners sorted by rank and, in the Update phase, offers a press down the list until
 * one takes it.
 */
#include "engine/input/back_key.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

// Services step in the order they were made, and this one reads what Input has gathered.
BackKey::BackKey() { Use<Input>(); }

void BackKey::Listen(Component& owner, BackRank rank, std::function<void()> act, std::function<bool()> wants) {
  std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
  // lower_bound finds the place before the listeners of equal rank, which puts the newest first
  // among them.
  const auto place = std::ranges::lower_bound(_listeners, rank, {}, &Listener::rank);
  _listeners.insert(place, {owner, rank, std::move(act), std::move(wants)});
}

void BackKey::OnPhase(Phase phase) {
  if (phase != Phase::Update || !Use<Input>().KeyWentDown(Key::Back)) return;
  bool gameListens = false;
  // Loops over a copy, because a callback may call Listen and change the list.
  for (const Listener& listener : std::vector(_listeners)) {
    if (!listener.owner || !listener.owner->IsActiveAndEnabled()) continue;
    // Games sort before the launcher, so the flag is settled by now.
    if (listener.rank == BackRank::Launcher && gameListens) return;
    gameListens |= listener.rank == BackRank::Game;
    if (listener.wants && !listener.wants()) continue;
    Guarded(listener.owner.Get(), listener.act);
    return;
  }
}

}  // namespace engine
