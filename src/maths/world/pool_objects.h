// The pools. Each makes its copies once and never grows; a copy is free exactly while it is inactive. Asking a pool
// that has none free throws.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnBackToPool() = 0;
};

// Removes every "(Clone)" from the name, which is a key in this game.
Node& ClearName(Node& target);

class PoolObject {
 public:
  static void Describe(Type<PoolObject>& type);

  Ref<Node> Root;

 protected:
  Node& Add(const Node& original, const Node& place);
  Node& Take(const std::string& name, bool atRandom) const;
  void Return(Node& poolObject, Vec3 position) const;

 private:
  std::vector<Ref<Node>> _copies;
};

// Copies of one kind of animal.
class AnimalObject : public PoolObject {
 public:
  static void Describe(Type<AnimalObject>& type);

  const std::string& Name() const { return _name; }
  void Init(const Node& place);
  Node& GetObject() const { return Take(_name, false); }
  void BackToPool(Node& poolObject, Vec3 position) const;

  Ref<Node> TemplateToSpawn;
  int Count = 0;
  Vec3 ClearStateScale{1};

 private:
  std::string _name;
};

// One copy of each helper.
class HelperObject : public PoolObject {
 public:
  static void Describe(Type<HelperObject>& type);

  void Init(const Node& place);
  // An empty name gives any.
  Node& GetObject(const std::string& helper) const { return Take(helper, helper.empty()); }
  // Destroys the cards that it still carries.
  void BackToPool(Node& poolObject, Vec3 position) const;

 private:
  std::vector<Ref<Node>> _templates;
};

using HelperWithNumbersObject = HelperObject;

// Ready-made cards, handed out by value.
class NumberObject {
 public:
  static void Describe(Type<NumberObject>& type);

  void Init() const;
  // Empty when every card of that value is out.
  Ref<Node> GetObject(int value) const;

 private:
  std::vector<Ref<Node>> _numbers;
};

}  // namespace Vyx::Arithmetic
