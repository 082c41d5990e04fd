/*
 * Parses the text of a call into target, method and argument, and finds the method on the target's
 * components when it is invoked. Read also asks Answers at load, so that a wrong name fails there.
 */
#include "engine/scene/call.h"

#include "engine/core/codec.h"
#include "engine/core/log.h"

namespace engine {
namespace {

const MethodInfo* MethodOf(const Component& component, std::string_view name) {
  const TypeInfo* type = TypeOf(component);
  return type && !component.IsDestroyed() ? type->FindMethod(name) : nullptr;
}

}  // namespace

bool Send(Node& node, std::string_view method, const Value& argument) {
  bool answered = false;
  Reader reader(nullptr, &node);
  for (const auto& component : node.GetAll<Component>()) {
    // Looked up just before its turn, so a component that an earlier call destroyed is passed
    // over.
    if (const MethodInfo* found = MethodOf(*component, method)) {
      answered = true;
      found->invoke(SelfOf(*component), argument, reader);
    }
  }
  // A component's own SetActive or Destroy takes the place of the node's.
  if (answered) return true;
  if (method == "SetActive") node.SetActive(argument.AsBool());
  if (method == "Destroy") Destroy(node);
  return method == "SetActive" || method == "Destroy";
}

bool Answers(Node& node, std::string_view method, const Value& argument, Reader* reader) {
  for (const auto& component : node.Components()) {
    if (const MethodInfo* found = MethodOf(*component, method)) {
      if (reader) found->check(argument, *reader);
      return true;
    }
  }
  // Converted only so that an unsuitable argument throws.
  if (method == "SetActive" && reader) argument.AsBool();
  return method == "SetActive" || method == "Destroy";
}

Call Call::Unchecked(const Value& value, Reader& reader) {
  Call call;
  std::string_view text = value.AsText();
  // "Door:Open(3)" leaves the argument "3" and the text "Door:Open". The argument is cut off
  // first, so a colon inside it is not taken for the node's.
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    call.argument = std::string(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
  }
  call.argument.LocateAt(value);
  const size_t colon = text.rfind(':');
  call.target = reader.FindNode(Value(colon == text.npos ? "." : std::string(text.substr(0, colon))).LocateAt(value));
  call.method = text.substr(colon + 1);
  return call;
}

Call Call::Read(const Value& value, Reader& reader) {
  Call call = Unchecked(value, reader);
  if (!Answers(*call.target, call.method, call.argument, &reader)) {
    throw ContentError(value, fmt::format(R"(nothing on "{}" has a method "{}")", call.target->Path(), call.method));
  }
  return call;
}

// The source is a copy, because the target is also what gets written.
void Call::Remap(const CloneMap& clones) { Codec<Ref<Node>>::Copy(Ref(target), target, clones); }

void Call::Invoke() const {
  if (target) Send(*target, method, argument);
}

void Invoke(Calls calls) {
  // The list is this function's own, so a method may change its holder's list meanwhile.
  for (const Call& call : calls) Guarded(call.target.Get(), [&] { call.Invoke(); });
}

}  // namespace engine
