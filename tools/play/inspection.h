// Looking at the running app without touching it.
#pragma once

#include <filesystem>
#include <vector>

namespace play {

class Session;

void WriteShot(const std::filesystem::path& file);
void PrintTree(Session& session);
void PrintReport(Session& session);

int CountNodes();
double ResidentMebibytes();
// `fraction` 0.5 gives the median; 0 for no samples.
float Percentile(std::vector<float> samples, float fraction);

}  // namespace play
