// A placeholder that replaces itself by an instance of a template: when it is created, or when a lookup reaches it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/engine_support/scene_node_utils.h"

namespace Vyx::Engine::TemplateUtils {

// For the components beside a placeholder.
class IInstantiateHandler {
 public:
  virtual ~IInstantiateHandler() = default;
  virtual void OnInstantiate(Node& instance) = 0;
};

class TemplateRef : public Component {
 public:
  static void Describe(Type<TemplateRef>& type);

  // These give the instance in place of a placeholder.
  static Ref<Node> Find(std::string_view name);
  static Ref<Node> FindChild(const Node& root, std::string_view name);

  // One that exists already beats one that a placeholder could make.
  template <class T>
  static Ref<T> FindComponentInChildren(Node& root) {
    if (Ref<T> existing = root.GetInChildren<T>(true)) return existing;
    for (const auto& placeholder : root.GetAllInChildren<TemplateRef>(true)) {
      if (!placeholder->_template || !placeholder->_template->template Get<T>()) continue;
      const Ref<Node> instance = placeholder->Replace();
      return instance ? instance->Get<T>() : nullptr;
    }
    return nullptr;
  }

  bool dontChangeParent = false;
  bool useTemplatePosition = false;

 protected:
  void OnCreate() override { Replace(); }
  virtual Ref<Node> CreateInstance();

 private:
  static Ref<Node> Through(const Ref<Node>& node);
  Ref<Node> Replace();
  void SetUp(Node& instance) const;

  Ref<Node> _template;
  bool _instantiated = false;
};

// Finds a template by a part of its path.
class ResourcesTemplateLocator : public Component {
 public:
  static void Describe(Type<ResourcesTemplateLocator>& type);

  // A name that is in none of the paths is logged.
  Ref<Node> GetTemplate(std::string_view templateName) const;

  std::vector<std::string> TemplatePaths;
};

}  // namespace Vyx::Engine::TemplateUtils
