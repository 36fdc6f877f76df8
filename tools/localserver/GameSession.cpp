/*
 * Turns the framed bytes of one connection into requests and answers. Run reads and decodes a
 * frame and passes the line to Receive, which verifies the trailing check value and hands tag and
 * fields to Answer; the lines returned go back out as frames. Answer works in stages: heartbeat
 * and login at any time, user creation and load after a login, the other requests after a load.
 * The state that carries these stages is held in plain members without a lock, so one thread at a
 * time may drive a session.
 */
#include "tools/localserver/GameSession.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>

#include "net/transport/MsgRedaction.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/StrRevise.h"
#include "platform/io/TcpSocket.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/DropSwitch.h"
#include "tools/localserver/ProgressionServices.h"
#include "tools/localserver/QuestServices.h"
#include "tools/localserver/RequestLog.h"
#include "tools/localserver/ServerFrames.h"

namespace varnos::localserver {
namespace {

constexpr const char* kName = "game";
constexpr int kCommentTypes = 4;

// Runs of blanks give no empty fields: " a  b " yields "a" and "b", and a text of blanks alone
// yields nothing.
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Succeeds only when the whole text is a decimal number that fits T, so "", "12x" and "+5" all
// fail. A failed call may still have changed out ("12x" leaves 12 there), so callers must test the
// result first.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// One read may bring fewer bytes than asked for, hence the loop. A count of zero succeeds without
// touching the socket, which lets an empty payload through.
bool ReadExactly(engine::TcpSocket& socket, std::uint8_t* into, std::size_t count) {
  for (std::size_t got = 0; got < count;) {
    std::ptrdiff_t n = socket.Read(std::span<std::uint8_t>(into + got, count - got));
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Keeps the first word of each line, so the log names the answers without their data: "sHeart 5"
// and "sTeamOver" become "sHeart,sTeamOver".
std::string Tags(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : ",") + l.substr(0, l.find(' '));
  return out;
}

}  // namespace

GameSession::GameSession(int index, Context context) : index_(index), context_(context) {}

void GameSession::Log(std::string_view line, std::string_view outcome) const {
  RequestLog::Line(kName, "#" + std::to_string(index_) + " " + MsgRedaction::Redact(line) + " -> " +
                              std::string(outcome));
}

void GameSession::Run(engine::TcpSocket& socket, const std::function<void()>& heard) {
  for (;;) {
    std::uint8_t header[2];
    if (!ReadExactly(socket, header, 2)) break;
    // The low byte comes first: header bytes 0x10 and 0x01 give 16 + 256 = 272.
    const std::size_t length = header[0] | std::size_t{header[1]} << 8;
    // Two bytes can announce up to 65535, so the limit is tested before the buffer is made. The
    // payload stays unread, which loses the start of the next frame, so the connection has to end.
    if (length > kMaxRequest) {
      RequestLog::Warning(kName, "#" + std::to_string(index_) + " frame of " +
                                     std::to_string(length) + " bytes is over the limit; closing");
      break;
    }
    std::vector<std::uint8_t> payload(length);
    if (!ReadExactly(socket, payload.data(), payload.size())) {
      RequestLog::Warning(kName, "#" + std::to_string(index_) + " closed inside a frame");
      break;
    }
    // Comes before decoding, so a frame that cannot be decoded still counts as a sign of life.
    if (heard) heard();
    std::string line;
    try {
      line = StrRevise::Decode(payload);
    } catch (const StrReviseError& e) {
      RequestLog::Warning(kName, "#" + std::to_string(index_) + " bad frame: " + e.what());
      // The whole frame has been consumed, so the next one can be read as usual. The request count
      // does not move, since Receive is not reached.
      continue;
    }
    // Receive sets this only once a check value holds; without the reset, the drop test below
    // would see the tag of an earlier request.
    received_.clear();
    std::vector<std::string> answer = Receive(line);
    for (const auto& frame : ServerFrames::Build(answer))
      if (!socket.Write(frame)) return;
    // Tested after the writes, so the answer has been sent before the connection is given up.
    if (context_.drop && !received_.empty() && context_.drop->DropAfter(received_)) {
      RequestLog::Line(kName,
                       "#" + std::to_string(index_) + " dropped on purpose after " + received_);
      return;
    }
  }
  RequestLog::Line(kName, "#" + std::to_string(index_) + " connection ended");
}

std::vector<std::string> GameSession::Receive(std::string_view line) {
  const std::size_t lastBlank = line.rfind(' ');
  // The check value covers everything before the last blank: "cHeart 7 123" is split into the text
  // "cHeart 7" and the value "123". A line without a blank leaves the text empty and is dropped
  // below.
  const std::string_view text = line.substr(0, lastBlank == std::string_view::npos ? 0 : lastBlank);
  const std::vector<std::string> all = SplitFields(text);
  if (all.empty()) {
    Log(line, "no tag or check value, dropped");
    return {};
  }
  const std::string& tag = all.front();
  // The client resets its count just before the login.
  if (tag == "cLogin") count_ = 0;
  const std::int32_t expected = NetworkManager::CheckValue(text, count_, context_.checkKey);
  // Advances before the value is compared, so a request with a wrong check value uses up its
  // number too. The unsigned step lets 2147483647 wrap to -2147483648 instead of overflowing.
  count_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(count_) + 1);
  std::int32_t check = 0;
  const std::string_view value = line.substr(lastBlank + 1);
  // Comparing the text as well rejects other spellings of the right number: "007" parses as 7 but
  // is not "7".
  if (!ParseNumber(value, check) || check != expected || std::to_string(check) != value) {
    Log(line, "wrong check value, dropped");
    return {};
  }
  received_ = tag;
  if (context_.drop && context_.drop->DieBefore(tag)) {
    RequestLog::Line(kName,
                     "#" + std::to_string(index_) + " " + tag + " arrived: dying on purpose");
    // As a kill: nothing of this request is handled or committed, nothing is cleaned up.
    ::raise(SIGKILL);
  }
  std::string note;
  std::vector<std::string> answer = Answer(tag, {all.begin() + 1, all.end()}, note);
  Log(line, note.empty() ? Tags(answer) : answer.empty() ? note : note + "; " + Tags(answer));
  return answer;
}

// The tests run from the least state needed to the most, and their order matters: play_ and
// commerce_ may be used below the loaded_ test because cLoadUser sets both whenever it sets that
// flag. An unknown tag is sorted out first, so its note is the same at any stage.
std::vector<std::string> GameSession::Answer(const std::string& tag,
                                             const std::vector<std::string>& fields,
                                             std::string& note) {
  Database& db = *context_.db;
  static constexpr std::string_view kKnown[] = {
      "cHeart", "cLogin", "cCreateUser", "cLoadUser", "cLocalSave", "cTeamOver", "cComment"};
  if (std::find(std::begin(kKnown), std::end(kKnown), tag) == std::end(kKnown) &&
      !PlayRequests::Knows(tag) && !CommerceServices::Knows(tag)) {
    note = "unknown request, unanswered";
    return {};
  }
  if (tag == "cHeart") {
    std::uint64_t idx = 0;
    if (fields.size() != 1 || !ParseNumber(fields[0], idx)) {
      note = "malformed, unanswered";
      return {};
    }
    // Before a user is loaded there is nothing that could be due, so the index is simply echoed.
    if (!play_) return {"sHeart " + std::to_string(idx)};
    play_->Heard(std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count());
    std::vector<std::string> out{"sHeart " + std::to_string(idx)};
    if (context_.content)
      for (std::string& line : play_->Due()) out.push_back(std::move(line));
    return out;
  }
  if (tag == "cLogin") {
    std::int64_t id = 0;
    // Everything tied to the former account is wiped before the lookup, so a failed login leaves
    // the session logged out.
    accountId_ = 0;
    userId_ = 0;
    loaded_ = false;
    play_.reset();
    commerce_.reset();
    auto account =
        fields.size() == 2 && ParseNumber(fields[0], id) ? db.FindAccountById(id) : std::nullopt;
    // A malformed request, an unknown id and a name that does not match the id all get the same
    // answer.
    if (!account || account->name != fields[1]) return {"sAccountFail"};
    accountId_ = account->id;
    accountName_ = account->name;
    userId_ = db.UserOf(accountId_);
    return {"sAccountSuc " + std::to_string(userId_)};
  }
  if (accountId_ == 0) {
    note = "before a login, unanswered";
    return {};
  }
  if (tag == "cCreateUser") {
    if (fields.empty() || fields[0] != accountName_) {
      note = "another account's name, unanswered";
      return {};
    }
    userId_ = db.CreateUser(accountId_, *context_.sample);
    if (userId_ == 0) {
      note = "user not created, unanswered";
      return {};
    }
    return {"sCreateUser " + std::to_string(userId_)};
  }
  if (tag == "cLoadUser") {
    std::int64_t id = 0;
    // Zero is refused by itself because userId_ is 0 while the account has no user, and the two
    // would otherwise match.
    if (fields.size() != 1 || !ParseNumber(fields[0], id) || id == 0 || id != userId_) {
      note = "not this account's user, unanswered";
      return {};
    }
    auto player = db.LoadPlayer(id);
    if (!player) {
      note = "user not found, unanswered";
      return {};
    }
    loaded_ = true;
    // emplace replaces any earlier object, so a repeated load starts with fresh request state.
    play_.emplace(PlayRequests::Context{context_.db, context_.content, context_.idleExtraSeconds},
                  userId_);
    commerce_.emplace(context_.db, context_.content, userId_);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The calls below work on this same list; without content the client gets just the player's
    // own lines.
    std::vector<std::string> lines = player->LoadLines(now);
    if (context_.content) QuestServices::AddLoadLines(db, *context_.content, userId_, lines);
    if (context_.content) {
      PlayRequests::AddBetweenLoadLines(db, userId_, lines);
      PlayRequests::AddBraveLoadLines(db, *context_.content, userId_, lines);
      ProgressionServices::OpenChallenges(*context_.content, lines);
    }
    return lines;
  }
  if (!loaded_) {
    note = "before the user load, unanswered";
    return {};
  }
  if (tag == "cLocalSave") {
    std::int64_t id = 0;
    if (fields.size() != 1 || !ParseNumber(fields[0], id) || !db.SetField(userId_, "saveID", id))
      note = "malformed, not stored";
    else
      note = "save counter stored";
    return {};
  }
  if (tag == "cTeamOver") return {"sTeamOver"};
  if (CommerceServices::Knows(tag)) {
    if (context_.content)
      return commerce_->Answer(tag, fields, note,
                               std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
    note = "no game content, unanswered";
    return {};
  }
  if (PlayRequests::Knows(tag)) {
    if (context_.content) return play_->Answer(tag, fields, note);
    note = "no game content, unanswered";
    return {};
  }
  // cComment has no answer.
  int type = -1;
  // Types 0 to 3 are noted, and the initial -1 lies outside that range. Either way only the log
  // shows the request.
  note = fields.size() == 1 && ParseNumber(fields[0], type) && type >= 0 && type < kCommentTypes
             ? "noted"
             : "malformed, unanswered";
  return {};
}

}  // namespace varnos::localserver
