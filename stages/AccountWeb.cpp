/*
 * Posts account details to the web server and turns its reply into the session values kept in
 * MainGame, and brings a lost game connection back. A reconnection runs in stages: a web version
 * check, a network connection to the current server, then an account request built from those
 * stored values. The stages share MainGame's isReconnect flag and one network subscription, held
 * in token_. Failures of a reconnection are announced by a Reconnect event carrying false.
 */
#include "stages/AccountWeb.h"

#include <optional>

#include "core/GameSetting.h"
#include "core/IRootServices.h"
#include "core/MainGame.h"
#include "core/MsgLogin.h"
#include "core/base/Parse.h"
#include "core/base/TextParts.h"
#include "core/events/EventGenerator.h"
#include "core/timers/TimerManager.h"
#include "net/messages/AccountReq.h"
#include "net/transport/NetworkManager.h"
#include "net/web/WebLoader.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/io/WebRequest.h"
#include "platform/objects/Runtime.h"

namespace varnos {

namespace {

void Notice(std::int32_t id) {
  if (IRootServices* services = IRootServices::current()) services->ShowNotice(id);
}

// Copies the text out of the request; a missing request reads as an empty reply.
std::string ReplyText(const engine::WebRequest* www) {
  return www ? std::string(www->text()) : std::string();
}

OrderedMap<std::string, std::string> VersionFields() {
  OrderedMap<std::string, std::string> fields;
  fields.Set("version", std::to_string(GameSetting::mainVersion()));
  fields.Set("paltform", std::to_string(GameSetting::clientPaltform));
  return fields;
}

}  // namespace

// Web and network callbacks reach this object through a captured this, so it has to live as long
// as one of them may still run.
AccountWeb& AccountWeb::Instance() { return engine::Runtime::Service<AccountWeb>(); }

bool AccountWeb::IsSafeBase(std::string_view base) {
  return engine::WebRequest::MayCarrySecret(base);
}

// The callback may run before this returns: a refused address or a missing loader answers false at
// once. Otherwise the answer comes with the web reply. The address is tested before the password
// is put into any field.
void AccountWeb::RegisterAccount(const std::string& name, const std::string& password,
                                 std::int32_t islogin, Callback callback) {
  const std::string& base = MainGame::wwwIp();
  if (!IsSafeBase(base)) {
    engine::Log::Error("AccountWeb: refused to send a password to the account web server at '" +
                       base + "': it must be https, or http on this machine");
    Notice(kUnsafeServerNotice);
    if (callback) callback(false);
    return;
  }
  WebLoader* loader = WebLoader::Instance();
  if (!loader) {
    engine::Log::Error("AccountWeb: there is no web loader to post the account with");
    Notice(kNoAnswerNotice);
    if (callback) callback(false);
    return;
  }
  OrderedMap<std::string, std::string> fields;
  fields.Set("account", name);
  fields.Set("password", password);
  fields.Set("islogin", std::to_string(islogin));
  fields.Set("version", std::to_string(GameSetting::mainVersion()));
  fields.Set("paltform", std::to_string(GameSetting::clientPaltform));
  // Name, password and callback are captured by value, because the references passed in may be
  // gone when the reply arrives.
  loader->DownLoad(kRegisterHead, fields,
                   [this, name, password, callback](WWWFormResult result, engine::WebRequest* www) {
                     OnRegisterReply(name, password, result == WWWFormResult::success,
                                     ReplyText(www), callback);
                   });
}

// The fixed short replies are tested first, and anything else must parse as a MsgLogin. Each path
// ends in one answer to the callback.
void AccountWeb::OnRegisterReply(const std::string& name, const std::string& password, bool success,
                                 std::string_view reply, const Callback& callback) {
  // An empty std::function throws when called, hence the test.
  auto answer = [&](bool ok) {
    if (callback) callback(ok);
  };
  if (!success) {
    engine::Log::Warning("AccountWeb: the account web server did not answer");
    Notice(kNoAnswerNotice);
    answer(false);
    return;
  }
  // This refusal shows no notice, so only the callback learns of it.
  if (reply == "wrong") {
    answer(false);
    return;
  }
  if (reply == "0") {
    Notice(kLoginFailedNotice);
    answer(false);
    return;
  }
  if (reply == "1") {
    Notice(kNameTakenNotice);
    answer(false);
    return;
  }
  std::optional<MsgLogin> login = MsgLogin::Parse(reply);
  if (!login) {
    engine::Log::Error("AccountWeb: the account web server's reply cannot be read (" +
                       std::to_string(reply.size()) + " bytes)");
    Notice(kNoAnswerNotice);
    answer(false);
    return;
  }
  // The session values are stored before the event and the callback, so both find the new account
  // in place. OnNetworkType later sends the name and id again when reconnecting.
  MainGame::SetGameServerID(name);
  MainGame::SetGameServerMima(password);
  MainGame::SetAccountID(login->id);
  // A login may come without a server; the current server then stays as it was and the event
  // carries an empty one.
  if (login->server) {
    if (MainGame* root = MainGame::Instance()) root->AddServer(*login->server);
    MainGame::SetCurServer(login->server);
  }
  EventGenerator::FireEvent(GeneratorType::AccountLoginSuccess, login->server);
  answer(true);
}

void AccountWeb::Reconnect() {
  if (!MainGame::curServer()) {
    EventGenerator::FireEvent(GeneratorType::Reconnect, false);
    return;
  }
  WebLoader* loader = WebLoader::Instance();
  if (!loader) {
    // A missing loader takes the same failure path as an unanswered version check.
    OnVersionReply(false, "");
    return;
  }
  loader->DownLoad(kVersionHead, VersionFields(),
                   [this](WWWFormResult result, engine::WebRequest* www) {
                     OnVersionReply(result == WWWFormResult::success, ReplyText(www));
                   });
}

// A usable reply has at least four comma-separated parts, the first a whole number: "12,a,b,c"
// gives version 12, while "12,a" counts as a failure. Only the first part is read here.
void AccountWeb::OnVersionReply(bool success, std::string_view reply) {
  MainGame* root = MainGame::Instance();
  const std::optional<MsgServer>& server = MainGame::curServer();
  auto parts = TextParts::Split(reply, ',');
  std::optional<std::int32_t> version = parts.empty() ? std::nullopt : Parse::Int32(parts.front());
  if (!success || parts.size() < 4 || !version || !root || !server) {
    // Not an answer about the version: the reconnection failed and the player may try again.
    engine::Log::Warning("AccountWeb: the version check of the reconnection failed");
    Fail();
    return;
  }
  // Any difference quits, whether the server is newer or older, and no Reconnect event is fired.
  if (*version != GameSetting::gameVersion()) {
    engine::Log::Error("AccountWeb: the server runs game version " + std::to_string(*version) +
                       ", this client " + std::to_string(GameSetting::gameVersion()) +
                       ": quitting");
    engine::Application::Quit();
    return;
  }
  root->isReconnect = true;
  // Drops the subscription of an earlier attempt first, as overwriting token_ would leave that
  // handler with no way to be removed. The new one is added before connecting, so a result
  // announced during the call is not missed.
  Unsubscribe();
  NetworkManager& network = NetworkManager::Instance();
  token_ = network.networkNotif.Add([this](NetworkType type) { OnNetworkType(type); });
  if (!network.ConncetToServer(server->ip, server->port)) {
    Unsubscribe();
    Fail();
  }
}

// Listens for one result only: whatever type arrives first ends the subscription. Types other than
// ConnectSucceed count as failure, but only ConnectFail shows a notice.
void AccountWeb::OnNetworkType(NetworkType type) {
  Unsubscribe();
  MainGame* root = MainGame::Instance();
  if (!root) return;
  if (type == NetworkType::ConnectSucceed) {
    NetworkManager& network = NetworkManager::Instance();
    network.InitSerialNum();
    network.SendMsgToServer(Message::AccountReq(MainGame::accountID(), MainGame::gameServerID()));
    // Zero means no timer id has been made yet; once made, it is kept in MainGame and used for
    // later attempts.
    if (root->mTimerHashValue == 0) root->mTimerHashValue = TimerManager::GenerInstanceID();
    // Being connected does not end the reconnection, so isReconnect stays set here. If it is still
    // set when the time runs out, the attempt is reported as failed; if it was cleared meanwhile,
    // the timer does nothing. MainGame is looked up afresh because it may be gone by then.
    TimerManager::StartTimer(root->mTimerHashValue, kReconnectTimeout, TimeMode::Once, [] {
      MainGame* game = MainGame::Instance();
      if (!game || !game->isReconnect) return;
      game->isReconnect = false;
      EventGenerator::FireEvent(GeneratorType::Reconnect, false);
    });
    return;
  }
  if (type == NetworkType::ConnectFail) Notice(kConnectFailNotice);
  Fail();
}

// The flag is cleared before the event, so listeners see the attempt as over, and a timer still
// pending will not report the failure a second time.
void AccountWeb::Fail() {
  if (MainGame* root = MainGame::Instance()) root->isReconnect = false;
  EventGenerator::FireEvent(GeneratorType::Reconnect, false);
}

// A zero token means no subscription, which lets callers use this without checking and more than
// once.
void AccountWeb::Unsubscribe() {
  if (token_ == 0) return;
  NetworkManager::Instance().networkNotif.Remove(token_);
  token_ = 0;
}

}  // namespace varnos
