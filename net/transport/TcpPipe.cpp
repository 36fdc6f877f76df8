#include "net/transport/TcpPipe.h"

#include <cstring>
#include <exception>

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "net/transport/QuickLZ.h"
#include "net/transport/StrRevise.h"
#include "platform/base/Color.h"
#include "platform/base/FrameWake.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/io/TcpSocket.h"

namespace varnos {
namespace {

// Log layers of the transport.
constexpr int kLayerGeneral = 0;
constexpr int kLayerConnect = 4;

std::optional<std::string> DecodePlain(std::span<const std::uint8_t> payload) {
  try {
    return StrRevise::Decode(payload);
  } catch (const StrReviseError&) {
    return std::nullopt;
  }
}

std::string_view TagOf(std::string_view line) { return line.substr(0, line.find(' ')); }

}  // namespace

TcpPipe::TcpPipe(std::string strIP, int nPort) : m_strIP(std::move(strIP)), m_nPort(nPort) {}

TcpPipe::~TcpPipe() { Shutdown(); }

void TcpPipe::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  stopping_.store(true, std::memory_order_release);
  Utils::AbortThread(m_threadConnect);
  // The connect thread has ended: the socket and the worker threads, if any, are in place.
  AbortFlag.store(true, std::memory_order_release);
  if (engine::TcpSocket* s = tcp()) s->Close();
  WakeSender();
  if (m_threadReceive.joinable()) m_threadReceive.join();
  if (m_threadSend.joinable()) m_threadSend.join();
}

bool TcpPipe::Connected() const {
  engine::TcpSocket* s = tcp();
  return s && s->connected();
}

void TcpPipe::Connect() {
  if (connectStarted_) return;
  connectStarted_ = true;
  m_threadConnect = std::jthread([this](std::stop_token stop) { CheckConnect(std::move(stop)); });
}

void TcpPipe::CheckConnect(std::stop_token stop) {
  // A stop asked of the thread cancels the attempt the way a closing pipe does.
  std::stop_callback abandon(stop, [this] { stopping_.store(true, std::memory_order_release); });
  std::string error;
  auto socket = engine::TcpSocket::Connect(engine::TrimBlanks(m_strIP), m_nPort, kConnectTimeout,
                                           &stopping_, &error);
  // A pipe that is being destroyed reports nothing; a socket it got is closed with it.
  if (stopping_.load(std::memory_order_acquire)) return;
  // Each outcome is logged before it is reported.
  if (!socket) {
    Debuger::Log("Connect to server fail: " + error, engine::Color::red(), kLayerConnect);
    Notify(NetworkType::ConnectFail);
    return;
  }
  tcpOwner_ = std::move(socket);
  m_tcp.store(tcpOwner_.get(), std::memory_order_release);
  AbortFlag.store(false, std::memory_order_release);
  // Raised before the workers start, so that a connection the server drops at once reports
  // ConnectSucceed before DisConnect, never the other way round.
  Debuger::Log("Connect to server succeed", engine::Color::green(), kLayerConnect);
  Notify(NetworkType::ConnectSucceed);
  m_threadReceive = std::thread(&TcpPipe::ThreadProcReceive, this);
  m_threadSend = std::thread(&TcpPipe::ThreadSend, this);
}

void TcpPipe::SendMsg(std::string strMsg) {
  if (!tcp()) return;
  if (!Connected()) {
    NotifyDisconnect();
    return;
  }
  {
    std::lock_guard lock(m_queMsgSendLock);
    m_queMsgSend.push_back(std::move(strMsg));
    sendCount_.fetch_add(1, std::memory_order_release);
    unsent_.fetch_add(1, std::memory_order_release);
  }
  sendWake_.notify_one();
}

void TcpPipe::SendImmediately(const std::string& _msg) {
  if (!Connected()) {
    DisconnectNotify();
    return;
  }
  if (AbortFlag.load(std::memory_order_acquire)) return;
  bool written = false;
  std::string error;
  {
    std::lock_guard write(writeLock_);
    try {
      written = WriteFrame(_msg, error);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!written) LoseConnection(error);
}

std::optional<std::string> TcpPipe::CheckMsg() {
  std::lock_guard lock(m_queMsgLock);
  if (m_queMsg.empty()) return std::nullopt;
  std::string line = std::move(m_queMsg.front());
  m_queMsg.pop_front();
  return line;
}

void TcpPipe::Disconnect() {
  AbortFlag.store(true, std::memory_order_release);
  if (engine::TcpSocket* s = tcp()) s->Close();
  WakeSender();
}

void TcpPipe::WakeSender() {
  // Taken, so that the send thread is either before its check of the flag or inside its wait.
  { std::lock_guard lock(m_queMsgSendLock); }
  sendWake_.notify_all();
}

void TcpPipe::WakeFinish() {
  { std::lock_guard lock(drainLock_); }
  drainWake_.notify_all();
}

bool TcpPipe::Finish(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  auto waitFor = [&](auto done) {
    std::unique_lock lock(drainLock_);
    return drainWake_.wait_until(lock, end, done);
  };
  const bool written =
      waitFor([this] { return unsent_.load(std::memory_order_acquire) == 0 || !Connected(); }) &&
      unsent_.load(std::memory_order_acquire) == 0;
  if (engine::TcpSocket* s = tcp(); s && Connected()) {
    // Closing at once could reset the connection before the server has read the last lines.
    finishing_.store(true, std::memory_order_release);
    s->ShutdownSend();
    waitFor([this] { return !Connected(); });
  }
  Disconnect();
  if (!written) {
    Debuger::LogWarning("TcpPipe: " + std::to_string(unsent_.load()) +
                            " queued lines were not written before the connection closed",
                        kLayerGeneral);
  }
  return written;
}

void TcpPipe::NotifyDisconnect() { DisconnectNotify(); }

void TcpPipe::DisconnectNotify() { engine::Log::Warning("TcpPipe not connected!"); }

std::vector<std::uint8_t> TcpPipe::encode(std::string_view str) { return StrRevise::Encode(str); }

void TcpPipe::Notify(NetworkType type) {
  if (networkNotif) networkNotif(type);
  engine::FrameWake::Raise();
}

void TcpPipe::NotifyDisconnected() {
  WakeFinish();
  // The send and receive threads may both see the same loss.
  if (!disconnectRaised_.exchange(true)) Notify(NetworkType::DisConnect);
}

void TcpPipe::AddBytes(std::size_t count) {
  if (byteNotif) byteNotif(count);
}

void TcpPipe::ThreadSend() {
  if (!Connected()) {
    DisconnectNotify();
    return;
  }
  while (!AbortFlag.load(std::memory_order_acquire)) {
    bool failed = false;
    std::string error;
    {
      // Only the hand-over holds the queue's lock: a server that stops reading blocks this
      // thread in its write, never the main thread queueing lines.
      std::unique_lock lock(m_queMsgSendLock);
      sendWake_.wait(lock, [this] {
        return AbortFlag.load(std::memory_order_acquire) ||
               sendCount_.load(std::memory_order_acquire) != 0 || !Connected();
      });
      if (AbortFlag.load(std::memory_order_acquire)) return;
      while (!m_queMsgSend.empty()) {
        _queMsgSend.push_back(std::move(m_queMsgSend.front()));
        m_queMsgSend.pop_front();
      }
      sendCount_.store(0, std::memory_order_release);
    }
    {
      // Held while the batch is on the wire, so that SendImmediately never interleaves.
      std::lock_guard write(writeLock_);
      try {
        while (!failed && !_queMsgSend.empty()) {
          std::string line = std::move(_queMsgSend.front());
          _queMsgSend.pop_front();
          failed = !WriteFrame(line, error);
          if (!failed) unsent_.fetch_sub(1, std::memory_order_acq_rel);
        }
      } catch (const std::exception& e) {
        failed = true;
        error = e.what();
      }
    }
    WakeFinish();
    if (failed) {
      // The rest of the batch is lost and the server's count of requests no longer matches
      // ours, so every later check value would be refused: the connection is as good as gone.
      _queMsgSend.clear();
      LoseConnection(error);
      return;
    }
    if (!Connected()) return;
  }
}

bool TcpPipe::WriteFrame(const std::string& line, std::string& error) {
  // The line is packed straight behind the length; the buffer only grows.
  if (frame_.size() < 2 + line.size()) frame_.resize(2 + line.size());
  const std::size_t size = StrRevise::Encode(line, frame_.data() + 2);
  if (size > kMaxPayload) {
    // Its length would be cut to 16 bits and the server would read the rest as frames.
    Debuger::LogError("TcpPipe: refused a " + std::string(TagOf(line)) + " line of " +
                          std::to_string(size) + " packed bytes; a frame holds " +
                          std::to_string(kMaxPayload),
                      kLayerGeneral);
    return true;
  }
  frame_[0] = static_cast<std::uint8_t>(size);
  frame_[1] = static_cast<std::uint8_t>(size >> 8);
  AddBytes(2 + size);
  engine::TcpSocket* s = tcp();
  if (!s) {
    error = "no connection";
    return false;
  }
  return s->Write(std::span<const std::uint8_t>(frame_.data(), 2 + size), &error);
}

void TcpPipe::LoseConnection(const std::string& error) {
  if (!AbortFlag.load(std::memory_order_acquire)) {
    Debuger::Log("The send failed = " + error, engine::Color::red(), kLayerGeneral);
  }
  Disconnect();
  NotifyDisconnected();
}

void TcpPipe::ThreadProcReceive() {
  if (!Connected()) {
    // Closed between ConnectSucceed and this thread's start: the loss is still reported.
    NotifyDisconnected();
    return;
  }
  while (!AbortFlag.load(std::memory_order_acquire)) {
    try {
      std::optional<std::vector<std::string>> lines = ReadStrings();
      if (!lines || AbortFlag.load(std::memory_order_acquire)) return;
      // The next read waits on the socket; a frame with no lines (dropped) adds nothing.
      if (!lines->empty()) {
        std::lock_guard lock(m_queMsgLock);
        for (std::string& line : *lines) m_queMsg.push_back(std::move(line));
      }
      // Handled in the next frame, which need not wait for its turn.
      if (!lines->empty()) engine::FrameWake::Raise();
    } catch (const std::exception& e) {
      Debuger::LogWarning(std::string("TcpPipe: receive step failed: ") + e.what(), kLayerGeneral);
    }
    if (!Connected()) return;
  }
}

void TcpPipe::ReadFailed(const char* what, bool magenta, std::ptrdiff_t result,
                         const std::string& error) {
  const bool closedHere = AbortFlag.load(std::memory_order_acquire);
  Disconnect();
  std::string reason = result < 0 ? error : (closedHere ? "closed" : "closed by the server");
  // The server's close that Finish waits for is the end asked for, not a loss.
  if (!finishing_.load(std::memory_order_acquire))
    Debuger::Log(what + reason, magenta ? engine::Color::magenta() : engine::Color::red(),
                 kLayerGeneral);
  NotifyDisconnected();
}

std::optional<std::vector<std::string>> TcpPipe::ReadStrings() {
  engine::TcpSocket* s = tcp();
  if (!s) return std::nullopt;
  FrameResult frame = ReadFrame(
      [s](std::span<std::uint8_t> into, std::string& error) { return s->Read(into, &error); },
      byteNotif);
  switch (frame.status) {
    case FrameResult::Status::HeaderFailed:
      ReadFailed("The server disconnect = ", false, frame.readResult, frame.error);
      return std::nullopt;
    case FrameResult::Status::PayloadFailed:
      ReadFailed("The net disconnect = ", true, frame.readResult, frame.error);
      return std::nullopt;
    case FrameResult::Status::Dropped:
      Debuger::LogWarning("TcpPipe: dropped a server frame of " +
                              std::to_string(frame.payloadSize) + " bytes that failed to unpack",
                          kLayerGeneral);
      return std::vector<std::string>{};
    case FrameResult::Status::Lines:
      break;
  }
  return std::move(frame.lines);
}

TcpPipe::FrameResult TcpPipe::ReadFrame(const ByteSource& read,
                                        const std::function<void(std::size_t)>& countBytes) {
  FrameResult result;
  auto fill = [&](std::uint8_t* into, std::size_t count) {
    for (std::size_t got = 0; got < count;) {
      std::ptrdiff_t n = read(std::span<std::uint8_t>(into + got, count - got), result.error);
      if (n <= 0) {
        result.readResult = n;
        return false;
      }
      got += static_cast<std::size_t>(n);
    }
    return true;
  };
  std::uint8_t header[2];
  if (!fill(header, 2)) {
    result.status = FrameResult::Status::HeaderFailed;
    return result;
  }
  if (countBytes) countBytes(2);
  const unsigned h = header[0] | unsigned{header[1]} << 8;
  result.payloadSize = h >> 1;
  std::vector<std::uint8_t> payload(result.payloadSize);
  if (!fill(payload.data(), payload.size())) {
    result.status = FrameResult::Status::PayloadFailed;
    return result;
  }
  if (countBytes) countBytes(payload.size());
  std::optional<std::string> text = (h & 1) ? decode(payload) : DecodePlain(payload);
  if (!text) {
    // The whole frame was read, so the stream stays in step; only this frame's lines are lost.
    result.status = FrameResult::Status::Dropped;
    return result;
  }
  result.lines = SplitLines(*text);
  return result;
}

std::optional<std::string> TcpPipe::decode(std::span<const std::uint8_t> payload) {
  if (payload.empty()) return std::nullopt;
  const int level = QuickLZ::Level(payload[0]);
  if (level != 1 && level != 3) return DecodePlain(payload);
  std::vector<std::uint8_t> unpacked;
  if (!QuickLZ::Decompress(payload, unpacked)) return std::nullopt;
  return DecodePlain(unpacked);
}

std::vector<std::string> TcpPipe::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line :
       engine::Split(text, std::string_view(&defineWellSplitChar, 1), engine::EmptyFields::Drop)) {
    lines.emplace_back(line);
  }
  return lines;
}

bool TcpPipe::FitsFrame(std::string_view line) {
  // Packing never makes a line longer.
  return line.size() <= kMaxPayload || StrRevise::Encode(line).size() <= kMaxPayload;
}

}  // namespace varnos
