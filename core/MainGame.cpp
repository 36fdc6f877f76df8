#include "core/MainGame.h"

#include <optional>

#include "platform/base/CredentialStore.h"
#include "platform/base/Log.h"
#include "platform/base/OsRandom.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"

namespace varnos {

void MainGame::Awake() {
  instance_ = engine::Ref<MainGame>(this);
  gameObject()->DontDestroyOnLoad();
}

void MainGame::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

std::string MainGame::gameServerID() { return engine::Prefs::GetString(gameServerIDKey, ""); }

void MainGame::SetGameServerID(const std::string& name) {
  engine::Prefs::SetString(gameServerIDKey, name);
}

bool MainGame::HasGameServerID() { return engine::Prefs::HasKey(gameServerIDKey); }

int MainGame::gameClientID() {
  if (!engine::Prefs::HasKey(gameClientIDKey)) {
    engine::Prefs::SetInt(gameClientIDKey, engine::Random::Range(1, 10000));
  }
  return engine::Prefs::GetInt(gameClientIDKey);
}

void MainGame::SetGameClientID(int id) { engine::Prefs::SetInt(gameClientIDKey, id); }

const std::string& MainGame::edsKey() {
  if (!mEdsKey.empty()) {
    if (!crypticBuilt_) BuildCryptic();
    return mEdsKey;
  }
  std::optional<std::string> key = engine::CredentialStore::Get(edsKeyName);
  if (key && !key->empty()) {
    // A copy left in the preferences is a secret in clear text; the store's key is the one in use.
    if (engine::Prefs::HasKey(edsKeyName)) engine::Prefs::DeleteKey(edsKeyName);
  } else {
    std::string left = engine::Prefs::GetString(edsKeyName, "");
    if (!left.empty()) {
      // Stored in the credential store before the preference entry goes, so that a crash in
      // between loses nothing.
      engine::CredentialStore::Set(edsKeyName, left);
      engine::Prefs::DeleteKey(edsKeyName);
      engine::Log::Info("MainGame: the per-install key moved to the credential store");
      key = std::move(left);
    } else {
      if (engine::Prefs::HasKey(edsKeyName)) engine::Prefs::DeleteKey(edsKeyName);
      key = engine::OsRandom::NewGuid();
      engine::CredentialStore::Set(edsKeyName, *key);
    }
  }
  if (key->size() < kKeyTextLength)
    engine::Log::Warning("MainGame: the stored per-install key is shorter than expected");
  mEdsKey = std::move(*key);
  BuildCryptic();
  return mEdsKey;
}

void MainGame::SetEdsKey(const std::string& key) {
  if (key.empty()) {
    engine::Log::Error("MainGame: an empty per-install key is refused");
    return;
  }
  if (key == mEdsKey) return;
  mEdsKey = key;
  engine::CredentialStore::Set(edsKeyName, key);
  BuildCryptic();
}

const engine::Des::Block& MainGame::crypticKey() {
  if (!crypticBuilt_) edsKey();
  return mCrypticKey;
}

const engine::Des::Block& MainGame::crypticIV() {
  if (!crypticBuilt_) edsKey();
  return mCrypticIV;
}

engine::Des::Block MainGame::KeyBytes(std::string_view text,
                                      const std::array<std::size_t, 8>& positions) {
  engine::Des::Block out{};
  for (std::size_t i = 0; i < positions.size(); ++i)
    out[i] = positions[i] < text.size() ? static_cast<std::uint8_t>(text[positions[i]]) : 0;
  return out;
}

void MainGame::BuildCryptic() {
  mCrypticKey = KeyBytes(mEdsKey, kCrypticKeyPositions);
  mCrypticIV = KeyBytes(mEdsKey, kCrypticIVPositions);
  crypticBuilt_ = true;
}

void MainGame::ResetCache() {
  mEdsKey.clear();
  mCrypticKey = {};
  mCrypticIV = {};
  crypticBuilt_ = false;
}

}  // namespace varnos
