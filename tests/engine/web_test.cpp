/*
 * Sends requests to a local test server and checks what arrives there, what comes back, and which
 * files are left on disk. Fetch is awaited in a task, FetchNow blocks for a single answer, and
 * Transfer is watched over many frames. Failures come back as text in the response's error, not as
 * exceptions.
 */
#include "engine/net/web.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestServer;

class WebTest : public testing_support::EngineTest {
 protected:
  // The network runs in real time while frames are virtual, so each round sleeps a moment to let
  // data arrive before the next frame looks for it.
  void StepUntil(const std::function<bool()>& condition) {
    for (; !condition(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  TestServer server;
};

TEST_F(WebTest, SendsWhatWasAskedAndAnswersInTheNextVirtualFrame) {
  server.Answer("/*", {.body = "thanks"});
  std::vector<std::string> announced;
  const auto listening = Use<Web>().requested.Connect([&](auto& method, auto&) { announced.push_back(method); });
  std::vector<std::string> answers;
  Start(AppLifetime(), [&]() -> Task<> {
    answers.push_back((co_await Fetch({.address = server.Address("/a//b?c=1")})).body);
    answers.push_back((co_await Fetch({.method = "PUT", .address = server.Address("/log")})).body);
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    const WebRequest post{"POST", server.Address("/events"), {{"Signature", "f00"}}, std::string("a\0b", 3)};
    answers.push_back((co_await Fetch(post)).body);
    // Fails before anything is sent, so it is neither announced nor seen by the server.
    answers.push_back((co_await Fetch({})).error);
  });

  // Four requests are answered in four frames, however long the real exchange takes.
  Step(4);
  EXPECT_THAT(answers, ElementsAre("thanks", "thanks", "thanks", "No address"));
  EXPECT_THAT(announced, ElementsAre("GET", "PUT", "POST"));
  // Asserted, since the lines below index the third request.
  ASSERT_THAT(server.RequestLines(), ElementsAre("GET /a//b?c=1", "PUT /log", "POST /events"));
  EXPECT_EQ(server.Requests()[2].body, std::string("a\0b", 3));
  EXPECT_EQ(server.Requests()[2].headers["Signature"], "f00");
}

TEST_F(WebTest, HeadFollowsARedirectAndGivesTheLastHeaders) {
  server.Answer("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.Answer("/new", {.body = "12345"});
  // The limit of 1 must not refuse a length of 5, because HEAD brings no body.
  WebResponse response = FetchNow({.method = "HEAD", .address = server.Address("/old"), .sizeLimit = 1});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.headers["content-length"], "5");
  // The headers of the redirect itself must not mix with those of the final answer.
  EXPECT_FALSE(response.headers.contains("location"));
}

TEST_F(WebTest, AFailureIsAnErrorAndLeavesTheOldFile) {
  const auto file = folder.Path() / "downloads" / "kept";
  WriteFile(file, "old");
  server.Answer("/local", {.status = 302, .headers = {{"Location", "file://" + file.string()}}});
  server.Answer("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
  server.Answer("/long", {.body = std::string(101, 'x')});
  server.Answer("/stall", {.body = "abcd", .stallAfter = 2});
  // A file address is refused both when asked for directly and when a redirect leads to it. A line
  // break in a header value is refused because the rest would go out as a header of its own.
  const std::pair<WebRequest, const char*> cases[] = {
      {{.address = server.Address("/missing")}, "404"},
      {{.address = "file://" + file.string()}, "file"},
      {{.address = server.Address("/local")}, "file"},
      {{.address = server.Address("/circle")}, "redirects"},
      {{.address = server.Address("/long"), .sizeLimit = 100}, "longer than 100"},
      {{.address = server.Address("/stall"), .timeout = 0.1f}, "Timed out"},
      {{.address = server.Address("/long"), .headers = {{"A", "b\r\nC: d"}}}, "line break"},
  };
  // Taken by value, so that the target file can be filled in while the table stays constant.
  for (auto [request, error] : cases) {
    request.saveTo = file;
    EXPECT_THAT(FetchNow(request).error, HasSubstr(error)) << request.address;
  }
  EXPECT_EQ(ReadFile(file), "old");
  // The old file is alone in its folder, so no half-written download remains beside it.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
}

TEST_F(WebTest, ADownloadReportsProgressAndCanBePausedOrAborted) {
  // The transfers hang until the server is released, so frames must pass without waiting for them.
  Use<Web>().holdsVirtualTime = false;
  server.Answer("/big", {.body = std::string(4000, 'x'), .stallAfter = 1000});
  Transfer kept({.address = server.Address("/big"), .saveTo = folder.Path() / "kept"});
  Transfer aborted({.address = server.Address("/big"), .saveTo = folder.Path() / "aborted"});
  // The server stops after 1000 of 4000 bytes, a quarter.
  StepUntil([&] { return kept.Progress() == 0.25f && aborted.Progress() == 0.25f; });
  // The file appears under its own name only when it is complete.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "kept"));

  aborted.SetPaused(true);
  // Must work on a paused transfer and give the error at once, without another frame.
  aborted.Abort();
  EXPECT_EQ(aborted.Response().error, "Aborted");
  kept.SetPaused(true);
  // The rest is let go while the transfer is paused and must still arrive after it resumes.
  server.Release();
  kept.SetPaused(false);
  StepUntil([&] { return kept.IsDone(); });
  EXPECT_EQ(kept.Progress(), 1);
  EXPECT_EQ(ReadFile(folder.Path() / "kept").size(), 4000u);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "aborted"));
}

TEST_F(WebTest, VerifiesCertificates) {
  TestServer secure(TestServer::Scheme::Https);
  secure.Answer("/", {.body = "private"});
  EXPECT_THAT(FetchNow({.address = secure.Address("/")}).error, HasSubstr("certificate"));
  // The same address now passes, so the refusal above came from the unknown certificate and from
  // nothing else.
  Use<Web>().trustedCertificates = secure.CertificateFile();
  EXPECT_EQ(FetchNow({.address = secure.Address("/")}).body, "private");
}

}  // namespace
}  // namespace engine
