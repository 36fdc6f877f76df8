#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Des.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"

namespace varnos {

// The client's root object: one per run, on an object that survives scene loads. It holds the
// account identity kept in the stored preferences and the per-install key kept in the protected
// credential store, from which the local save's cipher key and vector are made.
//
// The identity and key operations are static (usable before and without the root object);
// the key material is cached for the run once read. Main thread only.
class MainGame : public engine::Component {
  ENGINE_COMPONENT(MainGame, engine::Component)

 public:
  static constexpr const char* gameServerIDKey = "VarnoskelmarServerID";
  static constexpr const char* gameClientIDKey = "VarnoskelmarClintID";
  // The per-install key's entry in the credential store (and, from earlier installations, in
  // the stored preferences, from where it is moved on first read).
  static constexpr const char* edsKeyName = "VarnoskelmarOnlyKey";

  // The characters of the per-install key (a GUID's text, "xxxxxxxx-xxxx-4xxx-yxxx-...") that
  // make the cipher key and the vector, in this order. They avoid the hyphens and the GUID's
  // fixed version and variant digits. Every local save depends on them: never change them.
  static constexpr std::array<std::size_t, 8> kCrypticKeyPositions{3, 0, 7, 10, 5, 16, 1, 20};
  static constexpr std::array<std::size_t, 8> kCrypticIVPositions{12, 2, 21, 6, 9, 15, 4, 11};
  // Every position lies below this; a key text needs at least this many characters.
  static constexpr std::size_t kKeyTextLength = 22;

  // The root object, or nullptr when there is none.
  static MainGame* Instance() { return instance_.get(); }

  // The account web server's base address, to which each path is appended (a deployment
  // setting; empty until set).
  static const std::string& wwwIp() { return wwwIp_; }
  static void SetWwwIp(std::string address) { wwwIp_ = std::move(address); }
  // The asset server's address without scheme ("host:port/"), a deployment setting the asset
  // loader starts from; the version check replaces it with the address the web server reports.
  static const std::string& assetServerPath() { return assetServerPath_; }
  static void SetAssetServerPath(std::string address) { assetServerPath_ = std::move(address); }

  // True on every fourth frame of the root object's loop (frame count & 3 == 3): the loop sets it
  // before other objects update, and periodic work (the window clean-up) keys on it.
  static bool isUpdateFrame() {
    bool* flag = isUpdateFrame_.find();
    return flag && *flag;
  }
  static void SetUpdateFrame(bool on) { isUpdateFrame_ = on; }

  // The server command flag, from the version check's reply.
  bool serverCmd() const { return mbServerCmd; }
  void SetServerCmd(bool on) { mbServerCmd = on; }

  // The account name: the empty text when none is stored.
  static std::string gameServerID();
  static void SetGameServerID(const std::string& name);
  static bool HasGameServerID();

  // The client id, 1 to 9999, drawn and stored on the first read.
  static int gameClientID();
  static void SetGameClientID(int id);

  // The per-install key: from the credential store; else moved there from a preference entry
  // left by an earlier installation; else a new GUID, stored at once. A secret: never logged.
  static const std::string& edsKey();
  // Stores a different key (an empty one is refused) and rebuilds the cipher key and vector.
  static void SetEdsKey(const std::string& key);
  static const engine::Des::Block& crypticKey();
  static const engine::Des::Block& crypticIV();

  // The eight characters of `text` at `positions` as ASCII bytes; a position past the end of
  // a short text gives 0.
  static engine::Des::Block KeyBytes(std::string_view text,
                                     const std::array<std::size_t, 8>& positions);

  // Forgets the cached key material, as a new run starts without it (tests).
  static void ResetCache();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void BuildCryptic();

  static inline engine::RuntimeInstance<MainGame> instance_;
  static inline engine::PerRuntime<bool> isUpdateFrame_;
  static inline std::string wwwIp_;
  static inline std::string assetServerPath_;
  static inline std::string mEdsKey;
  static inline engine::Des::Block mCrypticKey{};
  static inline engine::Des::Block mCrypticIV{};
  static inline bool crypticBuilt_ = false;

  bool mbServerCmd = true;
};

}  // namespace varnos
