// Two programs on one data folder: the second is turned away before it reads anything, and can ask the first to come
// forward. Nothing else may ring, and no way around the lock lets a program write over another's work.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>
#include <poll.h>
#include <atomic>
#include <cstring>
#include <future>
#include <sstream>

#include "app/doorbell.h"
#include "app/driver_process.h"
#include "engine/storage/data_folder_claim.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "play/script.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr uid_t kNobody = 65534;

// The script passes through the shell's printf, so callers write "\\n", where a script given to
// play::Play in this process has a real "\n". `before` runs in the forked child alone and leaves
// this process as it was.
Finished Play(const fs::path& data, const std::string& script, const std::function<void()>& before = {}) {
  return RunDriver(fmt::format("--data-dir '{}'", data.string()), script, before);
}

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A bell that stops within a bound when the test is done with it: one that does not fails the test instead of hanging
// it, as it is left on a thread of its own.
class Bell {
 public:
  Bell(const fs::path& folder, std::function<void()> answer, Doorbell::Clock::duration merged = Doorbell::kMerged)
      : _bell(std::make_unique<Doorbell>(folder, std::move(answer), merged)) {}
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;
  ~Bell() {
    auto ended = std::make_shared<std::promise<void>>();
    auto future = ended->get_future();
    // The thread owns the bell and shares the promise, so both outlive this destructor when the
    // wait below gives up. The promise is kept only after reset() returns, which makes a ready
    // future mean that the bell has stopped. This future comes from a promise and not from
    // std::async, so destroying it does not block.
    std::thread([bell = std::move(_bell), ended]() mutable {
      bell.reset();
      ended->set_value();
    }).detach();
    if (future.wait_for(30s) != std::future_status::ready) ADD_FAILURE() << "the bell does not stop listening";
  }

 private:
  std::unique_ptr<Doorbell> _bell;
};

// A process of another user, which only root can start. Its status is what `work` gives; -1 when it does not end in a
// minute, and it is then killed.
class Nobody {
 public:
  static bool CanBe() { return geteuid() == 0; }

  // Both processes return from fork() here. The parent goes on with the test at once, while the
  // child does its work inside this constructor and leaves by _exit, so it never runs the rest of
  // the test or the parent's destructors, which would remove the temporary folder. After a failed
  // fork _child is -1 and Status() gives -1.
  explicit Nobody(const std::function<int()>& work) : _child(fork()) {
    if (_child != 0) return;
    // The order matters: groups and group id go first, because after setuid the process no longer
    // has the right to change them. If any step fails, the work is not run as root by mistake; the
    // status is 126 instead.
    const bool became = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    _exit(became ? work() : 126);
  }
  Nobody(const Nobody&) = delete;
  Nobody& operator=(const Nobody&) = delete;
  ~Nobody() { Status(); }

  // Polls 6000 times at 10 ms, about a minute in all. Once the child is reaped, _child is -1, so a
  // later call, such as the destructor's, skips the loop and gives the stored status again.
  int Status() {
    for (int tries = 0; _child > 0 && tries < 6000; ++tries) {
      int status = 0;
      if (waitpid(_child, &status, WNOHANG) == _child) {
        _child = -1;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      } else {
        std::this_thread::sleep_for(10ms);
      }
    }
    if (_child > 0) {
      kill(_child, SIGKILL);
      // Waiting after the kill leaves no zombie. The exchange clears _child at the same time, so
      // the process id is not used again once the system may give it to another process.
      waitpid(std::exchange(_child, -1), nullptr, 0);
    }
    return _status;
  }

 private:
  pid_t _child;
  int _status = -1;
};

// The first program here is the test, which holds the folder as the app does and has saved some progress.
TEST(OneCopyTest, ASecondProgramOnTheFolderIsTurnedAwayAndNothingSavedIsLost) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  const fs::path store = data / "store.json";
  {
    const DataFolderClaim held(data);
    // A second claim is refused even inside the process that holds the first.
    EXPECT_THROW(DataFolderClaim{data}, DataFolderInUse);
    WriteFile(store, R"({"first": 1})");
    const auto refused = Play(data, "open WordsEng\\nsolve 1\\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("another copy of the app is using the data folder " + data.string()));
    EXPECT_EQ(ReadFile(store), R"({"first": 1})");
  }
  const auto played = Play(data, "open WordsEng\\nsolve 1\\n");
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_THAT(ReadFile(store), testing::AllOf(HasSubstr(R"("first": 1)"), HasSubstr(R"("dog": 1)")));
  // This throws, and so fails the test, if the finished run left the folder claimed.
  const DataFolderClaim afterwards(data);
}

// The app itself, which stops before it needs a display.
TEST(OneCopyTest, ASecondStartOfTheAppSaysWhetherTheFirstCameForward) {
  const TemporaryFolder folder;
  const DataFolderClaim held(folder.Path());
  const auto start = [&] { return RunProgram("tovalinka", fmt::format("--data-dir '{}'", folder.Path().string())); };
  const std::string inUse = "another copy of the app is using the data folder " + folder.Path().string();
  // The folder is claimed but no bell hangs on it yet, so this start finds it in use and gets no
  // answer.
  const Finished unanswered = start();
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_THAT(unanswered.output, HasSubstr(inUse + ", and it does not answer"));
  std::atomic<int> answers = 0;
  const Bell bell(folder.Path(), [&] { ++answers; });
  const Finished answered = start();
  EXPECT_EQ(answered.status, 1);
  EXPECT_THAT(answered.output, HasSubstr(inUse + ", and its window was brought to the front"));
  EXPECT_EQ(answers, 1);
}

TEST(OneCopyTest, TheBellOfAFolderIsHeardByItsProgramAlone) {
  const TemporaryFolder folder;
  EXPECT_FALSE(Doorbell::Ring(folder.Path()));
  std::atomic<int> answers = 0;
  {
    // A merging time of zero lets two rings in quick succession both count, which the exact number
    // below relies on.
    const Bell bell(folder.Path(), [&] { ++answers; }, Doorbell::Clock::duration());
    // The same folder spelled another way must reach the same bell.
    EXPECT_TRUE(Doorbell::Ring(folder.Path() / "."));
    EXPECT_TRUE(Doorbell::Ring(folder.Path()));
    EXPECT_FALSE(Doorbell::Ring(folder.Path() / "other"));
    // A ring is answered before it is heard.
    EXPECT_EQ(answers, 2);
  }
  EXPECT_FALSE(Doorbell::Ring(folder.Path()));
}

TEST(OneCopyTest, AFloodOfRingsBringsTheWindowForwardOnce) {
  const TemporaryFolder folder;
  std::atomic<int> answers = 0;
  std::atomic<int> heard = 0;
  // With an hour of merging, all the rings fall into one span however slowly the test runs.
  const Bell bell(folder.Path(), [&] { ++answers; }, std::chrono::hours(1));
  {
    // The inner block ends by joining the threads, so both counters are final when they are read.
    std::vector<std::jthread> ringers;
    for (int i = 0; i < 4; ++i) {
      ringers.emplace_back([&] {
        // Ring gives a bool, which adds 1 when heard: 4 threads of 100 rings make 400. A ring
        // merged into an earlier one still has to report true.
        for (int ring = 0; ring < 100; ++ring) heard += Doorbell::Ring(folder.Path());
      });
    }
  }
  EXPECT_EQ(heard, 400);
  EXPECT_EQ(answers, 1);
}

TEST(OneCopyTest, ARingThatIsNotAnsweredWaitsNoLongerThanItsPatience) {
  const TemporaryFolder folder;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const Bell bell(folder.Path(), [released] { released.wait_for(1min); });
  // The ring runs on another thread so that the test can put its own bound on the wait.
  auto ring = std::async(std::launch::async, [&] { return Doorbell::Ring(folder.Path()); });
  const auto waited = ring.wait_for(30s);
  // Released before the assertion, which may return early: the destructor of a future from
  // std::async waits for its task, and the bell cannot stop while its answer is still blocked.
  release.set_value();
  ASSERT_EQ(waited, std::future_status::ready) << "the ring waits for an answer without a bound";
  EXPECT_FALSE(ring.get());
}

// Root may reach another user's bell, which alone can tell who rings.
TEST(OneCopyTest, ARingFromAnotherUserIsRefused) {
  if (!Nobody::CanBe()) GTEST_SKIP() << "only root can ring as another user";
  const TemporaryFolder folder;
  ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNobody), 0);
  // The pipes are made before the fork so that both processes hold them. One byte on `ready` says
  // that the bell is listening; one on `done` says that root's ring is over.
  int ready[2];
  int done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  Nobody other([&] {
    std::atomic<int> answers = 0;
    {
      // Without merging, an answer to root's ring would add to the one for the user's own ring and
      // make 2, so exactly 1 shows that root's was refused. The inner block stops the bell before
      // the count is read.
      const Doorbell bell(folder.Path(), [&] { ++answers; }, Doorbell::Clock::duration());
      if (write(ready[1], "!", 1) != 1) return 3;
      pollfd wait{.fd = done[0], .events = POLLIN, .revents = 0};
      if (poll(&wait, 1, 60'000) != 1) return 4;
      if (!Doorbell::Ring(folder.Path())) return 2;
    }
    return answers == 1 ? 0 : 1;
  });
  pollfd wait{.fd = ready[0], .events = POLLIN, .revents = 0};
  // The time limit is needed because this process holds a write end of the pipe too, so a child
  // that dies early causes no end of file.
  ASSERT_EQ(poll(&wait, 1, 60'000), 1) << "the other user's bell did not start";
  EXPECT_FALSE(Doorbell::Ring(folder.Path()));
  ASSERT_EQ(write(done[1], "!", 1), 1);
  EXPECT_EQ(other.Status(), 0) << "1: it answered root's ring; 2: it did not hear its own user; others: it failed";
  for (const int end : {ready[0], ready[1], done[0], done[1]}) close(end);
}

// Each way around the lock, with a copy's work in the folder that must not be written over.

TEST(OneCopyTest, AFolderRemovedUnderTheAppIsLeftToTheCopyThatStartsOnItsSuccessor) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  std::ostringstream said;
  Bytes theirs;
  {
    play::Session first({.dataFolder = data, .output = &said});
    play::Play(first, "open WordsEng\nsolve 1\n");
    // The first session is still open and goes on with the folder gone. The second program then
    // makes a new one at the same path, and must be able to claim it.
    fs::remove_all(data);
    const auto second = Play(data, "open WordsEng\\nsolve 2\\n");
    ASSERT_EQ(second.status, 0) << second.output;
    theirs = ReadFile(data / "store.json");
    play::Play(first, "solve 1\nleave\n");
  }
  // Read after the first session has closed, so that anything it writes on its way out would show
  // as well.
  EXPECT_EQ(ReadFile(data / "store.json"), theirs);
  EXPECT_EQ(Count(said.str(), "removed or replaced while the app ran"), 1) << said.str();
}

TEST(OneCopyTest, AFolderThatMayBeWrittenButNotReadIsLockedAllTheSame) {
  if (!Nobody::CanBe()) GTEST_SKIP() << "root reads every folder, and only root can become another user";
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  // The other user needs execute permission on the parent folder to reach `data` inside it.
  fs::permissions(folder.Path(), fs::perms::others_exec, fs::perm_options::add);
  fs::create_directory(data);
  ASSERT_EQ(chown(data.c_str(), kNobody, kNobody), 0);
  // These replace the earlier permissions: the owner may create and open files by name but not
  // list or open the folder for reading.
  fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
  Nobody other([&] {
    const DataFolderClaim first(data);
    try {
      const DataFolderClaim second(data);
    } catch (const DataFolderInUse&) {
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(other.Status(), 0) << "a second claim on the folder was let in";
}

// A status of its own lets the test tell a system that refuses the filter, where it skips, from a
// driver that failed.
constexpr int kNoFilter = 77;

// In this process and in those it starts, a lock fails as it does on a file system that has none.
void FailEveryLock() {
#if defined(__x86_64__)
  constexpr uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif
  // Call numbers differ between architectures, so that is checked first: a match jumps over the
  // first ALLOW, and any other architecture is let through. Then the call number is loaded; flock
  // falls through to the ENOLCK result, while other calls jump over it to the last ALLOW.
  sock_filter rules[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{.len = std::size(rules), .filter = rules};
  // Without no_new_privs, an ordinary user may not install a filter. The filter survives fork and
  // exec, so it reaches the driver through the shell.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    // dprintf writes straight to the descriptor, as _exit flushes no stdio buffers. The text
    // arrives in the program's output and becomes the reason for the skip.
    dprintf(STDOUT_FILENO, "locks cannot be made to fail here: %s\n", std::strerror(errno));
    _exit(kNoFilter);
  }
}

TEST(OneCopyTest, AFolderThatCannotBeLockedIsPlayedInButNotWritten) {
  const TemporaryFolder folder;
  const fs::path store = folder.Path() / "store.json";
  WriteFile(store, R"({"first": 1})");
  // The filter cannot be taken off again, so it is installed in the child and the locks of this
  // process keep working.
  const auto played = Play(folder.Path(), "open WordsEng\\nsolve 1\\n", FailEveryLock);
  if (played.status == kNoFilter) GTEST_SKIP() << played.output;
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_THAT(played.output, HasSubstr("cannot be locked against a second copy of the app")) << played.output;
  EXPECT_EQ(ReadFile(store), R"({"first": 1})");
}

}  // namespace
}  // namespace app
