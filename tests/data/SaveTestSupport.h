#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/MainGame.h"
#include "data/save/GameDataBase.h"
#include "data/save/SaveRecord.h"
#include "data/save/SaveRecords.pb.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Des.h"
#include "platform/base/File.h"
#include "platform/base/Prefs.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {

constexpr const char* kTestKey = "5f0c2a9e-7b14-4d3e-a6c8-91e2d4b7f035";

// A data folder of its own, memory preferences and credentials, a known per-install key and
// account 7 on server 2, in a runtime of its own (whose store starts empty).
class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    MainGame::ResetCache();
    MainGame::SetEdsKey(kTestKey);
    world.emplace();
    SetOwner(7, 2);
  }
  void TearDown() override {
    world.reset();
    MainGame::ResetCache();
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  void SetOwner(std::int64_t account, std::int32_t server) {
    owner_ = {account, server};
    GameDataBase::saveOwner = [account, server] {
      return GameDataBase::SaveOwner{account, server};
    };
  }
  // A new run in a new runtime: nothing queued, no folder settled yet, the same owner.
  void Restart() {
    world.reset();
    world.emplace();
    SetOwner(owner_.accountID, owner_.serverID);
  }

  static NFMsg::CurScene Scene(std::int64_t hashIndex, const std::string& name = "Scene1") {
    NFMsg::CurScene s;
    s.set_hashindex(hashIndex);
    s.set_scenename(name);
    s.set_playerxpos(3);
    s.set_playerypos(-4);
    return s;
  }
  // The hashIndex of the record read, -1 when none was read.
  static std::int64_t ReadScene(const std::string& name = "SceneDataManager", bool clear = true) {
    std::int64_t got = -1;
    GameDataBase::PBDeSerialize<NFMsg::CurScene>(
        name, [&](NFMsg::CurScene& s) { got = s.hashindex(); }, clear);
    return got;
  }
  static std::string RecordPath(const std::string& name, bool clear = true) {
    return GameDataBase::GetPath(clear) + GameDataBase::GetHashKey(name, true) + ".data";
  }
  static std::string TempPath(const std::string& name, bool clear = true) {
    return GameDataBase::GetPath(clear) + "~$" + GameDataBase::GetHashKey(name, true) + ".data";
  }
  // The file a commit would write for the record.
  static std::string Encrypted(const google::protobuf::Message& m) {
    std::unique_ptr<google::protobuf::Message> copy(m.New());
    copy->CopyFrom(m);
    std::string bytes, error;
    EXPECT_TRUE(SaveRecord::Encode(*copy, bytes, error)) << error;
    return engine::Des::Encrypt(bytes, MainGame::crypticKey(), MainGame::crypticIV());
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    engine::File::CreateDirectories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::File::WriteAtomic(path, bytes));
  }
  static void SetFlag(const std::string& value) {
    WriteFile(GameDataBase::dontClearChacePath() + "SaveFlag", value);
  }

  engine::testing::TempAssets folders;
  engine::testing::LogCapture log;
  std::optional<engine::testing::World> world;

 private:
  GameDataBase::SaveOwner owner_;
};

}  // namespace varnos::testing
