/*
 * Plays the server side of the game protocol on a loopback port. One thread accepts connections
 * and each connection has its own reader, which cuts the stream into frames, decodes them, checks
 * the trailing check value, records the message and writes the scripted reply if its tag has one.
 * Tests wait on the shared condition variable for connections, messages or a close, and can push
 * good or deliberately broken frames to the newest connection. One mutex guards the lists,
 * counters and scripts; writes have a separate lock per connection.
 */
#include "tests/support/net/LoopbackGameServer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "net/transport/StrRevise.h"
#include "platform/io/TcpListener.h"
#include "platform/io/TcpSocket.h"
#include "tools/quicklz/QuickLzCompressor.h"
#include "tools/quicklz/QuickLzStrictCheck.h"

namespace varnos::testing {
namespace {

// Written out again rather than borrowed from the client, so that the two can disagree.
std::int32_t CheckValue(std::string_view text, std::int32_t count, std::int32_t key) {
  // Lower-case letters add 0 to 25 from a, upper-case ones 0 to 25 from Z backwards, digits their
  // value, and other characters nothing. "aB3" gives 0 + 24 + 3 = 27; with count 1 and key 0 the
  // result is 26. Adding as unsigned lets the sum wrap without undefined behaviour.
  std::int32_t sum = 0;
  for (char ch : text) {
    int c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
      sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + (c - 97));
    if (c >= 'A' && c <= 'Z')
      sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + (90 - c));
    if (c >= '0' && c <= '9')
      sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + (c - 48));
  }
  return sum ^ count ^ key;
}

// Runs of blanks yield no empty fields: "a  b " gives "a" and "b".
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A read may return fewer bytes than asked, so it repeats until the count is reached. False means
// the stream ended or failed first; a count of 0 succeeds without reading.
bool ReadExactly(engine::TcpSocket& socket, std::uint8_t* into, std::size_t count) {
  for (std::size_t got = 0; got < count;) {
    std::ptrdiff_t n = socket.Read(std::span<std::uint8_t>(into + got, count - got));
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

LoopbackGameServer::LoopbackGameServer(std::int32_t checkKey) : checkKey_(checkKey) {
  std::string error;
  listener_ = engine::TcpListener::Listen("127.0.0.1", 0, 16, &error);
  if (!listener_) throw std::runtime_error("LoopbackGameServer: " + error);
  port_ = listener_->port();
  acceptor_ = std::thread(&LoopbackGameServer::AcceptLoop, this);
}

// The acceptor is joined first so that the list can no longer grow. The readers are joined without
// the mutex, because each one takes it on its way out and would otherwise deadlock. Each socket is
// closed before its join, as ReadLoop leaves only when a read fails.
LoopbackGameServer::~LoopbackGameServer() {
  stopping_ = true;
  listener_->Close();
  acceptor_.join();
  std::vector<Connection*> open;
  {
    std::lock_guard lock(mutex_);
    for (auto& c : connections_) open.push_back(c.get());
  }
  for (Connection* c : open) {
    c->socket->Close();
    c->reader.join();
  }
}

void LoopbackGameServer::AcceptLoop() {
  while (!stopping_) {
    std::unique_ptr<engine::TcpSocket> socket = listener_->Accept(std::chrono::milliseconds(50));
    if (!socket) continue;
    // Held until the connection is in the list, so its reader, which needs the same mutex to
    // record anything, cannot publish a message before the connection itself is visible.
    std::lock_guard lock(mutex_);
    auto c = std::make_unique<Connection>();
    c->index = static_cast<int>(connections_.size());
    c->socket = std::move(socket);
    c->reader = std::thread(&LoopbackGameServer::ReadLoop, this, c.get());
    connections_.push_back(std::move(c));
    changed_.notify_all();
  }
}

void LoopbackGameServer::ReadLoop(Connection* c) {
  for (;;) {
    std::uint8_t header[2];
    if (!ReadExactly(*c->socket, header, 2)) break;
    // Client frames start with a plain 16-bit length, low byte first and without a compression
    // flag: 0x2C 0x01 means 300 bytes.
    std::vector<std::uint8_t> payload(header[0] | std::size_t{header[1]} << 8);
    if (!ReadExactly(*c->socket, payload.data(), payload.size())) break;
    try {
      Received(c, StrRevise::Decode(payload));
    } catch (const StrReviseError&) {
      // The whole payload has been read by now, so the stream is still in step and reading goes on
      // with the next frame.
      std::lock_guard lock(mutex_);
      ++badFrames_;
      changed_.notify_all();
    }
  }
  c->ended = true;
  // Taking the mutex after setting the flag keeps WaitForClientClose from testing the old value
  // and then missing this wake-up.
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

// The text after the last blank is the check value, and what stands before it is the tag and its
// fields. "cMove 3 4 57" gives tag cMove, fields 3 and 4, and value 57. A line lacking either side
// counts as a bad frame.
void LoopbackGameServer::Received(Connection* c, std::string line) {
  Message m;
  m.connection = c->index;
  m.line = line;
  const std::size_t lastBlank = line.rfind(' ');
  std::vector<std::string> fields =
      SplitFields(std::string_view(line).substr(0, lastBlank == std::string::npos ? 0 : lastBlank));
  const std::string value = lastBlank == std::string::npos ? "" : line.substr(lastBlank + 1);
  if (fields.empty() || value.empty()) {
    std::lock_guard lock(mutex_);
    ++badFrames_;
    changed_.notify_all();
    return;
  }
  m.tag = fields.front();
  m.fields.assign(fields.begin() + 1, fields.end());
  // The count restarts before the check, so a login is checked with 0 and the message after it
  // with 1. It advances even when a check value is wrong.
  if (m.tag == "cLogin") c->count = 0;
  m.expected = CheckValue(std::string_view(line).substr(0, lastBlank), c->count, checkKey_);
  c->count = static_cast<std::int32_t>(static_cast<std::uint32_t>(c->count) + 1);
  try {
    m.check = static_cast<std::int32_t>(std::stol(value));
    // Comparing the text as well rejects other spellings of the right number, such as "007" or
    // "7x", which stol would accept.
    m.checkOk = m.check == m.expected && std::to_string(m.check) == value;
  } catch (const std::exception&) {
    m.checkOk = false;
  }

  Reply reply;
  bool scripted = false;
  {
    // The reply is copied out under the mutex but packed and written after its release, so a slow
    // client does not block other connections. Waiting tests may therefore see the message before
    // its reply is sent.
    std::lock_guard lock(mutex_);
    messages_.push_back(m);
    auto it = script_.find(m.tag);
    if (it != script_.end()) {
      reply = it->second;
      scripted = true;
    }
    changed_.notify_all();
  }
  if (scripted) {
    std::string text;
    for (std::size_t i = 0; i < reply.lines.size(); ++i) text += (i ? "#" : "") + reply.lines[i];
    std::vector<std::uint8_t> frame = Frame(Pack(text, reply.packing), IsCompressed(reply.packing));
    Write(c, frame);
  }
}

int LoopbackGameServer::connectionCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(connections_.size());
}

bool LoopbackGameServer::WaitForConnections(int count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit,
                           [&] { return static_cast<int>(connections_.size()) >= count; });
}

std::vector<LoopbackGameServer::Message> LoopbackGameServer::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

bool LoopbackGameServer::WaitForMessages(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return messages_.size() >= count; });
}

int LoopbackGameServer::badFrames() const {
  std::lock_guard lock(mutex_);
  return badFrames_;
}

// An index not accepted yet simply keeps waiting.
bool LoopbackGameServer::WaitForClientClose(int connection, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] {
    return connection < static_cast<int>(connections_.size()) && connections_[connection]->ended;
  });
}

void LoopbackGameServer::Script(const std::string& tag, std::vector<std::string> lines,
                                Packing packing) {
  std::lock_guard lock(mutex_);
  script_[tag] = Reply{std::move(lines), packing};
}

// The pointer stays valid after the unlock: connections are held by unique_ptr, and ended ones
// stay in the list.
LoopbackGameServer::Connection* LoopbackGameServer::Newest() {
  std::lock_guard lock(mutex_);
  return connections_.empty() ? nullptr : connections_.back().get();
}

bool LoopbackGameServer::Write(Connection* c, std::span<const std::uint8_t> bytes) {
  if (!c) return false;
  // Keeps a scripted reply from the reader thread and a send from the test from mixing their bytes
  // within one write.
  std::lock_guard lock(c->writeLock);
  return c->socket->Write(bytes);
}

std::vector<std::uint8_t> LoopbackGameServer::Pack(std::string_view text, Packing packing) {
  std::vector<std::uint8_t> packed = StrRevise::Encode(text);
  using Mode = QuickLzCompressor::Mode;
  std::vector<std::uint8_t> block;
  switch (packing) {
    case Packing::Plain:
      return packed;
    case Packing::Level1:
      block = QuickLzCompressor::Compress(packed, 1, Mode::Compressed);
      break;
    case Packing::Level3:
      block = QuickLzCompressor::Compress(packed, 3, Mode::Compressed);
      break;
    case Packing::Stored1:
      block = QuickLzCompressor::Compress(packed, 1, Mode::Stored);
      break;
    case Packing::Stored3:
      block = QuickLzCompressor::Compress(packed, 3, Mode::Stored);
      break;
  }
  // Every block sent is one any unpacker of the format takes.
  std::vector<std::uint8_t> unpacked;
  EXPECT_EQ(QuickLzStrictCheck::Check(block, unpacked), "") << text;
  return block;
}

std::vector<std::uint8_t> LoopbackGameServer::Frame(std::span<const std::uint8_t> payload,
                                                    bool compressed) {
  // The lowest header bit is the compression flag, which leaves 15 bits for the length. A
  // compressed payload of 300 bytes gives 300 * 2 + 1 = 601, sent as 0x59 0x02.
  if (payload.size() > 0x7FFF) throw std::length_error("a server frame holds 32,767 bytes");
  const auto header = static_cast<std::uint16_t>(payload.size() << 1 | (compressed ? 1 : 0));
  std::vector<std::uint8_t> frame(payload.size() + 2);
  frame[0] = static_cast<std::uint8_t>(header);
  frame[1] = static_cast<std::uint8_t>(header >> 8);
  std::copy(payload.begin(), payload.end(), frame.begin() + 2);
  return frame;
}

bool LoopbackGameServer::SendLines(const std::vector<std::string>& lines, Packing packing) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "#" : "") + lines[i];
  return SendPayload(Pack(text, packing), IsCompressed(packing));
}

bool LoopbackGameServer::SendPayload(std::span<const std::uint8_t> payload, bool compressed) {
  if (payload.size() > 0x7FFF) return false;
  return Write(Newest(), Frame(payload, compressed));
}

// Sends the bytes as they are, without adding a header. With chunkSize 4, 10 bytes go out as 4, 4
// and 2 with short pauses, so that a client meets frames split across reads; 0 sends them in one
// write.
bool LoopbackGameServer::SendRaw(std::span<const std::uint8_t> bytes, std::size_t chunkSize) {
  Connection* c = Newest();
  if (chunkSize == 0) return Write(c, bytes);
  for (std::size_t at = 0; at < bytes.size(); at += chunkSize) {
    if (!Write(c, bytes.subspan(at, std::min(chunkSize, bytes.size() - at)))) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return true;
}

bool LoopbackGameServer::SendEmptyFrame() {
  const std::uint8_t frame[2] = {0, 0};
  return Write(Newest(), frame);
}

// Puts the payload together by hand, without StrRevise::Encode, so the bytes reach the client
// exactly as listed here.
bool LoopbackGameServer::SendJoinedBlankFrame(std::string_view tag, std::uint8_t number) {
  std::vector<std::uint8_t> payload(tag.begin(), tag.end());
  payload.insert(payload.end(), {StrRevise::kJoinedBlank, 2, number});
  return SendPayload(payload, false);
}

bool LoopbackGameServer::SendCorruptFrame() {
  // Flags: compressed, short header, level 1; 20 bytes announced; the control word's first item
  // is a match, which has no earlier output to copy.
  std::vector<std::uint8_t> block{0x05, 0, 20, 0x01, 0, 0, 0x80, 0x13, 0x00};
  block.resize(30, 'a');
  // Set after the resize, so the block states its real length of 30 and only its content is wrong.
  block[1] = static_cast<std::uint8_t>(block.size());
  return SendPayload(block, true);
}

// With announced 10 and sent 4, the header promises 10 bytes, 4 follow, and the close then ends
// the stream in mid-frame.
bool LoopbackGameServer::SendShortFrame(std::size_t announced, std::size_t sent) {
  const auto header = static_cast<std::uint16_t>(announced << 1);
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(header),
                                  static_cast<std::uint8_t>(header >> 8)};
  bytes.resize(2 + sent, 'x');
  bool ok = Write(Newest(), bytes);
  CloseConnection();
  return ok;
}

void LoopbackGameServer::CloseConnection() {
  if (Connection* c = Newest()) c->socket->Close();
}

}  // namespace varnos::testing
