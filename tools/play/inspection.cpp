/*
 * Reports on the running app as a PNG, as an indented tree of active nodes, or as one line of
 * counts, memory and frame times.
 */
#include "play/inspection.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "play/session.h"

namespace play {
namespace {

void PrintBranch(Session& session, const Node& node, size_t depth) {
  if (!node.IsActive()) return;
  session.Print(fmt::format("{:{}}{}", "", depth * 2, node.name));
  for (const auto& child : node.Children()) PrintBranch(session, *child, depth + 1);
}

// Inactive nodes count here, though PrintTree leaves them out with all that is below them.
int Count(std::span<const std::unique_ptr<Node>> nodes) {
  int count = 0;
  for (const auto& node : nodes) count += 1 + Count(node->OwnedChildren());
  return count;
}

}  // namespace

void WriteShot(const std::filesystem::path& file) { WriteFile(file, Use<Graphics>().Capture().EncodePng()); }

void PrintTree(Session& session) {
  for (const auto& root : Use<Scenes>().Roots()) PrintBranch(session, *root, 0);
}

void PrintReport(Session& session) {
  // Taking the times empties the session's list, so a report covers only frames recorded since
  // then.
  const auto times = session.TakeFrameTimes();
  session.Print(
      fmt::format("report frames={} nodes={} textures={} rss_mib={:.0f} frame_ms_p50={:.2f} frame_ms_p99={:.2f} "
                  "frame_ms_max={:.2f}",
                  FrameCount(), CountNodes(), Texture::Count(), ResidentMebibytes(), Percentile(times, 0.5f),
                  Percentile(times, 0.99f), Percentile(times, 1)));
}

int CountNodes() { return Count(Use<Scenes>().OwnedRoots()); }

double ResidentMebibytes() {
  // Both fields are in pages: 25600 resident pages of 4096 bytes make 100 MiB.
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The samples are a copy because nth_element reorders them. The fraction must lie from 0 to 1:
// with five samples, 0.5 gives index 2 and 1 gives index 4.
float Percentile(std::vector<float> samples, float fraction) {
  if (samples.empty()) return 0;
  const auto nth = samples.begin() + std::lround(fraction * static_cast<float>(samples.size() - 1));
  std::nth_element(samples.begin(), nth, samples.end());
  return *nth;
}

}  // namespace play
