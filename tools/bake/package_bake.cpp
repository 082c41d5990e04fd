/*
 * Collects what the jobs of one package produce: entries, checks, faults and the packaged drawings
 * named in documents. A job goes from Run through the workers into Attempt, which turns an
 * exception into a fault so that other jobs go on. The four collections are filled under _mutex,
 * which is not recursive, so no method may call another that locks while it holds the lock. Checks
 * wait in _checks until RunChecks, after the jobs.
 */
#include "bake/package_bake.h"

#include <sstream>

namespace bake {
using engine::Value;

// The plans, the cache and the workers are held by reference and must outlive this object. The
// documents and the art are built from the sources member, so it has to stay declared before them.
PackageBake::PackageBake(const PackagePlan& plan, const std::vector<PackagePlan>& allPlans,
                         const PackagedDrawings& packaged, const Cache& cache, Workers& workers)
    : plan(plan),
      allPlans(allPlans),
      sources(*plan.sources),
      documents(sources, plan.description["params"]),
      art(sources, packaged),
      cache(cache),
      _workers(workers) {}

void PackageBake::Run(std::string where, std::function<void()> job) {
  // The job keeps a bare pointer to this object, which must therefore stay until the workers are
  // done.
  _workers.Start([this, where = std::move(where), job = std::move(job)] { Attempt(where, job); });
}

bool PackageBake::Attempt(std::string_view where, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Fault(where, error.what());
    return false;
  }
}

void PackageBake::Fault(std::string_view where, std::string_view problem) {
  const std::lock_guard lock(_mutex);
  // A problem may have several lines, and each becomes its own fault. A line that starts with a
  // place, such as "farm/cow.yaml:3: bad key", is kept; "bad key" alone gets the job's place in
  // front. The set drops repeats.
  std::istringstream lines{std::string(problem)};
  for (std::string line; std::getline(lines, line);) {
    const std::string firstWord = line.substr(0, line.find(' '));
    const bool placed = firstWord.ends_with(':') && firstWord.find('/') != firstWord.npos;
    _faults.insert(placed ? line : fmt::format("{}: {}", where, line));
  }
}

void PackageBake::Add(std::string entry, engine::Bytes bytes) {
  const std::lock_guard lock(_mutex);
  // The throw releases the lock on its way out, so Attempt can call Fault, which takes it again.
  if (!_entries.try_emplace(entry, std::move(bytes)).second) {
    throw engine::ContentError(fmt::format("\"{}\" is made twice", entry));
  }
}

void PackageBake::Add(Entries entries) {
  for (auto& [entry, bytes] : entries) Add(entry, std::move(bytes));
}

// Making happens outside the lock, so slow work does not hold up other jobs.
void PackageBake::AddCached(const Key& key, const std::function<Entries()>& make) { Add(cache.FindOrMake(key, make)); }

void PackageBake::AddDocument(const SourceFile& file, const Value& document) {
  // For the name "farm/cow" and the kind "scene.yaml", stem takes off the last ending and leaves
  // "farm/cow.scene".
  const std::filesystem::path entry = fmt::format("{}.{}", file.name, file.kind);
  Add((entry.parent_path() / entry.stem()).generic_string(), document.Encode());
  // Locked after Add, which takes the same lock itself.
  const std::lock_guard lock(_mutex);
  NotePackagedNames(document);
}

// The caller holds the lock. Values are searched at any depth but map keys are not, and
// try_emplace keeps the first place found for a name.
void PackageBake::NotePackagedNames(const Value& value) {
  if (value.IsList()) {
    for (const Value& item : value.Items()) NotePackagedNames(item);
  } else if (value.IsMap()) {
    for (const auto& member : value.Members()) NotePackagedNames(member.second);
  } else if (value.AsText().starts_with(PackagedDrawings::kPrefix)) {
    _packagedNames.try_emplace(value.AsText(), value);
  }
}

void PackageBake::CheckLater(std::string where, Check check) {
  const std::lock_guard lock(_mutex);
  _checks.emplace_back(std::move(where), std::move(check));
}

void PackageBake::RunChecks(engine::Package& package) {
  // The lock is not held here, because a failing check reaches Fault, which needs it.
  for (const auto& [where, check] : _checks) Attempt(where, [&] { check(package); });
}

}  // namespace bake
