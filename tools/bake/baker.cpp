/*
 * Bakes the stale packages in two rounds of worker jobs, then finishes them one by one: the
 * entries are zipped, the zip is loaded as a package, and the checks run on it in a temporary
 * engine. Stamps decide what is stale. The resources go first, because the other packages are
 * checked with them mounted. A package with faults gets no stamp, so the next bake takes it up
 * again.
 */
#include "bake/baker.h"

#include <list>

#include "bake/steps.h"
#include "bake/zip_writer.h"
#include "engine/core/assets.h"
#include "engine/platform/virtual_platform.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace bake {
namespace fs = std::filesystem;
using engine::Package;
namespace {

// All that a package's file depends on, the file included. The baker itself counts, since it holds the app's types.
std::string Stamp(const PackagePlan& plan, const std::vector<PackagePlan>& plans, const BakeOptions& options) {
  Key key(FileStamp("/proc/self/exe") + FileStamp(options.assets / plan.output));
  // The resources hold every package's texts.
  for (const PackagePlan& source : plan.isResources ? std::span(plans) : std::span(&plan, 1)) {
    // The key chains what it is given, so a change in one fingerprint changes the stamp. With
    // three packages, the resources take in three fingerprints and another package just its own.
    key.Add(source.sources->Fingerprint());
  }
  return key.Hex();
}

// The resources come first whenever anything is stale, since the others are checked against them.
std::vector<const PackagePlan*> StalePlans(const std::vector<PackagePlan>& plans, const BakeOptions& options) {
  for (const std::string& name : options.only) {
    if (std::ranges::count(plans, name, &PackagePlan::name) == 0) {
      throw engine::ContentError(fmt::format("there is no package \"{}\"", name));
    }
  }
  std::vector<const PackagePlan*> stale;
  for (const PackagePlan& plan : plans) {
    const bool wanted = plan.isResources || options.only.empty() || std::ranges::count(options.only, plan.name) > 0;
    // A package without a stamp compares unequal and so counts as stale.
    if (wanted && engine::TryReadFile(options.stamps / plan.name) != Stamp(plan, plans, options)) {
      stale.push_back(&plan);
    }
  }
  // Relies on the resources being the first of the plans: when only B is stale, [B] becomes
  // [resources, B].
  if (!stale.empty() && !stale.front()->isResources) stale.insert(stale.begin(), &plans.front());
  return stale;
}

void Check(PackageBake& bake, const std::shared_ptr<Package>& package, const std::shared_ptr<Package>& resources) {
  const engine::TemporaryFolder folder;
  engine::VirtualPlatform platform(engine::VirtualPlatform::DeviceIn(folder.Path()));
  const engine::Runtime runtime(platform);
  engine::Use<engine::Assets>().Mount(resources);
  if (package != resources) engine::Use<engine::Assets>().Mount(package);
  bake.RunChecks(*package);
}

}  // namespace

BakeResult Bake(const BakeOptions& options) {
  const auto plans = ReadPlans(options.content);
  const Cache cache(options.cache);
  const PackagedDrawings packaged(options.packagedDrawings);
  // A list, since jobs keep references to its elements while more are added.
  std::list<PackageBake> bakes;
  Workers workers;

  for (const PackagePlan* plan : StalePlans(plans, options)) {
    StartSteps(bakes.emplace_back(*plan, plans, packaged, cache, workers));
  }
  // The late steps of a package start only when the first steps of every package are done.
  workers.Wait();
  for (PackageBake& bake : bakes) StartLateSteps(bake);
  workers.Wait();

  BakeResult result;
  std::shared_ptr<Package> resources;
  for (PackageBake& bake : bakes) {
    const PackagePlan& plan = bake.plan;
    const engine::Bytes zip = Zip(bake.TakeEntries());
    const auto package = Package::FromZip(plan.name, zip);
    if (plan.isResources) resources = package;
    Check(bake, package, resources);

    result.faults.insert(bake.Faults().begin(), bake.Faults().end());
    const fs::path file = options.assets / plan.output;
    // An unchanged zip is neither written again nor reported as written.
    if ((bake.Faults().empty() || options.force) && engine::TryReadFile(file) != zip) {
      engine::WriteFile(file, zip);
      result.written.push_back(plan.name);
    }
    // Worked out anew after the write, since the stamp covers the output file itself.
    if (bake.Faults().empty()) engine::WriteFile(options.stamps / plan.name, Stamp(plan, plans, options));
  }
  return result;
}

}  // namespace bake
