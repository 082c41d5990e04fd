/*
 * Finds the packages directly below the content folder and reads them in two rounds. ReadPlan
 * first takes the description and output of each; then, with the plans sorted, each gets its
 * Sources from its own folders and those of the resources package. The sort has to come between
 * the rounds, since the resources' Sources must exist before the others are given a pointer to it.
 */
#include "bake/package_plan.h"

#include "bake/documents/yaml.h"

namespace bake {
namespace fs = std::filesystem;
using engine::ContentError;
using engine::Value;
namespace {

PackagePlan ReadPlan(const fs::path& folder) {
  const SourceFile file = SourceFile::At(folder / "package.yaml", folder);
  PackagePlan plan;
  plan.description = ParseYaml(file.Read(), file.label);
  static const std::set<std::string> kKeys = {"output",   "folders",  "namespaces",   "params",
                                              "archives", "drawings", "textKeyFields"};
  // A misspelt property is refused at its own line instead of being ignored.
  for (const auto& [key, value] : plan.description.Members()) {
    if (!kKeys.contains(key)) throw ContentError(value, fmt::format("a package has no property \"{}\"", key));
  }
  plan.output = plan.description.At("output").AsText();
  // The name is the last part of the output: "packs/farm" gives "farm".
  plan.name = plan.output.filename();
  plan.isResources = plan.output == "resources";
  return plan;
}

std::vector<fs::path> Folders(const PackagePlan& plan, const fs::path& contentFolder) {
  std::vector<fs::path> folders;
  for (const Value& name : plan.description.At("folders").Items()) {
    // emplace_back returns the new path, so it is stored and tested in one step.
    if (!fs::is_directory(folders.emplace_back(contentFolder / name.AsText()))) {
      throw ContentError(name, fmt::format("there is no folder \"{}\"", name.AsText()));
    }
  }
  return folders;
}

}  // namespace

std::vector<PackagePlan> ReadPlans(const fs::path& contentFolder) {
  // Throws by itself when the folder does not exist.
  const fs::path content = fs::canonical(contentFolder);
  std::vector<PackagePlan> plans;
  for (const auto& entry : fs::directory_iterator(content)) {
    if (fs::exists(entry.path() / "package.yaml")) plans.push_back(ReadPlan(entry.path()));
  }
  // False sorts before true, so the resources lead and the rest follow by name. The directory's
  // own order is unspecified and could differ between machines.
  std::ranges::sort(plans, {}, [](const PackagePlan& plan) { return std::pair(!plan.isResources, plan.name); });
  if (plans.empty() || !plans.front().isResources) {
    throw ContentError(fmt::format("no package.yaml in {} has \"output: resources\"", contentFolder.string()));
  }
  for (PackagePlan& plan : plans) {
    // For the first plan the pointer is still null, as it is read before the assignment; later
    // plans get the resources' Sources, which the first plan owns.
    plan.sources = std::make_shared<Sources>(Folders(plan, content), plans.front().sources.get());
  }
  return plans;
}

}  // namespace bake
