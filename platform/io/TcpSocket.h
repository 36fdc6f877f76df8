#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TcpListener;

// A connected TCP stream with blocking reads and writes.
//
// Close may be called from any thread while another thread is blocked in Read or Write: it shuts
// the connection down, which wakes them; the descriptor itself is released by the destructor,
// once no thread can be using it.
class TcpSocket {
 public:
  // Resolves the host (name or address) and connects within `limit`, polling `cancel` while it
  // waits. Nothing on failure, time-out or cancel, with the reason in `error`. A connection that
  // would complete after the limit is closed here, never handed out.
  static std::unique_ptr<TcpSocket> Connect(std::string_view host, int port,
                                            std::chrono::milliseconds limit,
                                            const std::atomic<bool>* cancel = nullptr,
                                            std::string* error = nullptr);

  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket();

  // False once closed, or once a read or write failed or met the end of the stream.
  bool connected() const { return connected_.load(std::memory_order_acquire); }

  // Blocks until bytes arrive: the count read, 0 at the end of the stream, -1 on an error.
  std::ptrdiff_t Read(std::span<std::uint8_t> buffer, std::string* error = nullptr);
  // Writes every byte; false on an error.
  bool Write(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  // Half-close: the peer reads the end of the stream, reads here go on, later writes fail.
  void ShutdownSend();
  // Ends the connection both ways; idempotent, any thread.
  void Close();

 private:
  friend class TcpListener;
  explicit TcpSocket(int fd);

  int fd_;
  std::atomic<bool> connected_{true};
  std::atomic<bool> closed_{false};
};

}  // namespace engine
