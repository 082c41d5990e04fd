/*
 * Adds an entry that describes the package, then expands each plain document in a job of its own
 * and adds the result. The job also leaves a check for later, which needs the whole package,
 * because a document may refer to others. A document that needs arguments is passed over here and
 * expanded where another one uses it.
 */
#include "bake/documents/document_step.h"

#include "bake/steps.h"
#include "bake/texts/text_steps.h"
#include "engine/core/assets.h"
#include "engine/render/material.h"
#include "engine/scene/graph_builder.h"
#include "engine/scene/scenes.h"

namespace bake {
using namespace engine;
namespace {

// A kind that is not here is checked when a scene or a template refers to it.
void Check(const SourceFile& file, const Value& document, Package& package) {
  // The scene is built from the document in hand, while templates and materials are fetched by
  // name from the package.
  if (file.kind == "scene.yaml") GraphBuilder::BuildScene(document, &package);
  if (file.kind == "template.yaml") Use<Scenes>().Template(file.name, &package);
  if (file.kind == "material.yaml") Load<Material>(file.name, &package);
}

}  // namespace

void BakeDocuments(PackageBake& bake) {
  const Value& about = bake.plan.description;
  bake.AddDocument({.name = "package", .kind = "yaml"},
                   Value::Map({{"namespaces", about["namespaces"]}, {"drawings", about["drawings"]}}));

  for (const SourceFile& file : bake.sources.Listed()) {
    if (!IsPlainDocument(file.kind)) continue;
    bake.Run(file.label, [&bake, file] {
      if (bake.documents.NeedsArguments(file)) return;
      const Value document = bake.documents.Expand(file);
      bake.AddDocument(file, document);
      // The check outlives this job, so it takes copies of the file and the document.
      bake.CheckLater(file.label, [&bake, file, document](Package& package) {
        CheckTextKeys(bake, document);
        Check(file, document, package);
      });
    });
  }
}

}  // namespace bake
