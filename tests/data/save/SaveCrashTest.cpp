#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/base/Application.h"
#include "tests/data/SaveTestSupport.h"

namespace varnos::testing {
namespace {

using namespace std::chrono_literals;

// The records of one commit, all carrying the version v: two in the clearable folder, one in
// the permanent one; the map is large enough for a commit to take a while.
void QueueVersion(std::int64_t v) {
  NFMsg::CurScene scene;
  scene.set_hashindex(v);
  scene.set_scenename("Town1");
  GameDataBase::ProtobufSave("SceneDataManager", scene, true);
  NFMsg::SaveTileMap map;
  map.add_walkpoint(static_cast<std::int32_t>(v));
  for (int i = 0; i < 400; ++i) {
    auto* o = map.add_objdata();
    o->set_nowid(i);
    o->set_relevanceid(static_cast<std::int32_t>(v));
  }
  GameDataBase::ProtobufSave("Town1", map, true);
  NFMsg::Purchase purchase;
  purchase.add_waits()->set_transaction_id(std::to_string(v));
  GameDataBase::ProtobufSave("IapManager", purchase, false);
}

// Commits versions from `first` on until killed, reporting each finished one on the pipe.
[[noreturn]] void CommitForever(std::int64_t first, int out) {
  for (std::int64_t v = first;; ++v) {
    QueueVersion(v);
    if (!GameDataBase::EndProtobuf()) _exit(3);
    if (write(out, &v, sizeof v) != sizeof v) _exit(4);
  }
}

// The last version reported, waiting at most `limit` for the first one; -1 when none came.
std::int64_t LastReported(int in, std::chrono::milliseconds limit, bool wait) {
  std::int64_t last = -1, v = 0;
  pollfd p{in, POLLIN, 0};
  if (wait && poll(&p, 1, static_cast<int>(limit.count())) <= 0) return -1;
  while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
    if (read(in, &v, sizeof v) != sizeof v) break;
    last = v;
  }
  return last;
}

struct Versions {
  std::int64_t scene = -1, map = -1, purchase = -1;
};

Versions ReadAll() {
  Versions got;
  GameDataBase::PBDeSerialize<NFMsg::CurScene>(
      "SceneDataManager", [&](NFMsg::CurScene& s) { got.scene = s.hashindex(); }, true);
  GameDataBase::PBDeSerialize<NFMsg::SaveTileMap>(
      "Town1",
      [&](NFMsg::SaveTileMap& m) {
        if (m.walkpoint_size() == 1 && m.objdata_size() == 400) got.map = m.walkpoint(0);
      },
      true);
  GameDataBase::PBDeSerialize<NFMsg::Purchase>(
      "IapManager",
      [&](NFMsg::Purchase& p) {
        if (p.waits_size() == 1) got.purchase = std::stoll(p.waits(0).transaction_id());
      },
      false);
  return got;
}

// A child commits in a loop and is killed at random moments; after each kill every record
// decodes and all of them are the last finished commit or the one after it.
TEST_F(SaveTest, AKilledCommitLeavesEveryRecordOldOrEveryRecordNew) {
  // On a memory file system syncs cost nothing, so the kills spread over every step of a
  // commit instead of falling mostly into the disk's syncs.
  std::string shm = "/dev/shm/varnos-crash-XXXXXX";
  const bool inMemory = engine::File::IsDirectory("/dev/shm") && ::mkdtemp(shm.data()) != nullptr;
  if (inMemory) engine::Application::SetPersistentDataPath(shm);
  struct Cleanup {
    bool on;
    std::string path;
    ~Cleanup() {
      std::error_code ec;
      if (on) std::filesystem::remove_all(path, ec);
    }
  } cleanup{inMemory, shm};
  constexpr int kKills = 50;
  std::mt19937 rng(0x5a7e);
  std::uniform_int_distribution<int> pause(0, 4000);  // microseconds after the first commit
  std::int64_t committed = 0;
  const auto end = std::chrono::steady_clock::now() + 60s;
  int kills = 0;
  for (; kills < kKills && std::chrono::steady_clock::now() < end; ++kills) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      CommitForever(committed + 1, fds[1]);
    }
    close(fds[1]);
    std::int64_t first = LastReported(fds[0], 10s, true);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::int64_t last = LastReported(fds[0], 0ms, false);
    close(fds[0]);
    ASSERT_GE(first, committed + 1) << "the child committed nothing";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    if (last > first) first = last;

    Restart();
    log.Clear();
    Versions v = ReadAll();
    ASSERT_EQ(log.Count(engine::LogType::Error), 0) << log.records()[0].message;
    ASSERT_TRUE(v.scene == first || v.scene == first + 1) << v.scene << " after " << first;
    ASSERT_EQ(v.map, v.scene) << "kill " << kills;
    ASSERT_EQ(v.purchase, v.scene) << "kill " << kills;
    committed = v.scene;
  }
  EXPECT_EQ(kills, kKills);
  RecordProperty("commits", static_cast<int>(committed));
}

}  // namespace
}  // namespace varnos::testing
