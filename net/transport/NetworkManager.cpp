#include "net/transport/NetworkManager.h"

#include "core/LoginState.h"
#include "core/base/Debuger.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/MsgRedaction.h"
#include "platform/base/Color.h"
#include "platform/objects/Runtime.h"

namespace varnos {
namespace {

constexpr int kLayerOutgoing = 2;

std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

NetworkManager& NetworkManager::Instance() {
  if (NetworkManager* made = engine::Runtime::FindService<NetworkManager>()) return *made;
  // The dispatcher is made first, so that it outlives the manager that feeds it.
  Message::MsgMgr::Instance();
  NetworkManager& made = engine::Runtime::Service<NetworkManager>();
  IGameRequests::SetCurrent(&made.requests_);
  return made;
}

NetworkManager::NetworkManager(Message::MsgMgr* dispatcher) : dispatcher_(dispatcher) {}

NetworkManager::~NetworkManager() {
  Shutdown();
  if (IGameRequests::current() == &requests_) IGameRequests::SetCurrent(nullptr);
}

void NetworkManager::Shutdown() {
  // Joins the pipe's threads while the event queue they report to still exists; what they
  // queued is dropped undelivered.
  pipe.reset();
  std::lock_guard lock(networkmsgLock_);
  networkmsg.clear();
}

Message::MsgMgr& NetworkManager::dispatcher() const {
  return dispatcher_ ? *dispatcher_ : Message::MsgMgr::Instance();
}

bool NetworkManager::ConncetToServer(const std::string& address, int port) {
  ++connectionSerial_;
  sendHeartIndex = 0;
  ackHeartIndex = 0;
  // A new connection is logged in only once the server answers its own "cLogin".
  LoginState::SetAnswered(false);
  dispatcher().ForgetUnknownTags();
  if (pipe && pipe->Connected()) pipe->Disconnect();
  // Dropping the old pipe joins its threads: its last events are queued before the new pipe's.
  pipe.reset();
  pipe = std::make_unique<TcpPipe>(address, port);
  pipe->networkNotif = [this](NetworkType type) { NetworkNotif(type); };
  pipe->byteNotif = [this](std::size_t count) { AddByte(count); };
  if (!pipe->Connected()) pipe->Connect();
  return true;
}

void NetworkManager::DisconnectToServer() {
  LoginState::SetAnswered(false);
  if (!pipe) return;
  {
    std::lock_guard lock(networkmsgLock_);
    networkmsg.clear();
  }
  if (pipe->Connected()) pipe->Disconnect();
}

void NetworkManager::CloseAfterSending(std::chrono::milliseconds limit) {
  if (pipe && pipe->Connected()) pipe->Finish(limit);
  DisconnectToServer();
}

void NetworkManager::SendLine(std::string text, SendPath path) {
  // A request whose fields could not travel serialises to nothing (logged by the request).
  if (text.empty()) return;
  const std::int32_t value = CalcSerial(text);
  std::string line = std::move(text);
  line += ' ';
  line += std::to_string(value);
  if (!TcpPipe::FitsFrame(line)) {
    Debuger::LogError("SendMsgToServer refused " + line.substr(0, line.find(' ')) +
                          ": the packed line is longer than a frame holds",
                      kLayerOutgoing);
    return;
  }
  const bool serialised = path == SendPath::Serialised;
  if (!serialised) {
    Debuger::Log("SendMsgToServer msg = " + MsgRedaction::Redact(line), engine::Color::cyan(),
                 kLayerOutgoing);
  }
  sentTag(std::string_view(line).substr(0, line.find(' ')));
  if (path == SendPath::Immediate) {
    pipe->SendImmediately(line);
  } else {
    pipe->SendMsg(std::move(line));
  }
  if (!serialised || n_MsgCount != 0) {
    n_MsgCount = Wrap(static_cast<std::uint32_t>(n_MsgCount) + 1u);
  }
}

void NetworkManager::SendMsgToServer(std::string_view msg) {
  if (pipe) SendLine(std::string(msg), SendPath::Serialised);
}

std::int32_t NetworkManager::CheckValue(std::string_view text, std::int32_t count,
                                        std::int32_t key) {
  std::uint32_t sum = 0;
  for (unsigned char c : text) {
    if (c >= 'a' && c <= 'z') {
      sum += c - 'a';
    } else if (c >= 'A' && c <= 'Z') {
      sum += 'Z' - c;
    } else if (c >= '0' && c <= '9') {
      sum += c - '0';
    }
  }
  return Wrap(sum ^ static_cast<std::uint32_t>(count) ^ static_cast<std::uint32_t>(key));
}

std::int32_t NetworkManager::CalcSerial(std::string_view str) const {
  // UTF-8 bytes of other characters are never ASCII letters or digits, as their UTF-16 units
  // are not: the sum is the same.
  return CheckValue(str, n_MsgCount, checkKey_);
}

void NetworkManager::Update() {
  if (pipe && pipe->Connected()) {
    // A handler may reconnect: the pipe is looked up again for every line.
    while (pipe) {
      std::optional<std::string> line = pipe->CheckMsg();
      if (!line) break;
      dispatcher().ProcessMsg(*line);
    }
  }
  for (;;) {
    NetworkType type;
    {
      std::lock_guard lock(networkmsgLock_);
      if (networkmsg.empty()) break;
      type = networkmsg.front();
      networkmsg.pop_front();
    }
    networkNotif(type);
  }
}

void NetworkManager::NetworkNotif(NetworkType _networktype) {
  std::lock_guard lock(networkmsgLock_);
  networkmsg.push_back(_networktype);
}

void NetworkManager::UpdateCheckEvent(NetWorkUpdateType type, bool add) {
  if (type == NetWorkUpdateType::CheckLogin_Disconnect) mbCheckLoginDisconnect = add;
}

}  // namespace varnos
