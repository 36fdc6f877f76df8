#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/transport/NetworkType.h"

namespace engine {
class TcpSocket;
}

namespace varnos {

// The one TCP connection to the game server. Connect() starts a connect thread; once connected,
// a receive thread and a send thread run until the pipe is closed. The main thread queues lines
// with SendMsg and takes received lines with CheckMsg; connection events go to networkNotif on
// the worker threads (the owner hands them over to the main thread).
//
// Frames: the client writes a 2-byte little-endian payload length and the payload packed by
// StrRevise. The server's 2-byte header holds the payload length shifted left by one, bit 0
// marking a QuickLZ block; the unpacked text holds lines joined by "#".
//
// A connection that reported ConnectSucceed reports exactly one DisConnect when it ends, whoever
// ended it (the server, a failed read or write, Disconnect, destruction).
//
// A pipe serves one connection and is never reused. Destroying it closes the connection, cancels
// a connect in progress (no event follows) and joins every thread. Final and without virtual
// calls: its threads run its own code only, so nothing of it is torn down under them (tests
// reach the frame reading through ReadFrame and a ByteSource).
class TcpPipe final {
 public:
  static constexpr char defineWellSplitChar = '#';
  static constexpr std::chrono::milliseconds kConnectTimeout{5000};
  // The client's length field has 16 bits.
  static constexpr std::size_t kMaxPayload = 0xFFFF;

  TcpPipe(std::string strIP, int nPort);
  TcpPipe(const TcpPipe&) = delete;
  TcpPipe& operator=(const TcpPipe&) = delete;
  ~TcpPipe();

  const std::string& ip() const { return m_strIP; }
  int port() const { return m_nPort; }
  bool Connected() const;

  // Set before Connect. Called on the connect, receive and send threads.
  std::function<void(NetworkType)> networkNotif;
  // Set before Connect: told the byte count of every frame header, payload and written frame.
  std::function<void(std::size_t)> byteNotif;

  // Starts the connect thread and returns; once only. The result arrives as ConnectSucceed or
  // ConnectFail.
  void Connect();
  // Main thread: queues a line for the send thread; dropped when not connected.
  void SendMsg(std::string strMsg);
  // Writes the line's frame at once on the caller's thread, between the send thread's batches
  // (so it waits while a batch is on the wire).
  void SendImmediately(const std::string& _msg);
  // Main thread: the oldest received line.
  std::optional<std::string> CheckMsg();

  // Any thread: stops the worker loops and closes the connection.
  void Disconnect();
  // Main thread, for the last words of a run: waits until the send thread has written every
  // line queued so far, half-closes so that the server reads them and then the end, waits for
  // the server to close its side, then closes; all within `limit`. True when every queued line
  // was written.
  bool Finish(std::chrono::milliseconds limit);
  void NotifyDisconnect();
  // Blocks until one whole frame is read: its lines (none for a frame that fails to unpack);
  // nothing once the connection failed or ended.
  std::optional<std::vector<std::string>> ReadStrings();
  std::vector<std::uint8_t> encode(std::string_view str);

  // The text of a server payload whose header flagged it compressed; nothing when it fails to
  // unpack or decode. Blocks of levels other than 1 and 3 are read as plain packed text.
  static std::optional<std::string> decode(std::span<const std::uint8_t> payload);

  // Reads one server frame from a byte source that fills part of a buffer per call (the count,
  // 0 at the end of the stream, -1 on an error with its text). Exactly the frame's bytes are
  // consumed, so a frame that fails to unpack leaves the stream in step.
  using ByteSource = std::function<std::ptrdiff_t(std::span<std::uint8_t>, std::string& error)>;
  struct FrameResult {
    enum class Status { Lines, Dropped, HeaderFailed, PayloadFailed };
    Status status = Status::Lines;
    std::vector<std::string> lines;
    std::ptrdiff_t readResult = 0;  // of the failed read
    std::string error;
    std::size_t payloadSize = 0;
  };
  static FrameResult ReadFrame(const ByteSource& read,
                               const std::function<void(std::size_t)>& countBytes = {});
  // The parts of a text between "#"s, empty parts dropped.
  static std::vector<std::string> SplitLines(std::string_view text);
  // Whether the line's packed payload fits the client's 16-bit length field.
  static bool FitsFrame(std::string_view line);
  static void DisconnectNotify();

  // The connected socket; nullptr before the connection. Tests break it on purpose.
  engine::TcpSocket* tcp() const { return m_tcp.load(std::memory_order_acquire); }

 private:
  // Joins every thread; idempotent.
  void Shutdown();
  void CheckConnect(std::stop_token stop);
  void ThreadProcReceive();
  void ThreadSend();
  // False when the socket failed the write; a line too long for a frame is refused (logged).
  bool WriteFrame(const std::string& line, std::string& error);
  // A connection that broke on the way out: closed and reported like a read failure.
  void LoseConnection(const std::string& error);
  void Notify(NetworkType type);
  void NotifyDisconnected();
  void AddBytes(std::size_t count);
  // Wakes the send thread so that it sees a stop (any thread).
  void WakeSender();
  // Wakes a Finish waiting for the queue to drain or the connection to end (any thread).
  void WakeFinish();
  // A failed read: closed, reported once, logged with the phase's wording.
  void ReadFailed(const char* what, bool magenta, std::ptrdiff_t result, const std::string& error);

  std::mutex m_queMsgLock;
  std::deque<std::string> m_queMsg;
  std::unique_ptr<engine::TcpSocket> tcpOwner_;
  std::atomic<engine::TcpSocket*> m_tcp{nullptr};
  std::thread m_threadReceive, m_threadSend;
  // Abandoned at its stop token (its attempt gives up within a wait slice).
  std::jthread m_threadConnect;
  // Guards the outgoing queue only; the main thread never waits on a socket write.
  std::mutex m_queMsgSendLock;
  std::deque<std::string> m_queMsgSend;
  // The send thread waits on it while the queue is empty: a queued line or a stop wakes it.
  std::condition_variable sendWake_;
  // Held while frames are written, so that frames of the two send paths never interleave.
  std::mutex writeLock_;
  // The frame being written (under writeLock_): its storage serves every line.
  std::vector<std::uint8_t> frame_;
  std::atomic<std::size_t> sendCount_{0};
  // Lines queued and not yet written or given up, for Finish; it waits on drainWake_.
  std::atomic<std::size_t> unsent_{0};
  std::mutex drainLock_;
  std::condition_variable drainWake_;
  std::deque<std::string> _queMsgSend;
  std::string m_strIP;
  int m_nPort;
  std::atomic<bool> AbortFlag{false};
  // Set by the destructor: a connect in progress gives up without an event.
  std::atomic<bool> stopping_{false};
  std::atomic<bool> disconnectRaised_{false};
  // Set by Finish once it has half-closed.
  std::atomic<bool> finishing_{false};
  bool connectStarted_ = false;
  bool shutDown_ = false;
};

}  // namespace varnos
