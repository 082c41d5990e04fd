// One package being baked, as the steps see it. A step (steps.cpp lists them) finds the sources of its kind and starts
// jobs that turn them into entries:
//
//   void BakeTunes(PackageBake& bake) {
//     for (const SourceFile& file : bake.sources.OfKind("tune.yaml")) {
//       bake.Run(file.label, [&bake, file] {
//         const Value tune = bake.documents.Expand(file);
//         bake.AddCached(Key("tune 1").Add(file.name).AddValue(tune),
//                        [&] { return Entries{{file.name + ".ogg", Play(tune)}}; });
//       });
//     }
//   }
//
// Every member may be used from any job. Whatever a step or a job throws is a fault, and the other jobs go on.
#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "bake/art/art_library.h"
#include "bake/cache.h"
#include "bake/documents/expander.h"
#include "bake/package_plan.h"
#include "bake/workers.h"

namespace bake {

class PackageBake {
 public:
  using Check = std::function<void(engine::Package&)>;

  PackageBake(const PackagePlan& plan, const std::vector<PackagePlan>& allPlans, const PackagedDrawings& packaged,
              const Cache& cache, Workers& workers);

  // Runs the job later, on some thread; it may start more. `where` is named by a fault that names no place itself.
  void Run(std::string where, std::function<void()> job);

  void Add(std::string entry, engine::Bytes bytes);
  void Add(Entries entries);
  // Adds what the cache holds under the key, after making and keeping it if need be.
  void AddCached(const Key& key, const std::function<Entries()>& make);
  // Adds "name.scene" for "name.scene.yaml", and likewise for any kind. Packaged drawings that it names are baked.
  void AddDocument(const SourceFile& file, const engine::Value& document);

  // Runs on the main thread once all is baked, with the engine up and the package mounted: load the asset here, and
  // what its reader throws is a fault.
  void CheckLater(std::string where, Check check);
  // Runs the work now; what it throws is a fault, and then it gives false.
  bool Attempt(std::string_view where, const std::function<void()>& work);
  void Fault(std::string_view where, std::string_view problem);

  // For the baker, once no job runs.
  void RunChecks(engine::Package& package);
  Entries TakeEntries() { return std::move(_entries); }
  const std::set<std::string>& Faults() const { return _faults; }
  // Each "noto:" name in the documents, with the first place that has it.
  const std::map<std::string, engine::Value>& PackagedNames() const { return _packagedNames; }

  const PackagePlan& plan;
  const std::vector<PackagePlan>& allPlans;
  const Sources& sources;
  const Expander documents;
  const ArtLibrary art;
  const Cache& cache;

 private:
  void NotePackagedNames(const engine::Value& value);

  Workers& _workers;
  std::mutex _mutex;
  Entries _entries;
  std::vector<std::pair<std::string, Check>> _checks;
  std::set<std::string> _faults;
  std::map<std::string, engine::Value> _packagedNames;
};

}  // namespace bake
