#include "foundation/engine_support/template_ref.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "foundation/engine_support/scene_node_extensions.h"

namespace Vyx::Engine::TemplateUtils {

void TemplateRef::Describe(Type<TemplateRef>& type) {
  type.Field("template", &TemplateRef::_template)
      .Field("dontChangeParent", &TemplateRef::dontChangeParent)
      .Field("useTemplatePosition", &TemplateRef::useTemplatePosition)
      .Main("template");
}

Ref<Node> TemplateRef::Find(std::string_view name) { return Through(FindNode(name)); }

Ref<Node> TemplateRef::FindChild(const Node& root, std::string_view name) { return Through(root.Find(name)); }

Ref<Node> TemplateRef::Through(const Ref<Node>& node) {
  const auto placeholder = node ? node->Get<TemplateRef>() : nullptr;
  return placeholder ? placeholder->Replace() : node;
}

Ref<Node> TemplateRef::CreateInstance() {
  return _template ? &Instantiate(*_template, GetNode().Position(), GetNode().Rotation()) : nullptr;
}

Ref<Node> TemplateRef::Replace() {
  if (std::exchange(_instantiated, true)) return nullptr;
  Ref<Node> instance;
  try {
    instance = CreateInstance();
    if (instance) {
      SetUp(*instance);
      for (const auto& handler : GetNode().GetAll<IInstantiateHandler>()) handler->OnInstantiate(*instance);
      LogInfo("Template {} was instantiated", Name());
    } else {
      LogError("{} : can't create instance!", SceneNodeExtensions::GetPath(GetNode()));
    }
  } catch (const std::exception& error) {
    LogError("{} : {}", error.what(), Name());
    instance = nullptr;
  }
  Destroy(GetNode());
  return instance;
}

void TemplateRef::SetUp(Node& instance) const {
  const Node& place = GetNode();
  if (!dontChangeParent) TransformExtensions::Reparent(instance, place.Parent());
  instance.name = place.name;
  instance.SetLocalScale(Vec3(1));
  if (useTemplatePosition) return;

  instance.SetLocalPosition(place.LocalPosition());
  instance.SetLocalRotation(place.LocalRotation());
  const auto from = place.Get<UiRect>();
  const auto to = instance.Get<UiRect>();
  if (!from || !to) return;
  to->SetPivot(from->Pivot());
  to->SetAnchors(from->AnchorMin(), from->AnchorMax());
  to->SetOffsets(from->OffsetMin(), from->OffsetMax());
}

void ResourcesTemplateLocator::Describe(Type<ResourcesTemplateLocator>& type) {
  type.Field("TemplatePaths", &ResourcesTemplateLocator::TemplatePaths);
}

Ref<Node> ResourcesTemplateLocator::GetTemplate(std::string_view templateName) const {
  for (const std::string& path : TemplatePaths) {
    if (path.find(templateName) != std::string::npos) return Use<Scenes>().Template(path);
  }
  LogError("There is no template '{}': check the locator's TemplatePaths", templateName);
  return nullptr;
}

}  // namespace Vyx::Engine::TemplateUtils
