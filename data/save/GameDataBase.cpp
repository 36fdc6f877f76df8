/*
 * Keeps a queue of record copies and moves it to encrypted files in one commit. ProtobufSave only
 * fills the queue in the runtime's State, EndProtobuf writes it out, and PBDeSerialize gets its
 * data through ReadRecord, which sees the files and not the queue. Writer and reader build their
 * paths from the same helpers, and these ask for the owner on each call, so the owner has to be
 * known before either is used. The text cipher at the end shares neither the queue nor the files.
 */
#include "data/save/GameDataBase.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <filesystem>

#include "core/MainGame.h"
#include "data/save/SaveRecord.h"
#include "platform/base/Application.h"
#include "platform/base/Base64.h"
#include "platform/base/Des.h"
#include "platform/base/File.h"
#include "platform/base/Md5.h"

namespace varnos {
namespace {

using engine::File;

bool IsTemporary(const std::string& name) {
  return name.starts_with(GameDataBase::kTempPrefix) && name.ends_with(GameDataBase::kExtension);
}

// A temporary of File::WriteAtomic that a killed run left behind ("x.data.tmp-<pid>-<n>").
bool IsStrayWrite(const std::string& name) {
  return name.find(std::string(GameDataBase::kExtension) + ".tmp-") != std::string::npos ||
         name.starts_with(std::string(GameDataBase::kFlagFile) + ".tmp-");
}

// One flag serves both folders. It lies outside Cache/Data/, so ClearChace does not remove it.
std::string FlagPath(const std::string& prefix) {
  return prefix + "/Cache/" + GameDataBase::kFlagFile;
}

// 1 once every temporary of the account's last commit was written; 0 when absent or unreadable.
int ReadFlag(const std::string& prefix) {
  auto text = File::ReadAll(FlagPath(prefix), GameDataBase::kMaxFlagBytes);
  return text && *text == "1" ? 1 : 0;
}

// The flag stops saying 1, durably: removed, its folder synced.
bool ClearFlag(const std::string& prefix) {
  if (ReadFlag(prefix) != 1) return true;
  // Without the sync a power cut could bring the old 1 back beside a half-written set of
  // temporaries, and settling would then promote them.
  return File::Remove(FlagPath(prefix)) && File::SyncFolder(prefix + "/Cache");
}

// The flag says 1, durably. It is absent or says 0 before, so a write cut short reads as 0.
bool SetFlag(const std::string& prefix) {
  return File::CreateDirectories(prefix + "/Cache") && File::WriteSynced(FlagPath(prefix), "1") &&
         File::SyncFolder(prefix + "/Cache");
}

// The folder is part of a record's identity: one saved with canClear true is not found when it is
// read with false.
std::string RecordFile(const std::string& name, bool canClear) {
  return GameDataBase::GetPath(canClear) + GameDataBase::GetHashKey(name, true) +
         GameDataBase::kExtension;
}

// It lies in the record's own folder, so the rename stays within one directory, and cutting the
// prefix off gives the record's file name, which SettleFolder relies on.
std::string TempFile(const std::string& name, bool canClear) {
  return GameDataBase::GetPath(canClear) + GameDataBase::kTempPrefix +
         GameDataBase::GetHashKey(name, true) + GameDataBase::kExtension;
}

}  // namespace

GameDataBase::SaveOwner GameDataBase::Owner() {
  const std::function<SaveOwner()>* source = saveOwner.find();
  return source && *source ? (*source)() : SaveOwner{};
}

// Account 1001 on server 7 gives "<persistent data>/1001_7".
std::string GameDataBase::accountPrefix() {
  SaveOwner owner = Owner();
  return engine::Application::persistentDataPath() + "/" + std::to_string(owner.accountID) + "_" +
         std::to_string(owner.serverID);
}

std::string GameDataBase::clearChacePath() { return accountPrefix() + "/Cache/Data/"; }

std::string GameDataBase::dontClearChacePath() { return accountPrefix() + "/Cache/"; }

std::string GameDataBase::GetMD5(const std::string& key) { return engine::Md5::HexOf(key); }

std::string GameDataBase::GetHashKey(const std::string& _key, bool isNew) {
  return GetMD5(isNew ? _key + MainGame::edsKey() : _key);
}

void GameDataBase::ProtobufSave(const std::string& _name,
                                const google::protobuf::Message& _protobuf, bool _canclear) {
  State& s = S();
  // A deep copy of the same concrete type, so the caller may change its message before the commit
  // without altering what is saved.
  std::shared_ptr<google::protobuf::Message> copy(_protobuf.New());
  copy->CopyFrom(_protobuf);
  auto it = std::find_if(s.mDicSaveProtobuf.begin(), s.mDicSaveProtobuf.end(),
                         [&](const auto& e) { return e.first == _name; });
  if (it != s.mDicSaveProtobuf.end()) {
    // The folder choice is replaced along with the message. Queuing A, B and A again leaves the
    // new A first, then B.
    it->second = SaveData{std::move(copy), _canclear};
  } else {
    s.mDicSaveProtobuf.emplace_back(_name, SaveData{std::move(copy), _canclear});
  }
}

void GameDataBase::SettleFolder(const std::string& prefix) {
  // Read once for both folders, since a commit may span them. The flag is left as it was, so a
  // temporary whose rename fails can be promoted by a later settling.
  const bool complete = ReadFlag(prefix) == 1;
  for (const std::string& folder : {prefix + "/Cache/", prefix + "/Cache/Data/"}) {
    if (!File::IsDirectory(folder)) continue;
    for (const std::string& name : File::List(folder)) {
      if (IsStrayWrite(name)) {
        File::Remove(folder + name);
      } else if (IsTemporary(name)) {
        const std::string record = folder + name.substr(std::string(kTempPrefix).size());
        if (complete) {
          File::Rename(folder + name, record);
        } else {
          File::Remove(folder + name);
        }
      }
    }
  }
}

void GameDataBase::SettleOnce(const std::string& prefix) {
  State& s = S();
  // insert reports true only for a prefix not yet in the set, so later reads of this run skip the
  // folder scan.
  if (s.settledFolders_.insert(prefix).second) {
    NoteUnownedFolder();
    SettleFolder(prefix);
  }
}

void GameDataBase::NoteUnownedFolder() {
  State& s = S();
  const SaveOwner owner = Owner();
  // While the owner is still 0 and 0 the note is not used up, and a later call can give it; once
  // an owner is known the folder is looked for a single time.
  if (s.unownedNoted_ || (owner.accountID == 0 && owner.serverID == 0)) return;
  s.unownedNoted_ = true;
  if (File::IsDirectory(engine::Application::persistentDataPath() + "/0_0"))
    engine::Log::Warning(
        "GameDataBase: the save folder 0_0 holds a save that names no account and no server; "
        "it is not read and is left as it is");
}

bool GameDataBase::Renamefile(const std::string& name, bool _canClear) {
  const std::string temp = TempFile(name, _canClear);
  // No temporary counts as success, as there is nothing left to promote.
  if (!File::Exists(temp)) return true;
  // One atomic step: the record file is the old one or the new one, never missing.
  return File::Rename(temp, RecordFile(name, _canClear));
}

// Works in the order settle, encode, write, flag, rename. A failure up to the flag returns false
// with the queue intact; after the flag the commit stands. An empty queue still settles the
// folders, then writes nothing and returns true.
bool GameDataBase::EndProtobuf() {
  State& s = S();
  const std::string prefix = accountPrefix();
  NoteUnownedFolder();
  SettleFolder(prefix);
  s.settledFolders_.insert(prefix);

  // Every record is encoded and encrypted before a file is touched.
  const engine::Des::Block& key = MainGame::crypticKey();
  const engine::Des::Block& iv = MainGame::crypticIV();
  std::vector<std::string> files;
  files.reserve(s.mDicSaveProtobuf.size());
  for (auto& [name, data] : s.mDicSaveProtobuf) {
    std::string bytes, error;
    // Encode may fill missing required fields; that changes the queued copy, not the manager's
    // message. One record that cannot be encoded stops the whole commit.
    if (!SaveRecord::Encode(*data.protobuf, bytes, error)) {
      engine::Log::Error("GameDataBase: " + name + "  " + error);
      return false;
    }
    files.push_back(engine::Des::Encrypt(bytes, key, iv));
  }
  auto folderOf = [&](std::size_t i) { return GetPath(s.mDicSaveProtobuf[i].second.canclear); };

  if (files.size() == 1) {
    // One record replaces its file in one atomic step: nothing can be left half new.
    const auto& [name, data] = s.mDicSaveProtobuf.front();
    if (!File::CreateDirectories(folderOf(0)) ||
        !File::WriteAtomic(RecordFile(name, data.canclear), files.front())) {
      engine::Log::Error("GameDataBase: " + name + "  cannot write the record");
      return false;
    }
    s.mDicSaveProtobuf.clear();
    return true;
  }

  // Several: the flag stops saying 1 before the first temporary is written, so that until it
  // says 1 again a crash leaves the old records (the next settling deletes the temporaries).
  if (!files.empty() && !ClearFlag(prefix)) {
    engine::Log::Error("GameDataBase: cannot start a commit: the commit flag cannot be cleared");
    return false;
  }
  std::vector<std::string> written;
  // A temporary whose own write failed is not in the list. If part of it reached the disk, the
  // flag does not say 1, so the next settling deletes it.
  auto abandon = [&] {
    for (const std::string& temp : written) File::Remove(temp);
    return false;
  };
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& [name, data] = s.mDicSaveProtobuf[i];
    const std::string folder = folderOf(i);
    const std::string temp = TempFile(name, data.canclear);
    if (!File::CreateDirectories(folder) || !File::WriteSynced(temp, files[i])) {
      engine::Log::Error("GameDataBase: " + name + "  cannot write the record");
      return abandon();
    }
    written.push_back(temp);
    // The records share at most two folders, and each needs a single sync.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  // Every temporary is written and synced, and so are their names: only now may the flag say so.
  for (const std::string& folder : folders)
    if (!File::SyncFolder(folder)) return abandon();
  if (!files.empty() && !SetFlag(prefix)) {
    engine::Log::Error("GameDataBase: the commit flag cannot be written; the commit is dropped");
    return abandon();
  }
  // The flag now vouches for the temporaries, so a failed rename is logged but does not fail the
  // commit: the data is on disk and the queue can go.
  for (const auto& [name, data] : s.mDicSaveProtobuf) {
    if (!Renamefile(name, data.canclear))
      engine::Log::Error("GameDataBase: " + name + "  stays a temporary until the next settling");
  }
  s.mDicSaveProtobuf.clear();
  return true;
}

bool GameDataBase::ReadRecord(const std::string& name, bool canClear,
                              google::protobuf::Message& record) {
  const std::string prefix = accountPrefix();
  SettleOnce(prefix);
  const std::string temp = TempFile(name, canClear);
  const std::string file = RecordFile(name, canClear);
  if (File::Exists(temp)) {
    // Left by a commit of this run that could not finish.
    if (ReadFlag(prefix) == 1) {
      File::Rename(temp, file);
    } else {
      File::Remove(temp);
    }
  }
  // A record that was never saved is a normal case and is not logged, unlike the failures below.
  if (!File::Exists(file)) return false;
  auto bytes = File::ReadAll(file, kMaxRecordBytes);
  if (!bytes) {
    engine::Log::Error(name + "  the record file cannot be read");
    return false;
  }
  std::string error;
  auto plain = engine::Des::Decrypt(*bytes, MainGame::crypticKey(), MainGame::crypticIV(), &error);
  if (!plain) {
    engine::Log::Error(name + "  " + error);
    return false;
  }
  if (!SaveRecord::Decode(*plain, record, error)) {
    engine::Log::Error(name + "  " + error);
    return false;
  }
  return true;
}

void GameDataBase::RemoveChace(const std::string& _fileName, bool _clear) {
  const std::string file = RecordFile(_fileName, _clear);
  if (File::Exists(file)) File::Remove(file);
}

void GameDataBase::ClearChace() {
  const std::string folder = clearChacePath();
  if (File::IsDirectory(folder)) File::RemoveTree(folder);
}

// Account 1001 gives 4 + 25 = 29 characters; even account 0 gives 26, above the 22 that the cipher
// needs.
std::string GameDataBase::pathEncryptStr() {
  SaveOwner owner = Owner();
  return std::to_string(owner.accountID) + pathEncryptText_;
}

void GameDataBase::SetPathEncryptText(std::string text) {
  if (text.size() != std::string_view(kPathEncryptText).size()) {
    engine::Log::Error("GameDataBase: the cloud-save key text must have 25 characters; kept");
    return;
  }
  // Held for the whole process, not per runtime, so the text outlives a change of runtime.
  pathEncryptText_ = std::move(text);
}

std::optional<std::string> GameDataBase::Encrypt(const std::string& text, const std::string& key) {
  // The key and the vector are picked from fixed positions in the text, so its length is checked
  // before KeyBytes runs.
  if (key.size() < MainGame::kKeyTextLength) {
    engine::Log::Error("GameDataBase: the key text of the text cipher is too short");
    return std::nullopt;
  }
  return engine::Base64::Encode(
      engine::Des::Encrypt(text, MainGame::KeyBytes(key, MainGame::kCrypticKeyPositions),
                           MainGame::KeyBytes(key, MainGame::kCrypticIVPositions)));
}

std::optional<std::string> GameDataBase::Decrypt(const std::string& text, const std::string& key) {
  if (key.size() < MainGame::kKeyTextLength) {
    engine::Log::Error("GameDataBase: the key text of the text cipher is too short");
    return std::nullopt;
  }
  auto bytes = engine::Base64::Decode(text);
  // Stays as the reason when the Base64 step fails; otherwise the cipher is handed this string for
  // its own reason.
  std::string error = "not Base64";
  std::optional<std::string> plain;
  if (bytes)
    plain = engine::Des::Decrypt(*bytes, MainGame::KeyBytes(key, MainGame::kCrypticKeyPositions),
                                 MainGame::KeyBytes(key, MainGame::kCrypticIVPositions), &error);
  if (!plain) engine::Log::Error("GameDataBase: the text cannot be decrypted: " + error);
  return plain;
}

}  // namespace varnos
