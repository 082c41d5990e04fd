// How a class describes itself, once, to the engine. It declares `static void Describe(Type<Foo>& type);`, and:
//
//   void Foo::Describe(Type<Foo>& type) {
//     type.Base<Popup>().Field("_time", &Foo::_time).Inject("Ui", &Foo::Ui).Method("Close", &Foo::Close);
//   }
//
// Base is needed whenever the base class has a description. A class that adds nothing needs no Describe of its own.
// Include this header from sources only: headers get the declaration of Type from component.h.
#pragma once

#include "engine/core/codec.h"

namespace engine {
namespace detail {

// The numbers through which an animation sees a field.
template <class F>
struct Numbers {
  static constexpr int kCount = std::is_arithmetic_v<F> ? 1 : std::is_same_v<F, Color> ? 4 : 0;

  static Vec4 Get(const F& field) {
    if constexpr (kCount == 1) return {static_cast<float>(field), 0, 0, 0};
    if constexpr (kCount == 4) return field.ToVec4();
    return Vec4(0);
  }
  static void Set(F& field, Vec4 numbers) {
    if constexpr (kCount == 1) field = static_cast<F>(std::is_integral_v<F> ? std::round(numbers.x) : numbers.x);
    if constexpr (kCount == 4) field = Color::From(numbers);
  }
};

template <glm::length_t N>
struct Numbers<glm::vec<N, float>> {
  static constexpr int kCount = N;

  static Vec4 Get(const glm::vec<N, float>& field) {
    Vec4 numbers(0);
    for (int i = 0; i < N; ++i) numbers[i] = field[i];
    return numbers;
  }
  static void Set(glm::vec<N, float>& field, Vec4 numbers) { field = glm::vec<N, float>(numbers); }
};

template <class F>
inline const FieldKind kFieldKind{
    typeid(F),
    [](const Value& value, void* field, Reader& reader) { Codec<F>::Read(value, *static_cast<F*>(field), reader); },
    [](const void* from, void* to, const CloneMap& clones) {
      Codec<F>::Copy(*static_cast<const F*>(from), *static_cast<F*>(to), clones);
    },
    [](const void* field) { return Codec<F>::Write(*static_cast<const F*>(field)); },
    Numbers<F>::kCount,
    [](const void* field) { return Numbers<F>::Get(*static_cast<const F*>(field)); },
    [](void* field, Vec4 numbers) { Numbers<F>::Set(*static_cast<F*>(field), numbers); }};

// A method's argument is read like a field; a view needs a string behind it.
template <class A>
using Argument =
    std::conditional_t<std::is_same_v<std::decay_t<A>, std::string_view>, std::string, std::remove_cvref_t<A>>;

}  // namespace detail

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : _info(info) {}

  template <class B>
  Type& Base() {
    detail::Inherit(_info, TypeOf<B>(), &detail::Upcast<T, B>);
    return *this;
  }

  // A field that content sets, a clone copies and an animation may drive. codec.h lists the possible types.
  template <class F, class Owner>
  Type& Field(const char* name, F Owner::* member) {
    _info.fields.push_back({name, &detail::kFieldKind<F>, Locate(member), {}});
    return *this;
  }
  // The same, with a method to call whenever an animation has set it.
  template <class F, class Owner, class Listener>
  Type& Field(const char* name, F Owner::* member, void (Listener::*changed)()) {
    Field(name, member);
    _info.fields.back().changed = [changed](void* self) { (static_cast<T*>(self)->*changed)(); };
    return *this;
  }
  // Lets content write `Foo: value` for `Foo: {name: value}`.
  Type& Main(const char* name) {
    _info.mainField = name;
    return *this;
  }

  // A method that buttons, clip events and state machines may call by name.
  template <class Owner>
  Type& Method(const char* name, void (Owner::*method)()) {
    const auto invoke = [method](void* self, const Value&, Reader&) { (static_cast<T*>(self)->*method)(); };
    _info.methods.push_back({name, invoke, [](const Value&, Reader&) {}});
    return *this;
  }
  template <class Owner>
  Type& Method(const char* name, void (Owner::*method)() const) {
    const auto invoke = [method](void* self, const Value&, Reader&) { (static_cast<T*>(self)->*method)(); };
    _info.methods.push_back({name, invoke, [](const Value&, Reader&) {}});
    return *this;
  }
  template <class Owner, class A>
  Type& Method(const char* name, void (Owner::*method)(A)) {
    const auto invoke = [method](void* self, const Value& argument, Reader& reader) {
      (static_cast<T*>(self)->*method)(ReadAs<detail::Argument<A>>(argument, reader));
    };
    _info.methods.push_back(
        {name, invoke, [](const Value& argument, Reader& reader) { ReadAs<detail::Argument<A>>(argument, reader); }});
    return *this;
  }

  // A property that the injection container sets. Whatever is injected derives from Object.
  template <class D, class Owner>
  Type& Inject(const char* name, Ref<D> Owner::* member, const char* registration = "") {
    const auto set = [](void* ref, Object* object, const std::shared_ptr<void>&) {
      *static_cast<Ref<D>*>(ref) = dynamic_cast<D*>(object);
    };
    _info.dependencies.push_back({name, registration, &typeid(D), Locate(member), set});
    return *this;
  }
  template <class D, class Owner>
  Type& Inject(const char* name, std::shared_ptr<D> Owner::* member, const char* registration = "") {
    const auto set = [](void* pointer, Object* object, const std::shared_ptr<void>& owner) {
      *static_cast<std::shared_ptr<D>*>(pointer) = std::shared_ptr<D>(owner, dynamic_cast<D*>(object));
    };
    _info.dependencies.push_back({name, registration, &typeid(D), Locate(member), set});
    return *this;
  }

  // Components with a lower order are created, started and updated earlier. The default is 0; ties go by scene order.
  Type& Order(int order) {
    _info.order = order;
    return *this;
  }

  // Runs on a component once every field of its document is read, and throws ContentError for what is still wrong.
  template <class Owner>
  Type& Check(void (Owner::*check)(Reader&)) {
    _info.checks.emplace_back([check](void* self, Reader& reader) { (static_cast<T*>(self)->*check)(reader); });
    return *this;
  }
  // For checks that look at what other components' checks have set up.
  Type& CheckedLast() {
    _info.checkedLast = true;
    return *this;
  }

 private:
  template <class F, class Owner>
  static Locator Locate(F Owner::* member) {
    return [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
  }

  TypeInfo& _info;
};

namespace detail {

// A class without a Describe of its own inherits one, whose parameter names the base that it describes.
template <class T, class Owner>
void RunDescribe(Type<T> type, void (*describe)(Type<Owner>&)) {
  if constexpr (std::is_same_v<T, Owner>) {
    describe(type);
  } else {
    type.template Base<Owner>();
  }
}

template <class T>
const TypeInfo& MakeType() {
  TypeInfo info = StartType(typeid(T));
  if constexpr (Described<T>) RunDescribe(Type<T>(info), &T::Describe);
  if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
    info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  }
  return TypeRegistry::Instance().Keep(typeid(T), std::move(info));
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = detail::MakeType<T>();
  return info;
}

}  // namespace engine
