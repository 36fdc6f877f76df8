#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"

namespace varnos {

// A list of input events replayed into the running client through the UI's injected input (the
// presses and releases a finger makes, the typing a keyboard makes). One event a line:
//
//   <when> tap <Window/child/path>       a tap on the middle of the widget at that path
//   <when> tapat <x> <y>                 a tap at a screen point (pixels)
//   <when> type <Window/child/path> <text>   selects the input and types the rest of the line
//   <when> tapcell <x> <y>               a tap on the map cell (x, y) of the loaded map
//   <when> wait                          nothing: holds the later events until <when>
//   <when> pause / resume                the application goes to the background / comes back
//   <when> cloud upload / cloud download the cloud save's upload or download, as the player
//                                        starts it (without the network check)
//
// where <when> is "@N" (once frame N has run), "open:WindowName" (once that window is open),
// "closed:WindowName" (once it is not open), "ready:WindowName" (once that window is open and the
// hero may act on the map: its turn, no round playing, no operation awaiting the server),
// "stage:StageName" (once that stage runs) or "log:TEXT" (once a log line holding TEXT, one word,
// was written since the start). Events run in file order, each once its condition holds and the
// object it names exists (a list fills when its reply comes); several may run in one frame.
// Blank lines and lines starting with "#" are skipped.
class InputScript {
 public:
  enum class Kind { Tap, TapAt, Type, TapCell, Wait, Pause, Resume, CloudUpload, CloudDownload };
  struct Event {
    std::int64_t frame = -1;  // -1: waits for a window instead
    std::string window;
    bool closed = false;  // waits for the window to be closed (or never made)
    bool ready = false;   // also waits for the hero's turn
    std::string stage;    // waits for that stage instead
    int logText = -1;     // waits for the log text of that index instead
    Kind kind = Kind::Tap;
    std::string path;
    engine::Vector2 point;
    std::string text;
    int line = 0;
  };

  // The events of a script, or the first mistake ("line 3: ...") in `error`.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);
  static std::optional<InputScript> Load(const std::string& file, std::string& error);

  // Runs every event whose turn has come, after frame `frame` ran. True when the next frame has
  // something to do for the script (an event ran, or one waits for that frame), so that it
  // need not wait for its turn.
  bool Step(std::int64_t frame);
  bool done() const { return next_ >= events_.size(); }
  const std::vector<Event>& events() const { return events_; }

 private:
  // The log texts awaited and whether each was seen (written by the log's thread).
  struct LogWatch;

  bool Ready(const Event& event, std::int64_t frame) const;
  static void Run(const Event& event);

  std::vector<Event> events_;
  std::shared_ptr<LogWatch> logWatch_;
  std::size_t next_ = 0;
  // The frame after which the next event's window was first found open; -1: not yet.
  std::int64_t windowSeen_ = -1;
};

}  // namespace varnos
