// The dots that show what is left to paint. They ride on the character, and each one pops when the brush covers it.
#pragma once

#include "painting/model/pools.h"

namespace Tintwork {

class PointVisualiastor : public Component, public IOutlineVisualisator {
 public:
  static void Describe(Type<PointVisualiastor>& type);

  void ResetOutline() override;
  void UpdateOutline(Entity& outline) override;
  void SetOutline(Entity& outline) override;

  Ref<Node> PointTemplate;
  Ref<Node> DeathTemplate;
  float DeathTemplateDestroyTime = 1;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct Marks {
    Ref<Entity> outline;
    std::vector<Ref<Node>> dots;  // one for each point, until it is covered
  };

  Node& TakeInstance(std::vector<Ref<Node>>& instances, const Node& original);
  void Pop(Node& dot);

  std::vector<Marks> _marks;
  std::vector<Ref<Node>> _pointInstances;
  std::vector<Ref<Node>> _deathInstances;
};

}  // namespace Tintwork
