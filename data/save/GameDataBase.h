#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Runtime.h"

namespace google::protobuf {
class Message;
}

namespace varnos {

// The local save store: the player's world state as encrypted save records (NFMsg), one file
// per record in folders per account and game server, written together in two phases so that a
// run that dies in a commit leaves every old or every new record readable, never a mix.
//
// Folders: <persistent data>/<accountID>_<serverID>/Cache/ (permanent) and .../Cache/Data/
// (clearable). A record named N is the file md5(N + per-install key) + ".data", its temporary
// "~$" + that name. A file is the record's bytes under DES-CBC/PKCS#7 with the root object's
// cipher key and vector, nothing else.
//
// Commit (EndProtobuf): the account's folders are settled first (see below) and every queued
// record is encoded and encrypted. A single record replaces its file atomically. Several go
// in two phases: the commit flag, a file "SaveFlag" in the account's permanent folder, stops
// saying 1 (it is removed, its folder synced); every record is written as its temporary, which
// is synced, and so are the folders holding them; the flag becomes 1, synced; every temporary
// is renamed over its record. Settling promotes the temporaries a commit left behind when the
// flag says 1 and deletes them otherwise (an absent flag reads 0); it runs before a folder's
// first read and before every commit, so one account's commit never settles another's
// temporaries.
//
// Base of the managers whose state is saved this way; the queue and the operations are
// the current runtime's (a new runtime is a new run). Main thread only.
class GameDataBase {
 public:
  // Where the save folders belong: the account and the game server of this run. The root
  // object installs the source (for the current runtime); without one, account 0 on server 0.
  // Once an owner is known, a folder "0_0" left by a run that saved without one is not read
  // and not touched (said once per run).
  struct SaveOwner {
    std::int64_t accountID = 0;
    std::int32_t serverID = 0;
  };
  static inline engine::PerRuntime<std::function<SaveOwner()>> saveOwner;

  static constexpr const char* kFlagFile = "SaveFlag";
  static constexpr const char* kTempPrefix = "~$";
  static constexpr const char* kExtension = ".data";
  // Larger files are not ours and are not read: the flag holds "0" or "1", a record one
  // manager's encrypted state.
  static constexpr std::size_t kMaxFlagBytes = 16;
  static constexpr std::size_t kMaxRecordBytes = std::size_t{64} << 20;
  // The pending-purchase record lives in the clearable folder, where the cloud save restores
  // it too (nothing clears that folder but a restore).
  static constexpr bool purchaseCanClear = true;
  // The default of the fixed text that completes the cloud-save header's key text.
  static constexpr const char* kPathEncryptText = "Varnoskelmar.Cloud.Save.1";

  struct SaveData {
    std::shared_ptr<google::protobuf::Message> protobuf;
    bool canclear = true;
  };

  explicit GameDataBase(std::string fullName) : fullName_(std::move(fullName)) {}
  virtual ~GameDataBase() = default;

  // The manager's class name, its own record's name ("SceneDataManager").
  const std::string& fullName() const { return fullName_; }

  // Queues a copy of the record under the manager's own name / under `_name`; a record queued
  // under the same name is replaced. Nothing is written before EndProtobuf.
  void ProtobufSave(const google::protobuf::Message& _protobuf, bool _canclear) const {
    ProtobufSave(fullName_, _protobuf, _canclear);
  }
  static void ProtobufSave(const std::string& _name, const google::protobuf::Message& _protobuf,
                           bool _canclear);

  // Commits the queue. True when every record is in place (or promoted at the next settling);
  // false, logged, when a record could not be encoded or a file could not be written: the
  // previous records stay, the queue is kept for the next commit.
  static bool EndProtobuf();

  // Reads the record of that name from the clearable (true) or permanent folder and hands it to
  // the callback. True when a record was read (also when the callback is empty or fails); false
  // when there is none or it cannot be decrypted and decoded (logged: the name, two blanks, the
  // reason).
  template <class T>
  bool PBDeSerialize(const std::function<void(T&)>& _data, bool _canClear) const {
    return PBDeSerialize<T>(fullName_, _data, _canClear);
  }
  template <class T>
  static bool PBDeSerialize(const std::string& name, const std::function<void(T&)>& _data,
                            bool _canClear) {
    T record;
    if (!ReadRecord(name, _canClear, record)) return false;
    if (_data) {
      try {
        _data(record);
      } catch (const std::exception& e) {
        engine::Log::Error(name + "  " + e.what());
      } catch (...) {
        engine::Log::Error(name + "  unknown failure");
      }
    }
    return true;
  }

  // Deletes the record's file (not a queued record, not a temporary).
  static void RemoveChace(const std::string& _fileName, bool _clear);
  // Deletes the clearable folder with everything in it.
  static void ClearChace();

  static std::string accountPrefix();
  static std::string clearChacePath();
  static std::string dontClearChacePath();
  static std::string GetPath(bool _canClear) {
    return _canClear ? clearChacePath() : dontClearChacePath();
  }
  static std::string GetHashKey(const std::string& _key, bool isNew);
  static std::string GetMD5(const std::string& key);
  // Promotes the record's temporary when there is one: renamed over the record file at once.
  static bool Renamefile(const std::string& name, bool _canClear);

  // The key text of the cloud-save header: the account id followed by the fixed text.
  static std::string pathEncryptStr();
  // A deployment may give the fixed text (25 characters) that the account web server shares.
  static void SetPathEncryptText(std::string text);
  // The text cipher: DES-CBC/PKCS#7 under eight characters of the key text for the key and
  // eight for the vector (the root object's positions), as Base64. The key text needs at
  // least 22 characters; a shorter one, or a Decrypt input that is not the cipher's, gives
  // nothing (logged).
  static std::optional<std::string> Encrypt(const std::string& text, const std::string& key);
  static std::optional<std::string> Decrypt(const std::string& text, const std::string& key);

  static std::size_t queuedCount() { return S().mDicSaveProtobuf.size(); }

 private:
  static bool ReadRecord(const std::string& name, bool canClear, google::protobuf::Message& record);
  static void SettleFolder(const std::string& prefix);
  static void SettleOnce(const std::string& prefix);
  static void NoteUnownedFolder();

  std::string fullName_;
  struct State {
    // In the order first queued; a replaced record keeps its place.
    std::vector<std::pair<std::string, SaveData>> mDicSaveProtobuf;
    std::set<std::string> settledFolders_;
    bool unownedNoted_ = false;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
  static SaveOwner Owner();

  static inline std::string pathEncryptText_ = kPathEncryptText;
};

}  // namespace varnos
