#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/transport/MsgMgr.h"
#include "platform/base/Delegate.h"

namespace varnos {

class MyWindow;

// The automation's state log: one line per stage change ("stage LoginStage"), window opened or
// closed ("open LoginWindow", "close RegisterWindow"), message sent ("send cLogin") and message
// received, as the dispatcher took it: "recv sAccountSuc" when dispatched, else "refuse" with
// the tag and why ("refuse sLoadItem (no handler)", "refuse sLoadUserEnd (malformed)",
// "refuse (no tag)"), map built ("map Scene1"), hero's cell ("cell 12 7", when the hero
// enters a map and each time it reaches another cell), the living mobs of the map ("mobs 3",
// when the map is built and whenever the number changes) and the bag's count of each item kind
// ("bag 3003 1" when it changes, 0 when the last is gone). Messages give their tag only, so no
// field (no secret) is ever written, and a received tag shows its unprintable bytes escaped, so
// that a line is always one line. Messages and window opens and closes are written as they
// happen, so a window shown and hidden within one frame is logged too; stages, the map, the
// hero's cell, the mobs and the bag are compared before each of those lines and once per frame
// (Poll), so that a change comes before the line of what followed it. The poll also notes
// windows that went without a close (destroyed while open). Main thread only.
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
  using Count = std::pair<std::int32_t, std::int32_t>;  // item kind, count
  // The stage, the bag, the map, the hero's cell and the mobs.
  void PollState();
  void WindowChanged(const MyWindow& window, bool open);
  void PollWindows();
  void PollBag();

  Sink sink_;
  std::string stage_;
  std::vector<std::string> open_;
  std::string map_;
  std::optional<std::pair<int, int>> cell_;
  int mobs_ = -1;           // -1: not counted on this map yet
  std::vector<Count> bag_;  // by kind, ascending
  // Scratch of Poll, kept so that a frame without changes allocates nothing.
  std::vector<const std::string*> openNow_;
  std::vector<Count> countsNow_;
  engine::DelegateToken sentToken_ = 0;
  engine::DelegateToken receivedToken_ = 0;
  engine::DelegateToken windowToken_ = 0;
};

}  // namespace varnos
