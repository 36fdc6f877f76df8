#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LoadProgressType.h"
#include "core/MsgAccount.h"
#include "core/MsgServer.h"
#include "core/base/OrderedMap.h"
#include "platform/base/Delegate.h"
#include "platform/base/Des.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/RuntimeInstance.h"

namespace varnos {

class ITileMap;

// The client's root object: one per run, on an object that survives scene loads. It starts the
// services (through the current IRootServices), creates the launch stage, runs the per-frame
// sequence (heartbeat, network dispatch, tweens, timers, the data managers' tick on every
// fourth frame), reacts to pause, resume and exit, holds the account identity kept in the
// stored preferences, the password and the per-install key kept in the protected credential
// store (from which the local save's cipher key and vector are made), and the game servers.
//
// The identity and key operations are static (usable before and without the root object);
// the key material is cached for the run once read. Main thread only.
class MainGame : public engine::Component {
  ENGINE_COMPONENT(MainGame, engine::Component)

 public:
  static constexpr int kTargetFrameRate = 45;
  static constexpr float kHeartBeatPeriod = 10;
  // A return from the store's review page this long after it opened earns the comment request.
  static constexpr float kCommentDelay = 25;
  static constexpr const char* kLaunchStage = "LaunchStage";
  static constexpr const char* gameServerMimaKey = "VarnoskelmarServerMima";
  // Where the store's app page and the game's download page are (settings of ours).
  static constexpr const char* kAppStorePage = "https://apps.varnoskelmar.example/app/";
  static constexpr const char* kDownloadPage = "https://www.varnoskelmar.example/download";
  // The picture a share shows when the named one is not among the resources (a setting of ours).
  static constexpr const char* kSharePictureUrl = "https://www.varnoskelmar.example/share.png";
  static constexpr std::int32_t kShareTitleText = 124;
  static constexpr std::int32_t kShareText = 125;
  static constexpr const char* kShareComment = "korbane";

  ENGINE_NESTED_ENUM(ShareState, int, Begin = 0, Success = 1, Fail = 2, Cancel = 3)
  ENGINE_NESTED_ENUM(SharePlatform, int, Other = 0, SinaWeibo = 1, WechatMoments = 2, QZone = 3,
                     Mail = 4, WeChat = 5, QQ = 6)
  // CommentReq's types.
  ENGINE_NESTED_ENUM(CommentType, std::int32_t, appstore = 0, qq = 1, wechat = 2, sina = 3)
  static constexpr std::int32_t kShareSuccessNotice = 97;
  static constexpr std::int32_t kShareFailNotice = 98;
  static constexpr std::int32_t kShareCancelNotice = 99;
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
  // The configuration loader always reads every table from the one configuration bundle.
  static constexpr bool totalReadConfig() { return true; }

  // Download and configuration progress, for the launch window.
  engine::Action<LoadProgressType, float, float> actionLoadProgress;
  void OnLoadProgress(LoadProgressType type, float progress, float param);

  // The data managers for a new game connection (before the login request).
  void InitData();

  // The frame counter.
  static std::int32_t mainFrame() { return *mainFrame_; }
  float heartBeatTime() const { return mHeartBeatTime; }
  // Sends one heartbeat when connected and the server has answered the login (LoginState).
  void HeartConn();

  // Debugging switches: the logging mask and the file log.
  std::int32_t debugerMask = -1;
  bool openWriteLog = false;
  void SetDebugMask(std::int32_t mask);
  void SetOpenWrite(bool open);
  static std::string GetLogTextPath();

  // The store's review page; a resume 25 seconds or more later sends the comment request.
  void GoAppStoreComment();
  float commentTime() const { return mCommentTime; }
  static void GoAppStoreUpdate();

  // Whether the sharing SDK reports the platform's client app as installed.
  static bool IsShareClientValid(SharePlatform platform);
  // Shares the game to a platform with the resource picture `picName`, written as a PNG file
  // into the persistent data folder; without that picture, with the web picture.
  static void ShowPlatformType(SharePlatform platform, const std::string& picName);
  // The store page of the app (as GoAppStoreComment opens it).
  static std::string AppStorePage();

  // The sharing SDK's results.
  static void OnAuthorizeResult(ShareState state, const std::string& errorCode,
                                const std::string& errorMsg);
  static void OnShareResult(ShareState state, SharePlatform platform);

  // The tile map of the current map stage, or nullptr.
  static ITileMap* GetPlayerStageTileMap();

  // --- account and servers -------------------------------------------------------------------

  // The player's accounts per game server, from the server list.
  std::vector<MsgAccount> serverAccounts;
  // The known game servers by id, in the order first added.
  OrderedMap<std::int32_t, MsgServer> mDicServer;
  void AddServer(const MsgServer& server) { mDicServer.Set(server.serverID, server); }
  std::vector<MsgServer> GetMsgServers() const;
  // The server chosen for the run.
  static const std::optional<MsgServer>& curServer() { return *curServer_; }
  static void SetCurServer(std::optional<MsgServer> server) { curServer_ = std::move(server); }
  // The account id from the web server's last successful reply; sent in the login request.
  static std::int64_t accountID() { return *accountID_; }
  static void SetAccountID(std::int64_t id) { accountID_ = id; }
  // True while a reconnection runs.
  bool isReconnect = false;
  // The reconnection time-out timer's id, made once.
  std::int64_t mTimerHashValue = 0;

  // Registers (islogin 0) or logs in (1) an account at the account web server; the callback
  // gets true only for a successful reply. Without the web side installed it gets false.
  void RegisterAccount(const std::string& name, const std::string& password, std::int32_t islogin,
                       std::function<void(bool)> callback);
  // A guest account when no account name is stored: a GUID name and a guest password, both
  // stored. Always true.
  static bool RandomRegister();
  // The decimal text of a signed 32-bit integer from -2147483648 up to 2147483647 (excluded),
  // drawn from the OS random source: the form the account server keeps.
  static std::string NewGuestPassword();
  // Rebuilds the game connection to curServer.
  void Reconnect();

  // The account password, in the credential store (moved there once from a preference entry
  // of an earlier installation); "" when none. A secret: never logged.
  static std::string gameServerMima();
  static void SetGameServerMima(const std::string& password);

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
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static void BuildCryptic();

  static inline engine::PerRuntime<std::int32_t> mainFrame_;
  static inline engine::PerRuntime<std::optional<MsgServer>> curServer_;
  static inline engine::PerRuntime<std::int64_t> accountID_;

  static inline engine::RuntimeInstance<MainGame> instance_;
  static inline engine::PerRuntime<bool> isUpdateFrame_;
  static inline std::string wwwIp_;
  static inline std::string assetServerPath_;
  static inline std::string mEdsKey;
  static inline engine::Des::Block mCrypticKey{};
  static inline engine::Des::Block mCrypticIV{};
  static inline bool crypticBuilt_ = false;

  bool mbServerCmd = true;
  float mHeartBeatTime = 0;
  float mCommentTime = 0;
};

}  // namespace varnos
