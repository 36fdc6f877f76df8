#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/transport/NetworkManager.h"

namespace engine {
class TcpListener;
class TcpSocket;
}  // namespace engine

namespace varnos::testing {

// A game server on 127.0.0.1 at an ephemeral port, for tests of the transport and the network
// manager over real sockets. It reads the client's frames, unpacks them, checks every request's
// check value against its own count of that connection's requests (reset by "cLogin") and the
// shared constant, and records them. It sends lines joined by "#", packed plain or as QuickLZ
// blocks, scripted replies, and on request malformed frames or a closed connection.
//
// Sends go to the newest connection.
class LoopbackGameServer {
 public:
  enum class Packing { Plain, Level1, Level3, Stored1, Stored3 };

  struct Message {
    int connection = 0;  // 0 for the first accepted connection
    std::string line;    // as decoded
    std::string tag;
    std::vector<std::string> fields;  // after the tag, before the check value
    std::int32_t check = 0;           // the value the client appended
    std::int32_t expected = 0;        // the value this server computed
    bool checkOk = false;
  };

  static constexpr const char* host = "127.0.0.1";

  explicit LoopbackGameServer(std::int32_t checkKey = NetworkManager::kDefaultCheckKey);
  LoopbackGameServer(const LoopbackGameServer&) = delete;
  LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;
  ~LoopbackGameServer();

  int port() const { return port_; }

  int connectionCount() const;
  bool WaitForConnections(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
  std::vector<Message> messages() const;
  bool WaitForMessages(std::size_t count,
                       std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Frames of the client that did not unpack or carried no check value.
  int badFrames() const;
  // True once the client has closed that connection (its reads met the end of the stream).
  bool WaitForClientClose(int connection,
                          std::chrono::milliseconds limit = std::chrono::seconds(10));

  // From now on every request with the tag is answered with the lines, in one frame.
  void Script(const std::string& tag, std::vector<std::string> lines,
              Packing packing = Packing::Plain);

  // The lines joined by "#" in one frame.
  bool SendLines(const std::vector<std::string>& lines, Packing packing = Packing::Plain);
  // One frame around the payload; false when it is too long for a server frame.
  bool SendPayload(std::span<const std::uint8_t> payload, bool compressed);
  // Bytes as given; with a chunk size, in chunks a few milliseconds apart.
  bool SendRaw(std::span<const std::uint8_t> bytes, std::size_t chunkSize = 0);
  // Header 0x0000.
  bool SendEmptyFrame();
  // The tag, the joined-blank token 23 and the number: decodes to "tag number".
  bool SendJoinedBlankFrame(std::string_view tag, std::uint8_t number);
  // A level 1 block whose first item is a match with nothing before it.
  bool SendCorruptFrame();
  // A header announcing `announced` bytes, only `sent` of them, then the connection closed.
  bool SendShortFrame(std::size_t announced, std::size_t sent);
  void CloseConnection();

  // The payload of a text under a packing, and a server frame around a payload.
  static std::vector<std::uint8_t> Pack(std::string_view text, Packing packing);
  static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload, bool compressed);
  static bool IsCompressed(Packing packing) { return packing != Packing::Plain; }

 private:
  struct Connection {
    int index = 0;
    std::unique_ptr<engine::TcpSocket> socket;
    std::mutex writeLock;
    std::thread reader;
    std::int32_t count = 0;
    std::atomic<bool> ended{false};
  };
  struct Reply {
    std::vector<std::string> lines;
    Packing packing = Packing::Plain;
  };

  void AcceptLoop();
  void ReadLoop(Connection* c);
  void Received(Connection* c, std::string line);
  bool Write(Connection* c, std::span<const std::uint8_t> bytes);
  Connection* Newest();

  std::int32_t checkKey_;
  std::unique_ptr<engine::TcpListener> listener_;
  int port_ = 0;
  std::thread acceptor_;
  std::atomic<bool> stopping_{false};

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<Message> messages_;
  std::map<std::string, Reply> script_;
  int badFrames_ = 0;
};

}  // namespace varnos::testing
