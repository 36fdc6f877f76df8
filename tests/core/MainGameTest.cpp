/*
 * Checks the values MainGame keeps between runs: the key text that its cipher is built from, the
 * client id and the account name. The key text lives in the credential store and the others in the
 * preferences, with a static cache for the key in front. Resetting that cache stands for a
 * restart, and switching a store to memory again stands for a new installation. The last test
 * covers the life of the component instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/MainGame.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::CredentialStore;
using engine::Prefs;

class MainGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::UseMemory();
    CredentialStore::UseMemory();
    // The cached key is static and would carry over from an earlier test even though the stores
    // are empty again.
    MainGame::ResetCache();
  }
  void TearDown() override {
    MainGame::ResetCache();
    Prefs::UseMemory();
    CredentialStore::UseMemory();
  }
};

// Accepts the 8-4-4-4-12 form with lowercase digits only; an uppercase letter fails.
bool IsGuidText(const std::string& s) {
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    char c = s[i];
    // Works both ways: a hyphen out of place fails, and so does another character where a hyphen
    // belongs.
    if (hyphen != (c == '-')) return false;
    if (!hyphen && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The positions are part of every saved file: this pins them.
TEST_F(MainGameTest, CipherPositionsAreFixedAndAvoidTheGuidsFixedCharacters) {
  EXPECT_EQ(MainGame::kCrypticKeyPositions,
            (std::array<std::size_t, 8>{3, 0, 7, 10, 5, 16, 1, 20}));
  EXPECT_EQ(MainGame::kCrypticIVPositions,
            (std::array<std::size_t, 8>{12, 2, 21, 6, 9, 15, 4, 11}));
  std::set<std::size_t> all(MainGame::kCrypticKeyPositions.begin(),
                            MainGame::kCrypticKeyPositions.end());
  all.insert(MainGame::kCrypticIVPositions.begin(), MainGame::kCrypticIVPositions.end());
  // Two lists of eight give sixteen distinct positions, so key and IV share no character of the
  // text.
  EXPECT_EQ(all.size(), 16u);
  for (std::size_t p : all) {
    EXPECT_LT(p, MainGame::kKeyTextLength);
    // In a random GUID, 8, 13 and 18 are hyphens, 14 is the version digit and 19 holds the variant
    // bits, so these characters vary little or not at all.
    for (std::size_t fixed : {8u, 13u, 14u, 18u, 19u}) EXPECT_NE(p, fixed);
  }

  MainGame::SetEdsKey("0123abcd-ef45-4678-9abc-def012345678");
  auto text = [](const engine::Des::Block& b) { return std::string(b.begin(), b.end()); };
  // Each byte is the character at the listed position. The key starts with positions 3, 0, 7 and
  // 10, which hold 3, 0, d and f; the IV starts with 12, 2, 21 and 6, which hold 5, 2, b and c.
  EXPECT_EQ(text(MainGame::crypticKey()), "30dfb71a");
  EXPECT_EQ(text(MainGame::crypticIV()), "52bce6a4");
}

TEST_F(MainGameTest, AFreshInstallMakesAndStoresAKeyThatLastsAcrossRuns) {
  // Reading the key is enough to create and store it.
  const std::string key = MainGame::edsKey();
  EXPECT_TRUE(IsGuidText(key)) << "not a GUID's text form";
  EXPECT_EQ(CredentialStore::Get(MainGame::edsKeyName), key);
  EXPECT_FALSE(Prefs::HasKey(MainGame::edsKeyName));
  const engine::Des::Block cipherKey = MainGame::crypticKey();
  const engine::Des::Block iv = MainGame::crypticIV();
  EXPECT_EQ(cipherKey, MainGame::KeyBytes(key, MainGame::kCrypticKeyPositions));

  MainGame::ResetCache();  // a restart
  EXPECT_EQ(MainGame::crypticKey(), cipherKey);
  EXPECT_EQ(MainGame::crypticIV(), iv);
  EXPECT_EQ(MainGame::edsKey(), key);

  // Another installation gets another key.
  CredentialStore::UseMemory();
  // Needed along with the emptied store, since the cache would still answer with the old key.
  MainGame::ResetCache();
  EXPECT_NE(MainGame::edsKey(), key);
}

TEST_F(MainGameTest, AKeyLeftInThePreferencesMovesToTheCredentialStore) {
  const std::string old = "11111111-2222-4333-8444-555555555555";
  Prefs::SetString(MainGame::edsKeyName, old);
  EXPECT_EQ(MainGame::edsKey(), old);
  EXPECT_EQ(CredentialStore::Get(MainGame::edsKeyName), old);
  EXPECT_FALSE(Prefs::HasKey(MainGame::edsKeyName));
  EXPECT_EQ(MainGame::crypticKey(), MainGame::KeyBytes(old, MainGame::kCrypticKeyPositions));

  MainGame::ResetCache();
  EXPECT_EQ(MainGame::edsKey(), old);

  // With the store holding a key, a stale copy in the preferences is dropped, not used.
  Prefs::SetString(MainGame::edsKeyName, "stale-copy-of-some-key-0000");
  // The preferences are looked at when the key is loaded, so the cache has to be dropped before
  // the stale copy can be noticed.
  MainGame::ResetCache();
  EXPECT_EQ(MainGame::edsKey(), old);
  EXPECT_FALSE(Prefs::HasKey(MainGame::edsKeyName));
}

TEST_F(MainGameTest, WritingTheKeyStoresOnlyAChangeAndRebuildsTheCipher) {
  const std::string first = MainGame::edsKey();
  // The stored copy is removed behind the cache's back, so any write by the next call would show
  // as the entry coming back.
  CredentialStore::Delete(MainGame::edsKeyName);
  MainGame::SetEdsKey(first);  // the same: nothing is written
  EXPECT_FALSE(CredentialStore::Has(MainGame::edsKeyName));

  const std::string other = "abcdefab-cdef-4abc-9def-abcdefabcdef";
  MainGame::SetEdsKey(other);
  EXPECT_EQ(CredentialStore::Get(MainGame::edsKeyName), other);
  // The IV must follow the new key at once, without a cache reset in between.
  EXPECT_EQ(MainGame::crypticIV(), MainGame::KeyBytes(other, MainGame::kCrypticIVPositions));

  engine::Log::SetStderr(false);
  // An empty key is refused and the present one stays. Log output is switched off just around this
  // call.
  MainGame::SetEdsKey("");
  engine::Log::SetStderr(true);
  EXPECT_EQ(MainGame::edsKey(), other);
}

TEST_F(MainGameTest, KeyBytesOfAShortTextAreZeroPastItsEnd) {
  // Byte i takes the character at positions[i], so the output does not follow the order of the
  // text. "abc" covers positions 0 to 2, and a position from 3 on gives 0.
  engine::Des::Block b = MainGame::KeyBytes("abc", MainGame::kCrypticKeyPositions);
  EXPECT_EQ(b[1], 'a');  // position 0
  EXPECT_EQ(b[6], 'b');  // position 1
  EXPECT_EQ(b[0], 0);    // position 3
}

TEST_F(MainGameTest, ClientIdIsDrawnOnceBetweenOneAnd9999) {
  engine::Random::InitState(7);
  EXPECT_FALSE(Prefs::HasKey(MainGame::gameClientIDKey));
  int id = MainGame::gameClientID();
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 9999);
  EXPECT_EQ(Prefs::GetInt(MainGame::gameClientIDKey), id);
  // Under another seed, a second draw would very likely give another number, so an equal id shows
  // that the stored one was read.
  engine::Random::InitState(8);
  EXPECT_EQ(MainGame::gameClientID(), id);
  MainGame::SetGameClientID(42);
  EXPECT_EQ(MainGame::gameClientID(), 42);
}

TEST_F(MainGameTest, AccountNameIsKeptInThePreferences) {
  EXPECT_FALSE(MainGame::HasGameServerID());
  EXPECT_EQ(MainGame::gameServerID(), "");
  MainGame::SetGameServerID("");
  EXPECT_TRUE(MainGame::HasGameServerID());  // the key exists, however empty
  MainGame::SetGameServerID("guest-7");
  EXPECT_EQ(MainGame::gameServerID(), "guest-7");
  // The name is spelled out here, so changing the key under which existing installations keep
  // their account fails this test.
  EXPECT_EQ(Prefs::GetString("VarnoskelmarServerID"), "guest-7");
}

TEST_F(MainGameTest, TheRootObjectIsTheInstanceAndSurvivesSceneLoads) {
  engine::testing::World world;
  EXPECT_EQ(MainGame::Instance(), nullptr);
  engine::GameObject* root = engine::GameObject::Create("MainGame");
  auto* game = root->AddComponent<MainGame>();
  EXPECT_EQ(MainGame::Instance(), game);
  EXPECT_TRUE(game->serverCmd());
  // The switch is only requested here and has nothing to load; the next step carries it out, and
  // the root object must still be there afterwards.
  world.runtime.RequestSceneSwitch([] {});
  world.Step();
  EXPECT_EQ(MainGame::Instance(), game);
  // Destruction takes effect at once, so the instance must be null without another frame.
  engine::Object::DestroyImmediate(root);
  EXPECT_EQ(MainGame::Instance(), nullptr);
}

}  // namespace
}  // namespace varnos
