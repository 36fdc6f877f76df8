#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/transport/MsgMgr.h"
#include "platform/base/Delegate.h"

namespace varnos {

// The automation's state log: one line per stage change ("stage LoginStage"), window opened or
// closed ("open LoginWindow", "close RegisterWindow"), message sent ("send cLogin") and message
// received, as the dispatcher took it: "recv sAccountSuc" when dispatched, else "refuse" with
// the tag and why ("refuse sLoadItem (no handler)", "refuse sLoadUserEnd (malformed)",
// "refuse (no tag)"), map built ("map Scene1"), hero's cell ("cell 12 7", when the hero
// enters a map and each time it reaches another cell), the living mobs of the map ("mobs 3",
// when the map is built and whenever the number changes) and the bag's count of each item kind
// ("bag 3003 1" when it changes, 0 when the last is gone). Messages give their tag only, so no
// field (no secret) is ever written, and a received tag shows its unprintable bytes escaped, so
// that a line is always one line. Stages, windows, the map, the hero's cell, the mobs and the bag
// are compared once per frame (Poll); messages are written as they pass. Main thread only.
class StateRecorder {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit StateRecorder(Sink sink);
  ~StateRecorder();
  StateRecorder(const StateRecorder&) = delete;
  StateRecorder& operator=(const StateRecorder&) = delete;

  // Writes what changed since the last call.
  void Poll();
  // The line of a received message.
  static std::string ReceivedLine(const Message::MsgMgr::Outcome& outcome);

 private:
  void PollBag();

  Sink sink_;
  std::string stage_;
  std::vector<std::string> open_;
  std::string map_;
  std::optional<std::pair<int, int>> cell_;
  int mobs_ = -1;                             // -1: not counted on this map yet
  std::map<std::int32_t, std::int32_t> bag_;  // item kind -> count
  engine::DelegateToken sentToken_ = 0;
  engine::DelegateToken receivedToken_ = 0;
};

}  // namespace varnos
