/*
 * Drives the save path from queue to disk and back. ProtobufSave queues a record under a name,
 * EndProtobuf commits the queue through encrypted temporaries that are renamed into place, and
 * PBDeSerialize reads a record back. Each account and server pair has its own folder with a
 * SaveFlag, which decides whether leftover temporaries are promoted or dropped. Tests imitate an
 * interrupted commit by planting a temporary and a flag value, then calling Restart so that the
 * next access settles the folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/base/Application.h"
#include "platform/base/Base64.h"
#include "platform/base/Md5.h"
#include "tests/data/SaveTestSupport.h"

namespace varnos::testing {
namespace {

using engine::File;

// Adds nothing to SaveTest; it gives these tests a suite name of their own.
class GameDataBaseTest : public SaveTest {};

TEST_F(GameDataBaseTest, CommitWritesEncryptedRecordsUnderHashedNamesPerAccountAndServer) {
  GameDataBase::ProtobufSave("SceneDataManager", Scene(41), true);
  NFMsg::Purchase purchase;
  auto* wait = purchase.add_waits();
  wait->set_transaction_id("t-1");
  wait->set_verifystr("receipt");
  GameDataBase::ProtobufSave("IapManager", purchase, GameDataBase::purchaseCanClear);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // A successful commit empties the queue; a failed one keeps it.
  EXPECT_EQ(GameDataBase::queuedCount(), 0u);

  const std::string prefix = engine::Application::persistentDataPath() + "/7_2";
  EXPECT_EQ(GameDataBase::clearChacePath(), prefix + "/Cache/Data/");
  EXPECT_EQ(GameDataBase::dontClearChacePath(), prefix + "/Cache/");
  // The file name is the MD5 of the record name followed by the key text, so it differs between
  // installs. With false as the second argument the record name is hashed alone.
  const std::string hash = engine::Md5::HexOf(std::string("SceneDataManager") + kTestKey);
  EXPECT_EQ(GameDataBase::GetHashKey("SceneDataManager", true), hash);
  EXPECT_EQ(GameDataBase::GetHashKey("SceneDataManager", false),
            engine::Md5::HexOf("SceneDataManager"));

  auto bytes = File::ReadAll(prefix + "/Cache/Data/" + hash + ".data");
  ASSERT_TRUE(bytes);
  // The cipher works on blocks of 8 bytes, so the stored size is a multiple of 8 whatever the
  // record's length.
  EXPECT_EQ(bytes->size() % 8, 0u);
  // Decrypting and parsing by hand checks the stored bytes themselves, independently of
  // PBDeSerialize, which is used further down.
  auto plain = engine::Des::Decrypt(*bytes, MainGame::crypticKey(), MainGame::crypticIV());
  ASSERT_TRUE(plain);
  NFMsg::CurScene back;
  ASSERT_TRUE(back.ParseFromString(*plain));
  EXPECT_EQ(back.hashindex(), 41);
  EXPECT_EQ(back.scenename(), "Scene1");
  EXPECT_TRUE(File::Exists(RecordPath("IapManager", GameDataBase::purchaseCanClear)));
  // The flag stays at 1 after a finished commit. Names starting with ~$ must be gone from both
  // folders by then.
  EXPECT_EQ(File::ReadAll(prefix + "/Cache/SaveFlag"), "1");
  for (const auto& folder : {prefix + "/Cache/", prefix + "/Cache/Data/"})
    for (const auto& name : File::List(folder)) EXPECT_FALSE(name.starts_with("~$")) << name;

  EXPECT_EQ(ReadScene(), 41);
  std::string receipt;
  EXPECT_TRUE(GameDataBase::PBDeSerialize<NFMsg::Purchase>(
      "IapManager", [&](NFMsg::Purchase& p) { receipt = p.waits(0).verifystr(); },
      GameDataBase::purchaseCanClear));
  EXPECT_EQ(receipt, "receipt");
}

TEST_F(GameDataBaseTest, TheLastRecordQueuedUnderANameWins) {
  GameDataBase::ProtobufSave("SceneDataManager", Scene(1), true);
  GameDataBase::ProtobufSave("SceneDataManager", Scene(2), true);
  // The queue is keyed by record name, so the second save replaces the first instead of adding an
  // entry.
  EXPECT_EQ(GameDataBase::queuedCount(), 1u);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  EXPECT_EQ(ReadScene(), 2);
}

TEST_F(GameDataBaseTest, AnEmptyCommitWritesNothing) {
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // Not even a SaveFlag appears when the queue is empty.
  EXPECT_EQ(File::List(GameDataBase::dontClearChacePath()), std::vector<std::string>{});
  EXPECT_EQ(ReadScene(), -1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);  // a missing record is no error
}

TEST_F(GameDataBaseTest, ManagersQueueUnderTheirOwnName) {
  // The name handed to the base constructor stands in for the name argument, so the member forms
  // of save and read below take none.
  struct SceneDataManager : GameDataBase {
    SceneDataManager() : GameDataBase("SceneDataManager") {}
  } manager;
  manager.ProtobufSave(Scene(5), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  std::int64_t got = 0;
  EXPECT_TRUE(manager.PBDeSerialize<NFMsg::CurScene>(
      [&](NFMsg::CurScene& s) { got = s.hashindex(); }, true));
  EXPECT_EQ(got, 5);
}

// A temporary left by a commit that stopped is settled by its own folder's flag.
TEST_F(GameDataBaseTest, ATemporaryIsPromotedWhenItsCommitFinishedAndDroppedWhenNot) {
  GameDataBase::ProtobufSave("SceneDataManager", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());

  // Flag 1 says that all temporaries of the commit were completely written, so the leftover
  // holding 2 replaces the committed 1 on the next read.
  WriteFile(TempPath("SceneDataManager"), Encrypted(Scene(2)));
  SetFlag("1");
  Restart();
  EXPECT_EQ(ReadScene(), 2);
  EXPECT_FALSE(File::Exists(TempPath("SceneDataManager")));

  // Flag 0 says that the commit stopped while writing. The temporary is dropped even though this
  // one would decode, and the record keeps the 2 promoted above.
  WriteFile(TempPath("SceneDataManager"), Encrypted(Scene(3)));
  SetFlag("0");
  Restart();
  EXPECT_EQ(ReadScene(), 2);
  EXPECT_FALSE(File::Exists(TempPath("SceneDataManager")));

  // A temporary with nothing before it and an unfinished commit: no record.
  WriteFile(TempPath("Map1"), Encrypted(Scene(9)));
  // The flag is still 0 from the step above.
  Restart();
  EXPECT_EQ(ReadScene("Map1"), -1);
  EXPECT_FALSE(File::Exists(TempPath("Map1")));
}

// With one flag for the device, another account's commit decided this account's temporaries.
TEST_F(GameDataBaseTest, AnotherAccountsCommitNeverSettlesThisAccountsTemporaries) {
  GameDataBase::ProtobufSave("SceneDataManager", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // Account 7 finished writing its temporaries (flag 1) and died before the renames.
  WriteFile(TempPath("SceneDataManager"), Encrypted(Scene(2)));
  // This flag lies in account 7's folder; the commits of the other accounts below write their own.
  SetFlag("1");

  // Account 8's commit fails half-way (its clearable folder cannot be made).
  Restart();
  SetOwner(8, 2);
  // A plain file takes the place of the Data folder. Other goes to the permanent folder and could
  // be written, while SceneDataManager could not, so the commit has to fail as a whole.
  WriteFile(GameDataBase::dontClearChacePath() + "Data", "not a folder");
  GameDataBase::ProtobufSave("Other", Scene(50), false);
  GameDataBase::ProtobufSave("SceneDataManager", Scene(51), true);
  EXPECT_FALSE(GameDataBase::EndProtobuf());
  EXPECT_EQ(GameDataBase::queuedCount(), 2u);  // kept for the next commit
  EXPECT_EQ(ReadScene("Other", false), -1);    // its temporary went with the failure

  Restart();
  SetOwner(7, 2);
  EXPECT_EQ(ReadScene(), 2);  // the finished commit survives

  // Now account 7 died while writing (flag 0) and account 9 commits successfully.
  WriteFile(TempPath("SceneDataManager"), "half a record");
  // Promoting this temporary would replace the good record holding 2 with bytes that do not
  // decode. Account 9's commit leaves a 1, but in account 9's folder.
  SetFlag("0");
  Restart();
  SetOwner(9, 2);
  GameDataBase::ProtobufSave("SceneDataManager", Scene(70), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  Restart();
  SetOwner(7, 2);
  EXPECT_EQ(ReadScene(), 2);  // the broken temporary was not promoted
}

// Without settling first, a commit's flag would promote an older run's stale temporaries.
TEST_F(GameDataBaseTest, ACommitSettlesTheFolderBeforeItRaisesTheFlag) {
  GameDataBase::ProtobufSave("Map1", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  WriteFile(TempPath("Map1"), Encrypted(Scene(9)));  // an unfinished commit's
  SetFlag("0");
  // A second kind of leftover, with a suffix after the temporary's name; settling has to sweep it
  // up too.
  WriteFile(TempPath("Map1") + ".tmp-123-4", "a write that was cut off");

  Restart();
  // Nothing is read between Restart and the commit, so EndProtobuf has to settle the folder
  // itself. Otherwise its flag of 1 would cover Map1's stale 9, and the last check would not find
  // 1.
  GameDataBase::ProtobufSave("Map2", Scene(2), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  EXPECT_FALSE(File::Exists(TempPath("Map1")));
  EXPECT_FALSE(File::Exists(TempPath("Map1") + ".tmp-123-4"));
  EXPECT_EQ(ReadScene("Map1"), 1);
  EXPECT_EQ(ReadScene("Map2"), 2);
}

TEST_F(GameDataBaseTest, AFailedWriteKeepsThePreviousRecordsAndTheQueue) {
  GameDataBase::ProtobufSave("SceneDataManager", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // The record's temporary cannot be written: a folder that settling cannot remove stands in
  // its place.
  ASSERT_TRUE(File::CreateDirectories(TempPath("SceneDataManager") + "/in the way"));
  // This record can be written, which shows that its temporary is taken back when the other one
  // fails.
  GameDataBase::ProtobufSave("A", Scene(10), false);
  GameDataBase::ProtobufSave("SceneDataManager", Scene(2), true);
  EXPECT_FALSE(GameDataBase::EndProtobuf());
  // Passes for a flag of 0 as well as for no flag at all; what matters is that a failed commit
  // does not look finished.
  EXPECT_NE(File::ReadAll(GameDataBase::dontClearChacePath() + "SaveFlag"), "1");
  EXPECT_FALSE(File::Exists(TempPath("A", false)));
  EXPECT_EQ(GameDataBase::queuedCount(), 2u);
  EXPECT_EQ(ReadScene(), 1);
  EXPECT_GT(log.Count(engine::LogType::Error), 0);

  // The inner folder goes first, since the outer one can be removed only once it is empty.
  File::Remove(TempPath("SceneDataManager") + "/in the way");
  File::Remove(TempPath("SceneDataManager"));
  // Nothing is queued again here: the records kept from the failed commit are written by this one.
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  EXPECT_EQ(ReadScene(), 2);
  EXPECT_EQ(ReadScene("A", false), 10);
}

TEST_F(GameDataBaseTest, NamesDependOnTheInstallAndFoldersOnAccountAndServer) {
  const std::string here = RecordPath("SceneDataManager");
  SetOwner(7, 3);
  EXPECT_NE(RecordPath("SceneDataManager"), here);
  SetOwner(8, 2);
  EXPECT_NE(RecordPath("SceneDataManager"), here);
  SetOwner(7, 2);
  // A new key changes the hashed file name but not the folder, which depends on account and server
  // alone.
  MainGame::SetEdsKey("0e1f2a3b-4c5d-4e6f-8a9b-0c1d2e3f4a5b");
  EXPECT_NE(RecordPath("SceneDataManager"), here);
  EXPECT_EQ(std::filesystem::path(RecordPath("SceneDataManager")).parent_path(),
            std::filesystem::path(here).parent_path());
}

// Every account and server once saved under "0_0": that folder is another player's state.
TEST_F(GameDataBaseTest, TheFolderOfASaveWithoutOwnerIsNeitherReadNorTouched) {
  SetOwner(0, 0);
  GameDataBase::ProtobufSave("SceneDataManager", Scene(5), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // The commit above left this folder's flag at 1, so settling it would promote this temporary and
  // change the listing compared at the end.
  WriteFile(TempPath("SceneDataManager"), Encrypted(Scene(6)));
  const std::string unowned = engine::Application::persistentDataPath() + "/0_0";
  const std::vector<std::string> before = File::List(unowned + "/Cache/Data");
  // Counts the warnings that mention the unowned folder.
  auto unownedLines = [this] {
    int n = 0;
    for (const auto& r : log.records())
      n += r.type == engine::LogType::Warning && r.message.find("0_0") != std::string::npos;
    return n;
  };
  // No warning is due while the save itself runs as account 0 on server 0.
  EXPECT_EQ(unownedLines(), 0);

  Restart();
  SetOwner(7, 2);
  EXPECT_EQ(ReadScene(), -1);
  GameDataBase::ProtobufSave("SceneDataManager", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  EXPECT_EQ(ReadScene(), 1);
  EXPECT_EQ(File::List(unowned + "/Cache/Data"), before);
  // One warning in total, although two reads and a commit have run since the owner was set.
  EXPECT_EQ(unownedLines(), 1);
}

TEST_F(GameDataBaseTest, RemovingARecordLeavesItsQueuedSuccessor) {
  GameDataBase::ProtobufSave("Map1", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  GameDataBase::ProtobufSave("Map1", Scene(2), true);
  // Removes the stored file but not the queued record, so the next read finds nothing and the next
  // commit writes 2. Removing a name that was never saved has no effect.
  GameDataBase::RemoveChace("Map1", true);
  GameDataBase::RemoveChace("Never", true);
  EXPECT_EQ(ReadScene("Map1"), -1);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  EXPECT_EQ(ReadScene("Map1"), 2);

  GameDataBase::ClearChace();
  // The clearable folder goes as a whole, while its parent, which holds the permanent records and
  // the flag, stays.
  EXPECT_FALSE(File::Exists(GameDataBase::clearChacePath()));
  EXPECT_TRUE(File::Exists(GameDataBase::dontClearChacePath()));
  GameDataBase::ClearChace();  // nothing to clear
}

TEST_F(GameDataBaseTest, DamagedFilesAreRefusedWithALogLine) {
  // The long scene name makes the record span several cipher blocks, so cutting off the last one
  // still leaves data to decrypt.
  GameDataBase::ProtobufSave("Map1", Scene(1, "a scene name long enough for three blocks"), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // Copied out first, because each case below overwrites the file.
  const std::string good = *File::ReadAll(RecordPath("Map1"));
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a multiple of 8", good.substr(0, good.size() - 3)},
      {"cut at a block", good.substr(0, good.size() - 8)},
      {"empty", ""},
      {"last byte flipped", good.substr(0, good.size() - 1) + char(good.back() ^ 0x40)},
      {"another install's key",
       engine::Des::Encrypt(Scene(1).SerializePartialAsString(),
                            MainGame::KeyBytes("x", {0, 0, 0, 0, 0, 0, 0, 0}),
                            MainGame::crypticIV())},
      {"not a record", Encrypted(NFMsg::Partner())},  // the bytes decode, as another type
  };
  for (const Case& c : cases) {
    WriteFile(RecordPath("Map1"), c.bytes);
    // Cleared for each case, so that the count of exactly one error belongs to this file alone.
    log.Clear();
    bool called = false;
    EXPECT_FALSE(GameDataBase::PBDeSerialize<NFMsg::SaveTileMap>(
        "Map1", [&](NFMsg::SaveTileMap&) { called = true; }, true))
        << c.what;
    EXPECT_FALSE(called) << c.what;
    ASSERT_EQ(log.Count(engine::LogType::Error), 1) << c.what;
    // The log line starts with the record's name and two spaces, not with its hashed file name.
    EXPECT_TRUE(log.records()[0].message.starts_with("Map1  ")) << log.records()[0].message;
    EXPECT_TRUE(File::Exists(RecordPath("Map1"))) << "a damaged file is kept: " << c.what;
  }
}

// A record or flag file that is a pipe, or a record over the cap, is refused without waiting on
// it or reading it whole, logged, and left where it is.
TEST_F(GameDataBaseTest, FilesThatCannotBeOursAreRefusedWithoutWaitingOrReadingThemWhole) {
  GameDataBase::ProtobufSave("Map1", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  const std::string record = RecordPath("Map1");
  ASSERT_TRUE(File::Remove(record));
  {
    // Opening a pipe for reading normally blocks until a writer appears, so a read that did not
    // look at the file's type first would hang here.
    engine::testing::PipeAt pipe(record);
    log.Clear();
    EXPECT_EQ(ReadScene("Map1"), -1);
    EXPECT_TRUE(log.Mentions("Map1  the record file cannot be read"));
    EXPECT_TRUE(log.Mentions("it is a pipe"));
    EXPECT_TRUE(File::Exists(record));
  }
  File::Remove(record);
  WriteFile(record, "");
  // Extends the empty file to one byte over the cap without writing that much data.
  ASSERT_EQ(::truncate(record.c_str(), GameDataBase::kMaxRecordBytes + 1), 0);
  log.Clear();
  EXPECT_EQ(ReadScene("Map1"), -1);
  EXPECT_TRUE(log.Mentions("larger than " + std::to_string(GameDataBase::kMaxRecordBytes)));
  // The unchanged size shows that the refused file was neither removed nor cut.
  EXPECT_EQ(File::Size(record), GameDataBase::kMaxRecordBytes + 1);

  // A flag that is a pipe reads as an unfinished commit: the temporary goes.
  File::Remove(record);
  // This temporary is complete and would decode, so its loss is due to the unreadable flag alone.
  WriteFile(TempPath("Map1"), Encrypted(Scene(5)));
  const std::string flag = GameDataBase::dontClearChacePath() + "SaveFlag";
  File::Remove(flag);
  engine::testing::PipeAt pipe(flag);
  Restart();
  log.Clear();
  EXPECT_EQ(ReadScene("Map1"), -1);
  EXPECT_FALSE(File::Exists(TempPath("Map1")));
  EXPECT_TRUE(log.Mentions("it is a pipe"));
}

// Without a checksum in the format, some flips inside the data decode; none may crash, and
// each refused one is logged.
TEST_F(GameDataBaseTest, EveryBitFlipOfASaveIsReadWithoutCrashing) {
  NFMsg::SaveTileMap map;
  for (int i = 0; i < 3; ++i) {
    auto* o = map.add_objdata();
    o->set_nowid(1000 + i);
    o->set_spriteid(i);
  }
  map.add_walkpoint(5);
  map.mutable_playerdyn()->set_intparam1(-3);
  GameDataBase::ProtobufSave("Map1", map, true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  const std::string good = *File::ReadAll(RecordPath("Map1"));
  int refused = 0, decoded = 0;
  for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
    std::string bad = good;
    // Flips one bit per round, counting through the file. Bit 19, for example, is byte 19 / 8 = 2
    // and mask 1 << 3 = 8.
    bad[bit / 8] = static_cast<char>(bad[bit / 8] ^ (1 << (bit % 8)));
    WriteFile(RecordPath("Map1"), bad);
    log.Clear();
    // A null callback is allowed: the record is decoded and the result reported, with nothing
    // handed on.
    if (GameDataBase::PBDeSerialize<NFMsg::SaveTileMap>("Map1", nullptr, true)) {
      ++decoded;
    } else {
      ++refused;
      EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
  }
  // Bounds the share of flips that slip through: with 20 decoded, at least 201 must have been
  // refused.
  EXPECT_GT(refused, 10 * decoded);
  RecordProperty("decoded", decoded);
}

TEST_F(GameDataBaseTest, AFailingCallbackIsLoggedAndTheReadStillCounts) {
  GameDataBase::ProtobufSave("Map1", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // The exception does not leave PBDeSerialize. It is logged under the record's name, and the
  // result stays true because the record itself was read.
  EXPECT_TRUE(GameDataBase::PBDeSerialize<NFMsg::CurScene>(
      "Map1", [](NFMsg::CurScene&) { throw std::runtime_error("bad scene"); }, true));
  EXPECT_TRUE(log.Mentions("Map1  bad scene"));
  EXPECT_TRUE(GameDataBase::PBDeSerialize<NFMsg::CurScene>("Map1", nullptr, true));
}

TEST_F(GameDataBaseTest, KeysNeverReachTheLog) {
  GameDataBase::ProtobufSave("Map1", Scene(1), true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());
  // Exactly 8 bytes, one whole cipher block, so the length alone is no reason to refuse it.
  WriteFile(RecordPath("Map1"), "garbage!");
  ReadScene("Map1");
  // Without this check the loop below would pass on an empty log.
  ASSERT_GT(log.records().size(), 0u);
  // Both forms are searched for: the key text and the raw bytes of the cipher key.
  const engine::Des::Block& k = MainGame::crypticKey();
  for (const auto& r : log.records()) {
    EXPECT_EQ(r.message.find(kTestKey), std::string::npos);
    EXPECT_EQ(r.message.find(std::string(k.begin(), k.end())), std::string::npos);
  }
}

TEST_F(GameDataBaseTest, TheTextCipherRoundTripsUnderTheKeyText) {
  // The text starts with the account number, 7 here, followed by the fixed 25 characters, which
  // makes 26.
  EXPECT_EQ(GameDataBase::pathEncryptStr(), std::string("7") + GameDataBase::kPathEncryptText);
  EXPECT_EQ(std::string_view(GameDataBase::kPathEncryptText).size(), 25u);
  auto header = GameDataBase::Encrypt(kTestKey, GameDataBase::pathEncryptStr());
  ASSERT_TRUE(header);
  EXPECT_EQ(engine::Base64::Decode(*header)->size() % 8, 0u);
  EXPECT_EQ(GameDataBase::Decrypt(*header, GameDataBase::pathEncryptStr()), kTestKey);

  // The key and vector are the characters at the fixed positions of the key text.
  const std::string keyText = "abcdefghijklmnopqrstuvwxyz";
  auto cipher =
      engine::Des::Encrypt("text", MainGame::KeyBytes(keyText, MainGame::kCrypticKeyPositions),
                           MainGame::KeyBytes(keyText, MainGame::kCrypticIVPositions));
  EXPECT_EQ(GameDataBase::Encrypt("text", keyText), engine::Base64::Encode(cipher));

  // A key text too short for the fixed positions gives an empty result, and so does input that is
  // not Base64.
  EXPECT_FALSE(GameDataBase::Encrypt("text", "short key"));
  EXPECT_FALSE(GameDataBase::Decrypt("not base64!", keyText));
  // A text that is too short is ignored, and the one in force stays.
  GameDataBase::SetPathEncryptText("too short");
  EXPECT_EQ(GameDataBase::pathEncryptStr(), std::string("7") + GameDataBase::kPathEncryptText);
}

}  // namespace
}  // namespace varnos::testing
