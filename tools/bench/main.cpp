// tovalinka-bench: measures the app at 1280x720 and prints one table. Each row runs in a process of its own, so that
// one row's memory and caches are not another's.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>

#include "app/program.h"
#include "bench/measures.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

std::string RunSelf(const std::string& arguments) {
  const std::string command = fmt::format("/proc/{}/exe {}", getpid(), arguments);
  const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
  char line[512];
  if (!child || !fgets(line, sizeof line, child.get())) return "failed";
  return std::string(line, strcspn(line, "\n"));
}

// The best of several, since the first one also reads the libraries from disk.
std::string StartTime(const std::string& what) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < 5; ++run) {
    const auto start = Stopwatch::now();
    if (const std::string line = RunSelf(what); line != "shown") return line;
    best = std::min(best, std::chrono::duration<double>(Stopwatch::now() - start).count());
  }
  return fmt::format("{:.2f} s", best);
}

void Row(const std::string& figure, const std::string& value) {
  std::cout << "| " << figure << " | " << value << " |\n" << std::flush;
}

void PrintTable() {
  std::cout << "| Figure | Measured |\n|---|---|\n";
  Row("Start to a bare window's first frame", StartTime("bare"));
  Row("Start to the launcher's first picture", StartTime("first"));
  for (const std::string game : {"Launcher", "Painting", "Math", "Words", "WordsEng", "Atlas"}) {
    Row(game + ", drawn", RunSelf("drawn " + game));
    Row(game + ", not drawn", RunSelf("undrawn " + game));
  }
  for (const std::string& screen : bench::UntouchedScreens()) {
    Row(screen + ", untouched", RunSelf(fmt::format("untouched \"{}\"", screen)));
  }
  Row("Growth over 50 rounds of all five games", RunSelf("growth"));
  Row("Program and all packages", bench::ShippedSize());
}

}  // namespace

constexpr auto kUsage = R"(Usage: tovalinka-bench
Measures the app at 1280x720 and prints one Markdown table: the start-up times (each the best of five runs), the frame
times and memory of each game, drawn and not drawn, the growth over 50 rounds, and the size of what ships.
)";

int main(int argc, char** argv) {
  try {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "-h" || what == "--help") {
      std::cout << kUsage;
      return 0;
    }
    // The other arguments are the rows that the table runs in processes of their own: some alone, some with the name
    // of a game or a screen.
    const std::set<std::string> alone = {"bare", "first", "growth"}, named = {"drawn", "undrawn", "untouched"};
    if (argc > 1 && !(argc == 2 && alone.contains(what)) && !(argc == 3 && named.contains(what))) {
      std::cerr << kUsage;
      return app::kBadInput;
    }
    if (what == "bare" || what == "first") bench::ShowFirstPicture(what == "first");
    if (what == "untouched") bench::MeasureUntouched(argv[2]);
    if (what == "growth") {
      std::cout << bench::Growth(50) << '\n';
    } else if (argc == 3) {
      std::cout << bench::PlayFigures(argv[2], what == "drawn") << '\n';
    } else {
      PrintTable();
    }
    return 0;
  } catch (const std::exception& error) {
    // A row run for the table says why in its cell.
    if (argc > 1) std::cout << "failed: " << error.what() << '\n';
    return app::Complain("tovalinka-bench", error, app::kFailed);
  }
}
