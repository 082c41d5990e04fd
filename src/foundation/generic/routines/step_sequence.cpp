/*
 * Turns a coroutine body into a step sequence that routines can advance, with its yielded values
 * read through Current.
 */
#include "foundation/generic/routines/step_sequence.h"

#include "foundation/generic/routines/routine.h"

namespace Vyx::Generic::Routines {

namespace {

class CoroutineSteps : public IStepSequence {
 public:
  explicit CoroutineSteps(std::function<Body()> source) : _source(std::move(source)), _body(_source()) {}

  bool Advance() override { return _hasValue = _body.MoveNext(); }
  // After the end this gives nothing, not the last value again.
  Yield Current() const override { return _hasValue ? _body.Current() : Yield(); }

 private:
  // Declared before _body, because the coroutine reads its captures from here: it must be made
  // first and destroyed last.
  std::function<Body()> _source;
  Body _body;
  bool _hasValue = false;
};

}  // namespace

StepsPtr Steps(std::function<Body()> body) { return std::make_shared<CoroutineSteps>(std::move(body)); }

Parallel Parallel::Start(StepsPtr steps) { return {std::make_shared<Routines::Routine>(std::move(steps)), true}; }

}  // namespace Vyx::Generic::Routines
