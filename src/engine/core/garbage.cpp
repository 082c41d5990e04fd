/*
 * Defers malloc_trim to the End phase: CollectGarbage only sets a flag, so several calls before
 * then cost one trim.
 */
#include "engine/core/garbage.h"

#include <malloc.h>

#include <utility>

#include "engine/core/service.h"

namespace engine {
namespace {

class Collector : public Service {
 public:
  bool due = false;

  void OnPhase(Phase phase) override {
    if (phase == Phase::End && std::exchange(due, false)) malloc_trim(0);
  }
};

}  // namespace

void CollectGarbage() { Use<Collector>().due = true; }

}  // namespace engine
