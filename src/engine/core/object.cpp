/*
 * Ends an object's life by marking it, cancelling its tasks and emptying the anchor that its
 * handles share.
 */
#include "engine/core/object.h"

#include "engine/core/job.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace engine {

// If a subclass has already called Retire, this second run finds its tasks gone.
Object::~Object() { Retire(); }

std::string Object::Label() const { return TypeName(typeid(*this)); }

void Object::StopTasks() {
  // The list is moved out first, because cancelling can run destructors that touch it.
  for (const auto& weak : std::exchange(_jobs, {})) {
    if (const auto job = weak.lock()) job->Cancel();
  }
}

void Object::Retire() {
  MarkDestroyed();
  StopTasks();
  _anchor._state->object = nullptr;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();  // the star
  throw EmptyRefError("Used an empty reference to " + name);
}

}  // namespace engine
