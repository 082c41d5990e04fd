/*
 * Runs two downloaders through the same tests against a local server, then checks what is
 * particular to each, the comparison of addresses and the queue shared between threads. A download
 * is added first and fetched only once it is started. Results reach the callbacks while frames are
 * stepped, and the fixture gathers them in one list.
 */
#include <thread>

#include "engine/storage/files.h"
#include "foundation/generic/errors.h"
#include "launcher/downloader/android_background_loader.h"
#include "launcher/downloader/background_loader_web.h"
#include "launcher/downloader/url.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace Tovalinka {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Instantiated once for each downloader. A success is recorded as the content of the file and a
// failure as "failed", so one list shows both the outcome and the number of reports.
template <class Downloader>
class DownloaderTest : public testing_support::EngineTest {
 protected:
  DownloaderTest() {
    downloader.Init();
    downloader.DownloadSucceded = [this](auto&, const std::string& path) { reports.push_back(ReadFile(path)); };
    downloader.DownloadFailed = [this](auto&, const std::string&) { reports.emplace_back("failed"); };
  }

  testing_support::TestServer server;
  Downloader downloader;
  std::vector<std::string> reports;
};

using Downloaders = testing::Types<AndroidBackgroundLoader, BackgroundLoaderWeb>;
TYPED_TEST_SUITE(DownloaderTest, Downloaders);

TYPED_TEST(DownloaderTest, AFileArrivesWholeOnceItIsStarted) {
  this->server.Answer("/Android/math", {"sums"});
  const auto file = this->downloader.AddDownload(this->server.Address("/Android/math"));
  // Five frames without a request show that adding alone fetches nothing.
  this->Step(5);
  EXPECT_THAT(this->server.Requests(), IsEmpty());
  this->downloader.StartAll();
  this->Step(5);
  EXPECT_THAT(this->reports, ElementsAre("sums"));
  EXPECT_EQ(file->State(), DownloadState::Succeeded);
  EXPECT_EQ(file->Progress(), 1);
  EXPECT_EQ(file->LocalPath().filename(), "math");
}

TYPED_TEST(DownloaderTest, AnErrorStatusAShortBodyAndAFailedWriteAreFailures) {
  this->server.Answer("/refused", {"sorry", 503});
  this->server.Answer("/short", {.body = "half", .cutAfter = 2});
  this->server.Answer("/unwritable", {"whole"});
  // An ordinary file where a folder is needed: "file/below" cannot be created, so the write fails
  // although the transfer is complete.
  WriteFile(this->folder.Path() / "file", "");
  for (const std::string name : {"refused", "short", "unwritable"}) {
    const auto file = this->downloader.AddDownload(this->server.Address("/" + name));
    if (name == "unwritable") file->SetLocalPath(this->folder.Path() / "file/below");
    file->Start();
    this->Step(5);
    // Exchange empties the list, so each pass sees only its own report.
    EXPECT_THAT(std::exchange(this->reports, {}), ElementsAre("failed")) << name;
    EXPECT_EQ(file->State(), DownloadState::Failed);
    EXPECT_NE(file->Error(), "");
    // A failed download leaves no partial file behind.
    EXPECT_FALSE(std::filesystem::exists(file->LocalPath()));
  }
}

using WebDownloaderTest = DownloaderTest<BackgroundLoaderWeb>;

TEST_F(WebDownloaderTest, APausedFileEndsOnlyAfterResume) {
  EXPECT_THROW(downloader.AddDownload("no address"), FormatError);
  // The server has no answer for this path, so the download is bound to fail. The pause holds that
  // report back until ResumeAll.
  downloader.AddDownload(server.Address("/missing"))->Start();
  downloader.PauseAll();
  Step(5);
  EXPECT_THAT(reports, IsEmpty());
  downloader.ResumeAll();
  Step();
  EXPECT_THAT(reports, ElementsAre("failed"));
}

using BackgroundDownloaderTest = DownloaderTest<AndroidBackgroundLoader>;

TEST_F(BackgroundDownloaderTest, ReportsComeOneAFrameToTheCallbacksOfTheirMoment) {
  downloader.AddDownload("https://host.test/a");
  downloader.ProgressChanged = [this](auto&, float done) { reports.push_back(fmt::format("{}", done)); };
  downloader.DownloadSucceded = [this](auto&, const std::string& path) { reports.push_back(path); };
  // The address is matched after decoding, so "HOST" and "%61" still find the download of
  // host.test/a. The next one was not added and is only logged.
  downloader.OnCompleted("https://HOST.test/%61", "path");
  downloader.OnCompleted("https://host.test/b", "other");
  // The reports are already queued, and they keep the callbacks that were set at that moment.
  // Clearing the callback here must not lose "path", which arrives a frame or more after the
  // progress.
  downloader.DownloadSucceded = nullptr;
  Step();
  EXPECT_THAT(reports, ElementsAre("1"));
  Step(3);
  EXPECT_THAT(reports, ElementsAre("1", "path"));
  EXPECT_THAT(problems, ElementsAre("OnDownloadSucceded: https://host.test/b not found"));
}

TEST(UrlTest, OnlyHostPathAndQueryCount) {
  // Scheme, user, port, fragment and letter case do not count, and "%62" is read as b.
  EXPECT_TRUE(Url::Same("https://me@Host.test:8080/A%62?x=1#top", "http://host.test/ab?X=1"));
  // An escaped slash belongs to the name and does not separate folders.
  EXPECT_FALSE(Url::Same("https://host.test/a%2Fb", "https://host.test/a/b"));
  EXPECT_FALSE(Url::Same("https://host.test/a?x=1", "https://host.test/a?x=2"));
}

TEST(ConcurrentQueueTest, KeepsEachProducersOrderAndLosesNothing) {
  constexpr int kEach = 2000;
  // Declared before the producers, so the threads are joined before the queue goes, even if an
  // assertion leaves the test early.
  ConcurrentQueue<std::pair<int, int>> queue;
  std::vector<std::jthread> producers;
  for (int id = 0; id < 3; ++id) {
    producers.emplace_back([&queue, id] {
      for (int i = 0; i < kEach; ++i) queue.Enqueue({id, i});
    });
  }
  std::array<int, 3> next{};
  std::pair<int, int> item;
  for (int taken = 0; taken < 3 * kEach; ++taken) {
    while (!queue.TryDequeue(item)) std::this_thread::yield();
    // Items of different producers may mix freely, but the numbers of each one must come in rising
    // order without a gap.
    ASSERT_EQ(item.second, next[item.first]++);
  }
  // Destroying the jthreads joins them, so nothing can be added while emptiness is checked.
  producers.clear();
  EXPECT_TRUE(queue.IsEmpty());
  queue.Enqueue({7, 7});
  EXPECT_THAT(queue.ToArray(), ElementsAre(std::pair(7, 7)));
}

}  // namespace
}  // namespace Tovalinka
