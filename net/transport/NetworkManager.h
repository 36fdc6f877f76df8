#pragma once

#include <atomic>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "net/transport/CSNetMsgBaseReq.h"
#include "net/transport/GameRequests.h"
#include "net/transport/NetworkType.h"
#include "net/transport/TcpPipe.h"
#include "platform/base/Delegate.h"

namespace varnos {

namespace Message {
class MsgMgr;
}

// The owner of the game connection. It turns requests into lines with their check value, hands
// every received line to the dispatcher once per frame and relays connection events from the
// transport's threads to its subscribers on the main thread, in the frame after they happened.
// Everything but NetworkNotif and AddByte is main thread only.
//
// A request line is the request's text, a blank and the check value: the sum over the text's
// letters and digits ("a".."z" add 0..25, "A".."Z" add 25..0, "0".."9" add 0..9), XOR the number
// of requests sent since the last InitSerialNum, XOR the constant shared with the server.
class NetworkManager {
 public:
  // The check constant agreed with the game server; a setting (SetCheckKey) with this default.
  static constexpr std::int32_t kDefaultCheckKey = 0x3A6C5F29;

  enum class NetWorkUpdateType { CheckLogin_Disconnect = 0 };

  // The current runtime's manager; it ends with the runtime, its pipe's threads joined first.
  // When it is made, its request sender becomes the data layer's current IGameRequests.
  static NetworkManager& Instance();

  // Received lines go to the dispatcher given, or to Message::MsgMgr::Instance().
  explicit NetworkManager(Message::MsgMgr* dispatcher = nullptr);
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;
  ~NetworkManager();

  // Closes the connection and joins the pipe's threads; the runtime calls it before it
  // destroys the manager.
  void Shutdown();

  // Subscribers of the connection events; called on the main thread only.
  engine::Action<NetworkType> networkNotif;
  // The tag of every line sent, never its fields: the state log's (what the dispatcher did
  // with each received line is its own event).
  engine::Action<std::string_view> sentTag;
  // Serial of the next heartbeat request, and the last acknowledged one + 1.
  std::uint64_t sendHeartIndex = 0;
  std::uint64_t ackHeartIndex = 0;

  bool Connected() const { return pipe && pipe->Connected(); }
  // Rises with every ConncetToServer: what belongs to one connection is told by it.
  std::uint64_t connectionSerial() const { return connectionSerial_; }
  // Closes a connected old pipe (its undelivered lines are lost) and connects a new one; the
  // outcome arrives as ConnectSucceed or ConnectFail. The new connection's login is unanswered
  // (LoginState), and the dispatcher logs its unknown tags afresh. Always true.
  bool ConncetToServer(const std::string& address, int port);
  // Drops the queued connection events and closes a connected pipe.
  void DisconnectToServer();
  // The close at quitting: the lines already queued are written and read by the server before
  // the connection closes, waiting at most `limit`; then as DisconnectToServer.
  void CloseAfterSending(std::chrono::milliseconds limit);

  // Sends a request: its line is queued on the pipe, logged (secret fields masked) and counted,
  // also when the pipe drops it. Nothing without a pipe. A line too long for a frame, or a
  // request whose text field holds a blank or a line break, is refused with a log line and not
  // counted, so that the check values stay in step.
  template <class R>
  requires std::derived_from<R, Message::CSNetMsgBaseReq>
  void SendMsgToServer(const R& msgObj) {
    if (pipe) SendLine(msgObj.Serialize(), SendPath::Queued);
  }
  // An already serialised line: check value appended, no log, counted only when the count is
  // not 0.
  void SendMsgToServer(std::string_view msg);
  // Like SendMsgToServer, but the frame is written at once on this thread.
  template <class R>
  requires std::derived_from<R, Message::CSNetMsgBaseReq>
  void SendMsgImmediately(const R& msgObj) {
    if (pipe) SendLine(msgObj.Serialize(), SendPath::Immediate);
  }

  std::int32_t CalcSerial(std::string_view str) const;
  // The check value of a text for a request count and constant.
  static std::int32_t CheckValue(std::string_view text, std::int32_t count, std::int32_t key);
  void InitSerialNum() { n_MsgCount = 0; }
  std::int32_t msgCount() const { return n_MsgCount; }

  std::int32_t checkKey() const { return checkKey_; }
  void SetCheckKey(std::int32_t key) { checkKey_ = key; }

  // Any thread.
  void AddByte(std::size_t count) { netCount.fetch_add(static_cast<std::uint32_t>(count)); }
  std::uint32_t byteCount() const { return netCount.load(); }

  // Once per frame: dispatches every received line while connected, then delivers the queued
  // connection events in the order they were raised.
  void Update();
  // The pipe's event callback: queues the event. Any thread.
  void NetworkNotif(NetworkType _networktype);

  // The data layer's requests, sent through this manager.
  GameRequests& requests() { return requests_; }

  void UpdateCheckEvent(NetWorkUpdateType type, bool add);
  const std::string& GetLoginKey() const { return m_KeyInfo; }
  void SecurityPrefetch(std::string_view) {}

 private:
  enum class SendPath {
    Queued,      // a request, queued on the pipe
    Immediate,   // a request, written at once on this thread
    Serialised,  // a line serialised by the caller: not logged, counted only past 0
  };
  // Appends the check value and sends the line by the path.
  void SendLine(std::string text, SendPath path);
  Message::MsgMgr& dispatcher() const;

  Message::MsgMgr* dispatcher_;
  std::mutex networkmsgLock_;
  std::deque<NetworkType> networkmsg;
  std::unique_ptr<TcpPipe> pipe;
  std::atomic<std::uint32_t> netCount{0};
  std::int32_t n_MsgCount = 0;
  std::uint64_t connectionSerial_ = 0;
  bool mbCheckLoginDisconnect = false;
  std::string m_KeyInfo;
  std::int32_t checkKey_ = kDefaultCheckKey;
  GameRequests requests_{*this};
};

}  // namespace varnos
