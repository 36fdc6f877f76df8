/*
 * Runs the client's frame loop and life cycle, and manages the stored account identity and key.
 * Code here reaches the services through the current IRootServices, looked up anew on each entry
 * and tested for null, so calls without services do less or give a fallback. Update() sets the
 * order of each frame, and LoginState links it to the login reply. The static part shares one
 * cached key text: edsKey() loads it, BuildCryptic() derives both cipher blocks from it, and
 * crypticBuilt_ tells the block readers whether that has happened.
 */
#include "core/MainGame.h"

#include <limits>
#include <optional>

#include "core/IRootServices.h"
#include "core/LoginState.h"
#include "core/Stage.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/OsRandom.h"
#include "platform/base/Prefs.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Time.h"
#include "platform/render/Texture2D.h"

namespace varnos {

namespace {

IRootServices* Services() { return IRootServices::current(); }

}  // namespace

// The instance is registered first, so that code run by OnRootCreated can already find the root
// through Instance(). The tile map hook captures nothing and asks for the stage at each call, so
// it stays right across stage changes.
void MainGame::Awake() {
  instance_ = engine::Ref<MainGame>(this);
  gameObject()->DontDestroyOnLoad();
  if (IRootServices* services = Services()) services->OnRootCreated(*gameObject());
  Utils::getTileMap = [] { return GetPlayerStageTileMap(); };
}

// The services start before the launch stage is created, so that the stage finds them running.
void MainGame::Start() {
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  if (IRootServices* services = Services()) services->OnRootStarted(*gameObject());
  Stage::CreateStage(kLaunchStage);
  if (IRootServices* services = Services()) services->SetActorCanvasLimit(Utils::IsLowDevice());
}

void MainGame::Update() {
  IRootServices* services = Services();
  const bool connected = services && services->Connected();
  // Cleared ahead of the heartbeat check, so that an answer left from a lost connection cannot let
  // a heartbeat out on the next one.
  if (!connected) LoginState::SetAnswered(false);
  mHeartBeatTime += engine::Time::deltaTime();
  // The time also runs while offline, and it restarts whether or not HeartConn() sent anything.
  // After a login the first heartbeat can therefore take up to about a full period. The restart
  // from 0 drops the overshoot: a beat due at 10.02 s does not shorten the next wait.
  if (mHeartBeatTime > kHeartBeatPeriod) {
    HeartConn();
    mHeartBeatTime = 0;
  }
  // Messages are dispatched before tweens and timers, which thus see this frame's server data.
  if (services) services->NetworkUpdate();
  Curve::Tick();
  TimerManager::Tick();
  // A reference into the per-runtime counter, so the increment is what mainFrame() reports. Counts
  // 3, 7 and 11 end in binary 11 and raise the flag; 4, 5 and 6 do not.
  std::int32_t& frame = *mainFrame_;
  ++frame;
  SetUpdateFrame((frame & 3) == 3);
  // The pointer is fetched again because dispatch, tweens or timers may have changed the services
  // since the frame began.
  if (isUpdateFrame() && (services = Services())) services->DataTick();
}

// Tests the connection itself rather than relying on Update(), since it is public and can be
// called at any moment.
void MainGame::HeartConn() {
  IRootServices* services = Services();
  if (!services || !services->Connected() || !LoginState::answered()) return;
  services->SendHeart();
}

void MainGame::OnApplicationPause(bool paused) {
  IRootServices* services = Services();
  if (paused) {
    // Saved here because a mobile system may end a paused application without further notice, so
    // OnDestroy() may not run.
    if (services) {
      services->SendHungUpSet();
      services->SaveData();
    }
    return;
  }
  // A mark of 0 means no review page was opened. With the page opened at 100 s, a resume at 124 s
  // keeps the mark for a later resume, and one at 125 s sends the request. The mark is cleared
  // first, so one visit earns one request.
  if (mCommentTime > 0 && engine::Time::realtimeSinceStartup() - mCommentTime >= kCommentDelay) {
    mCommentTime = 0;
    if (services) services->SendComment(static_cast<std::int32_t>(CommentType::appstore));
  }
  if (services && services->Connected()) services->SendHungUpGet();
}

void MainGame::OnDestroy() {
  // A root that has been replaced as the instance must not save, disconnect or log out on behalf
  // of the current one.
  if (instance_.get() != this) return;
  if (IRootServices* services = Services()) {
    services->SaveData();
    // A map stage destroyed after the root would save again, after the connection closed.
    services->EndSaving();
    services->Disconnect();
    services->LogoutSocialUser();
  }
  instance_.reset();
}

void MainGame::OnLoadProgress(LoadProgressType type, float progress, float param) {
  actionLoadProgress(type, progress, param);
}

void MainGame::InitData() {
  if (IRootServices* services = Services()) services->InitData();
}

void MainGame::SetDebugMask(std::int32_t mask) {
  debugerMask = mask;
  Debuger::SetDebugerMask(mask);
}

void MainGame::SetOpenWrite(bool open) {
  openWriteLog = open;
  Debuger::OpenWrite(open);
}

// Gives the persistent data folder itself, with no file name added.
std::string MainGame::GetLogTextPath() { return engine::Application::persistentDataPath(); }

// Without services the address ends after the fixed part, with no app id.
std::string MainGame::AppStorePage() {
  IRootServices* services = Services();
  return kAppStorePage + (services ? services->AppleID() : std::string());
}

// Sets the mark that OnApplicationPause(false) measures the player's absence from.
void MainGame::GoAppStoreComment() {
  engine::Application::OpenURL(AppStorePage());
  mCommentTime = engine::Time::realtimeSinceStartup();
}

void MainGame::GoAppStoreUpdate() { engine::Application::OpenURL(kDownloadPage); }

bool MainGame::IsShareClientValid(SharePlatform platform) {
  IRootServices* services = Services();
  return services && services->IsShareClientValid(static_cast<std::int32_t>(platform));
}

// A picture that cannot be loaded, encoded or written does not stop the share: the content then
// falls back to the web picture.
void MainGame::ShowPlatformType(SharePlatform platform, const std::string& picName) {
  IRootServices* services = Services();
  const std::string picPath = engine::Application::persistentDataPath() + "/" + picName + ".png";
  // A picture of an earlier share may be stale: the resource is written afresh.
  if (engine::File::Exists(picPath) && !engine::File::Remove(picPath))
    engine::Log::Warning("MainGame: cannot remove the old share picture " + picPath);
  IRootServices::ShareContent content;
  std::string png;
  if (auto texture = engine::Resources::Load<engine::Texture2D>(picName))
    png = texture->EncodeToPNG();
  // The path is handed over only after a complete write. shareType follows the picture's source: 0
  // with the local file, 4 with the web address.
  if (!png.empty() && engine::File::WriteAtomic(picPath, png)) {
    content.imagePath = picPath;
    content.shareType = 0;
  } else {
    if (!png.empty()) engine::Log::Warning("MainGame: cannot write the share picture " + picPath);
    content.imageUrl = kSharePictureUrl;
    content.titleUrl = AppStorePage();
    content.shareType = 4;
  }
  const LanguageManager& language = LanguageManager::Instance();
  content.title = language.GetLanguage(kShareTitleText);
  content.comment = kShareComment;
  content.text = language.GetLanguage(kShareText);
  content.url = AppStorePage();
  if (platform == SharePlatform::Mail) {
    const std::string mail = services ? services->ShareMail() : std::string();
    content.recipients = mail;
    content.ccRecipients = mail;
    content.bccRecipients = mail;
  }
  if (services) services->ShowShareContent(static_cast<std::int32_t>(platform), content);
}

void MainGame::OnAuthorizeResult(ShareState state, const std::string& errorCode,
                                 const std::string& errorMsg) {
  switch (state) {
    case ShareState::Success:
      engine::Log::Info("authorize success !");
      break;
    case ShareState::Fail:
      engine::Log::Info("fail! error code = " + errorCode + "; error msg = " + errorMsg);
      break;
    case ShareState::Cancel:
      engine::Log::Info("cancel !");
      break;
    default:
      break;
  }
}

void MainGame::OnShareResult(ShareState state, SharePlatform platform) {
  IRootServices* services = Services();
  if (!services) return;
  switch (state) {
    case ShareState::Success: {
      // The platform and comment enums number the same networks differently, so a cast would
      // report the wrong one: SinaWeibo is 1 but sina is 3, QZone is 3 but qq is 1. Other
      // platforms, such as Mail, get the notice without a comment request.
      std::optional<CommentType> comment;
      if (platform == SharePlatform::SinaWeibo) comment = CommentType::sina;
      if (platform == SharePlatform::WechatMoments) comment = CommentType::wechat;
      if (platform == SharePlatform::QZone) comment = CommentType::qq;
      if (comment) services->SendComment(static_cast<std::int32_t>(*comment));
      services->ShowNotice(kShareSuccessNotice);
      break;
    }
    case ShareState::Fail:
      services->ShowNotice(kShareFailNotice);
      break;
    case ShareState::Cancel:
      services->ShowNotice(kShareCancelNotice);
      break;
    default:
      break;
  }
}

ITileMap* MainGame::GetPlayerStageTileMap() {
  Stage* stage = Stage::curstage();
  return stage ? stage->GetTileMap() : nullptr;
}

// Returns copies in the map's order, so later changes to mDicServer do not reach the caller's
// list.
std::vector<MsgServer> MainGame::GetMsgServers() const {
  std::vector<MsgServer> list;
  for (const auto& entry : mDicServer) list.push_back(entry.second);
  return list;
}

void MainGame::RegisterAccount(const std::string& name, const std::string& password,
                               std::int32_t islogin, std::function<void(bool)> callback) {
  if (IRootServices* services = Services()) {
    services->RegisterAccount(name, password, islogin, std::move(callback));
  } else if (callback) {
    callback(false);
  }
}

bool MainGame::RandomRegister() {
  // A stored but empty name counts as no account, which HasGameServerID() alone would not tell. An
  // existing name keeps its password untouched.
  if (HasGameServerID() && !gameServerID().empty()) return true;
  SetGameServerID(engine::OsRandom::NewGuid());
  SetGameServerMima(NewGuestPassword());
  return true;
}

std::string MainGame::NewGuestPassword() {
  // Every value equally likely: the one above the range is drawn again.
  std::int32_t value = 0;
  // Drawing again keeps the odds even, where folding the value into the range would favour some
  // results. Bits 0xFFFFFFFF give "-1"; 0x7FFFFFFF is the one pattern rejected.
  do {
    std::uint32_t bits = 0;
    engine::OsRandom::Fill(&bits, sizeof bits);
    value = static_cast<std::int32_t>(bits);
  } while (value == std::numeric_limits<std::int32_t>::max());
  return std::to_string(value);
}

void MainGame::Reconnect() {
  if (IRootServices* services = Services()) services->Reconnect();
}

std::string MainGame::gameServerMima() {
  std::optional<std::string> stored = engine::CredentialStore::Get(gameServerMimaKey);
  // The credential store wins over the preferences: a leftover clear-text entry is deleted even if
  // its text differs.
  if (stored && !stored->empty()) {
    if (engine::Prefs::HasKey(gameServerMimaKey)) engine::Prefs::DeleteKey(gameServerMimaKey);
    return *stored;
  }
  std::string left = engine::Prefs::GetString(gameServerMimaKey, "");
  if (!left.empty()) {
    // Into the credential store before the clear-text entry goes, so that a crash loses nothing.
    engine::CredentialStore::Set(gameServerMimaKey, left);
    engine::Prefs::DeleteKey(gameServerMimaKey);
    engine::Log::Info("MainGame: the account password moved to the credential store");
    return left;
  }
  // Reached when neither place holds a password; an entry with empty text is still removed.
  if (engine::Prefs::HasKey(gameServerMimaKey)) engine::Prefs::DeleteKey(gameServerMimaKey);
  return "";
}

// Writes the credential store only; a leftover preference entry goes at the next gameServerMima().
void MainGame::SetGameServerMima(const std::string& password) {
  engine::CredentialStore::Set(gameServerMimaKey, password);
}

std::string MainGame::gameServerID() { return engine::Prefs::GetString(gameServerIDKey, ""); }

void MainGame::SetGameServerID(const std::string& name) {
  engine::Prefs::SetString(gameServerIDKey, name);
}

bool MainGame::HasGameServerID() { return engine::Prefs::HasKey(gameServerIDKey); }

// The upper bound of Range is excluded. The drawn id is stored before it is read back, so later
// runs get the same one.
int MainGame::gameClientID() {
  if (!engine::Prefs::HasKey(gameClientIDKey)) {
    engine::Prefs::SetInt(gameClientIDKey, engine::Random::Range(1, 10000));
  }
  return engine::Prefs::GetInt(gameClientIDKey);
}

void MainGame::SetGameClientID(int id) { engine::Prefs::SetInt(gameClientIDKey, id); }

// Returns a reference to the shared cache, which SetEdsKey() and ResetCache() change in place;
// copy the text to keep it.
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
      // The new key is stored before its first use, since data encrypted with it must be readable
      // in the next run.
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
  // Compared with the cache, not the store. Before the first read the cache is empty, so any key
  // accepted above differs and is written.
  if (key == mEdsKey) return;
  mEdsKey = key;
  engine::CredentialStore::Set(edsKeyName, key);
  BuildCryptic();
}

// edsKey() is called for its side effect of building both blocks; its result is not needed.
const engine::Des::Block& MainGame::crypticKey() {
  if (!crypticBuilt_) edsKey();
  return mCrypticKey;
}

const engine::Des::Block& MainGame::crypticIV() {
  if (!crypticBuilt_) edsKey();
  return mCrypticIV;
}

// The bounds test lets short texts through: with 20 characters, positions 20 and 21 are missing,
// so the last byte of the key and the third of the vector become 0.
engine::Des::Block MainGame::KeyBytes(std::string_view text,
                                      const std::array<std::size_t, 8>& positions) {
  engine::Des::Block out{};
  for (std::size_t i = 0; i < positions.size(); ++i)
    out[i] = positions[i] < text.size() ? static_cast<std::uint8_t>(text[positions[i]]) : 0;
  return out;
}

// Both blocks come from the same text in one step, so key and vector match. Call it after each
// change of mEdsKey.
void MainGame::BuildCryptic() {
  mCrypticKey = KeyBytes(mEdsKey, kCrypticKeyPositions);
  mCrypticIV = KeyBytes(mEdsKey, kCrypticIVPositions);
  crypticBuilt_ = true;
}

// The stored key stays, so the next edsKey() loads it again. Text and flag are cleared together: a
// flag left true would make crypticKey() return the zeroed block.
void MainGame::ResetCache() {
  mEdsKey.clear();
  mCrypticKey = {};
  mCrypticIV = {};
  crypticBuilt_ = false;
}

}  // namespace varnos
