#pragma once

#include <functional>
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
// "refuse (no tag)"), map built ("map Scene1") and hero's cell ("cell 12 7", when the hero
// enters a map and each time it reaches another cell). Messages give their tag only, so no field
// (no secret) is ever written, and a received tag shows its unprintable bytes escaped, so that a
// line is always one line. Stages, windows, the map and the hero's cell are compared once per frame
// (Poll); messages are written as they pass. Main thread only.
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
  Sink sink_;
  std::string stage_;
  std::vector<std::string> open_;
  std::string map_;
  std::optional<std::pair<int, int>> cell_;
  engine::DelegateToken sentToken_ = 0;
  engine::DelegateToken receivedToken_ = 0;
};

}  // namespace varnos
