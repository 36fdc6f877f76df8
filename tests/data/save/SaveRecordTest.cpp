/*
 * Checks that SaveRecord writes the NFMsg save messages in protobuf wire format and reads them
 * back. The tests build a message, pass it through the local Encode, then compare the bytes as hex
 * text or hand them to SaveRecord::Decode. Where VARNOS_PROTOC is defined, one more test saves a
 * map through GameDataBase, decrypts the file and has protoc print it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/save/SaveRecord.h"
#include "tests/data/SaveTestSupport.h"

namespace varnos::testing {
namespace {

std::string Encode(google::protobuf::Message& m) {
  std::string bytes, error;
  EXPECT_TRUE(SaveRecord::Encode(m, bytes, error)) << error;
  return bytes;
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The bytes are read as unsigned so that values above 7f give table positions from 0 to 15: ac
  // gives 10 and 12, printed as "ac".
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(SaveRecordTest, RequiredFieldsAreWrittenEvenWhenZero) {
  NFMsg::SceneObjData fresh;
  EXPECT_EQ(Hex(Encode(fresh)), "08 00 10 00 18 00 20 00 28 00");
  // A fresh map writes its required player record, itself with zeros.
  NFMsg::SaveTileMap map;
  EXPECT_EQ(Hex(Encode(map)), "22 0a 08 00 10 00 18 00 20 00 28 00");
  NFMsg::CurScene scene;
  EXPECT_EQ(Hex(Encode(scene)), "08 00 12 00 18 00 20 00 28 00 38 00");
}

TEST(SaveRecordTest, WalkPointsAreUnpackedAndNegativesTakeTenBytes) {
  NFMsg::SaveTileMap map;
  for (int key : {1, 2, 300}) map.add_walkpoint(key);
  std::string bytes = Encode(map);
  // 300 is 2 * 128 + 44, so it is sent as ac (44 with the continuation bit) and 02. A packed list
  // would have a single tag, 1a, and a length instead.
  EXPECT_EQ(Hex(bytes).substr(0, 23), "18 01 18 02 18 ac 02 22");  // three field-3 varints

  NFMsg::SceneObjDynamic d;
  d.set_intparam1(-1);
  bytes = Encode(d);
  // An int32 is widened to 64 bits before it is written, so -1 needs ten groups of seven bits:
  // nine ff bytes and a final 01.
  EXPECT_EQ(Hex(bytes), "08 00 10 00 18 ff ff ff ff ff ff ff ff ff 01 20 00 28 00");
  NFMsg::SceneObjDynamic back;
  std::string error;
  ASSERT_TRUE(SaveRecord::Decode(bytes, back, error)) << error;
  EXPECT_EQ(back.intparam1(), -1);
}

TEST(SaveRecordTest, UnknownFieldsAreKeptAndMissingRequiredOnesRefused) {
  NFMsg::Partner p;
  p.set_id(-5);
  p.set_hp(120);
  std::string bytes = Encode(p) + std::string("\xa0\x06\x07", 3);  // field 100 = 7
  NFMsg::Partner back;
  std::string error;
  ASSERT_TRUE(SaveRecord::Decode(bytes, back, error)) << error;
  EXPECT_EQ(back.hp(), 120);
  EXPECT_EQ(Encode(back), bytes);

  // back still holds hp 120 from the decode above, so this also shows that an earlier value does
  // not satisfy the requirement.
  EXPECT_FALSE(SaveRecord::Decode(std::string("\x08\x05", 2), back, error));  // no hp
  EXPECT_NE(error.find("hp"), std::string::npos);
  EXPECT_FALSE(SaveRecord::Decode(std::string("\x08", 1), back, error));  // cut off
}

TEST(SaveRecordTest, NestedRecordsGetTheirRequiredFieldsToo) {
  NFMsg::SaveTileMap map;
  map.add_objdynamic()->add_buffs()->set_buffid(9);
  map.add_objdata();
  std::string bytes = Encode(map);
  NFMsg::SaveTileMap back;
  std::string error;
  ASSERT_TRUE(SaveRecord::Decode(bytes, back, error)) << error;
  EXPECT_EQ(back.objdynamic(0).buffs(0).buffid(), 9);
  // Only buffid was set above, so overlaycount is present here because encoding filled it in two
  // levels down.
  EXPECT_TRUE(back.objdynamic(0).buffs(0).has_overlaycount());
}

#ifdef VARNOS_PROTOC
// What the client writes is the proto's own wire form: protoc reads a decrypted save file.
TEST_F(SaveTest, ASaveFileDecodesWithProtocAfterDecryption) {
  NFMsg::SaveTileMap map;
  auto* o = map.add_objdata();
  o->set_nowid(268451853);
  o->set_spriteid(12);
  o->set_sceneobjtype(2);
  map.add_walkpoint(4097);
  map.add_walkpoint(4098);
  auto* dyn = map.mutable_playerdyn();
  dyn->set_intparam1(-7);
  dyn->add_buffs()->set_buffid(31);
  GameDataBase::ProtobufSave("Town1", map, true);
  ASSERT_TRUE(GameDataBase::EndProtobuf());

  auto file = engine::File::ReadAll(RecordPath("Town1"));
  ASSERT_TRUE(file);
  auto plain = engine::Des::Decrypt(*file, MainGame::crypticKey(), MainGame::crypticIV());
  ASSERT_TRUE(plain);
  const std::string in = (folders.data() / "plain.bin").string();
  const std::string out = (folders.data() / "decoded.txt").string();
  {
    // The stream must be closed before protoc opens the file, which the end of this block does.
    std::ofstream f(in, std::ios::binary);
    f << *plain;
  }
  // 2>&1 puts protoc's own errors in the output file, which the assertion below prints when the
  // command fails.
  std::string command = std::string("'") + VARNOS_PROTOC +
                        "' --proto_path='" VARNOS_SOURCE_DIR
                        "' --decode=NFMsg.SaveTileMap data/save/SaveRecords.proto < '" +
                        in + "' > '" + out + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << *engine::File::ReadAll(out);
  std::string text = *engine::File::ReadAll(out);
  EXPECT_NE(text.find("objData {\n  nowID: 268451853\n  spriteID: 12\n  sceneObjType: 2\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("walkPoint: 4097\nwalkPoint: 4098\n"), std::string::npos) << text;
  EXPECT_NE(text.find("intParam1: -7"), std::string::npos) << text;
  EXPECT_NE(text.find("buffId: 31"), std::string::npos) << text;
}
#endif

}  // namespace
}  // namespace varnos::testing
