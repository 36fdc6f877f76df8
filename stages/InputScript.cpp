/*
 * Turns a text script into a queue of input events and plays it against the running client, frame
 * by frame. Load reads the file and gives its text to Parse, which fills events_ and, when a line
 * awaits a log text, registers a log callback. Step then takes the event at next_, asks Ready
 * whether its condition holds and hands it to Run, usually one frame later. Ready and Run both
 * find targets through FindPath and CellPoint, so a target is looked up afresh at the moment it is
 * used. The log callback and Ready share the LogWatch under its mutex.
 */
#include "stages/InputScript.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "core/Stage.h"
#include "data/UploadData.h"
#include "data/team/TeamManager.h"
#include "features/items/IItemUse.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/TextInput.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/FollowCamera.h"

namespace varnos {

namespace {

// Cuts the next word off the front of `rest`; an empty result means that no word is left. Just one
// separator after the word is dropped, so further blanks stay: "A/b  hi" with two spaces gives
// "A/b" and leaves " hi". Typed text relies on this to keep its own leading blanks.
std::string_view Word(std::string_view& rest) {
  std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return word;
}

// True only if the whole text is one number that fits T: "12x" stops before the end and fails, as
// do "+5", " 5" and, for an integer, "1.5". On failure `out` may already hold the part that was
// read, so callers must not use it.
template <class T>
bool Number(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The cell of a list named by an element ending in digits: the cell that shows that item (the
// pool's own order says nothing about what a cell shows).
engine::Transform* CellOf(BetterScrollView* list, std::string_view element) {
  // Walks back to the first of the trailing digits: for "Item12" it goes from 6 to 4, and "12"
  // gives item 12. A name without trailing digits, or with a number too large for int, gives no
  // cell.
  std::size_t digits = element.size();
  while (digits > 0 && element[digits - 1] >= '0' && element[digits - 1] <= '9') --digits;
  int item = 0;
  if (digits == element.size() || !Number(element.substr(digits), item)) return nullptr;
  return list->GetTransByItem(item);
}

// The object at "Window/child/path": the window registered under the first part, then the
// path below it.
engine::Transform* FindPath(std::string_view path) {
  UIManager* ui = UIManager::TryGetInstance();
  if (!ui) return nullptr;
  std::size_t slash = path.find('/');
  // Without a slash the substring is the whole path, so "Window" alone names the window's own
  // transform.
  MyWindow* window = ui->FindWindow(path.substr(0, slash));
  if (!window || !window->hasOpen()) return nullptr;
  engine::Transform* at = window->transform();
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  while (at && !rest.empty()) {
    std::size_t cut = rest.find('/');
    std::string_view element = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    // Empty parts are passed over, so "Window//child" and a trailing slash work like the plain
    // path.
    if (element.empty()) continue;
    // Below a scroll view a name ending in a digit is taken as an item number and is not compared
    // with child names; other names are searched as usual.
    if (auto* list = at->gameObject()->GetComponent<BetterScrollView>();
        list && element.back() >= '0' && element.back() <= '9') {
      at = CellOf(list, element);
      continue;
    }
    engine::Transform* next = nullptr;
    // Looks at direct children only and takes the first of that name; a later sibling with the
    // same name cannot be reached by path.
    for (engine::Transform* child : at->children())
      if (child->gameObject()->name() == element) {
        next = child;
        break;
      }
    at = next;
  }
  // An inactive object counts as missing, which keeps Ready waiting until it is shown.
  return at && at->gameObject()->activeInHierarchy() ? at : nullptr;
}

// Answers no while either the item use or the team manager is missing, so a "ready:" event waits
// during loading instead of failing.
bool HeroMayAct() {
  const IItemUse* use = IItemUse::current();
  const TeamManager* team = TeamManager::Instance();
  return use && use->IsPlayerOperation() && team && !team->isForceOperation();
}

// Press and release go out in the same call, on pointer 0, at the same point, so no drag can come
// between them.
void TapAt(const engine::Vector2& screen) {
  engine::PointerInput::Press(0, screen);
  engine::PointerInput::Release(0, screen);
}

// The result is empty without a UI camera or target; the depth from the projection is dropped.
std::optional<engine::Vector2> ScreenPoint(engine::Transform* target) {
  UIManager* ui = UIManager::TryGetInstance();
  engine::Camera* camera = ui ? ui->uiCamera() : nullptr;
  if (!camera || !target) return std::nullopt;
  engine::Vector3 p = camera->WorldToScreenPoint(target->position());
  return engine::Vector2(p.x, p.y);
}

// The screen point of a map cell, through the map's follow camera.
std::optional<engine::Vector2> CellPoint(const engine::Vector2& cell) {
  // Needs both the tile map and the follow camera. Ready uses the empty result to keep a cell tap
  // waiting until both exist.
  ISceneObjMap* map = ISceneObjMap::Current();
  SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
  FollowCamera* follow = FollowCamera::Instance();
  engine::Camera* camera = follow ? follow->followCamera() : nullptr;
  if (!tileMap || !camera) return std::nullopt;
  engine::Vector3 p = camera->WorldToScreenPoint(
      tileMap->CoordinateToPostion(static_cast<int>(cell.x), static_cast<int>(cell.y)));
  return engine::Vector2(p.x, p.y);
}

}  // namespace

// `texts` and `seen` run in parallel, and an event's logText is the index into both. The flags are
// written from the log callback and read by Step, and vector<bool> packs several into one byte, so
// even different indexes need the lock. The destructor takes the callback out of the log; a token
// of 0 means that none was added.
struct InputScript::LogWatch {
  std::mutex mutex;
  std::vector<std::string> texts;
  std::vector<bool> seen;
  engine::Log::Token token = 0;
  ~LogWatch() {
    if (token) engine::Log::RemoveCallback(token);
  }
  bool Seen(int index) {
    std::lock_guard lock(mutex);
    return seen[static_cast<std::size_t>(index)];
  }
};

// Reads line by line and gives up at the first mistake, dropping the events gathered so far.
// `error` is written only on failure. An empty text or one of comments alone yields a valid script
// without events.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  int number = 0;
  while (!text.empty()) {
    std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    // Counted before blank and comment lines are skipped, so the number matches the one an editor
    // shows.
    ++number;
    // Removes the rest of a CRLF line end, which would otherwise stick to the last word or to
    // typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    std::string_view when = Word(rest);
    if (when.empty() || when.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    Event event;
    event.line = number;
    if (when.starts_with("@")) {
      // Negative numbers are refused because -1 in `frame` means that the event does not wait for
      // a frame.
      if (!Number(when.substr(1), event.frame) || event.frame < 0)
        return fail("'" + std::string(when) + "' is no frame number");
    } else if (when.starts_with("open:") && when.size() > 5) {
      // The prefix is cut by its length: "open:Bag" gives "Bag". A bare "open:" fails the size
      // check and ends in the error branch below.
      event.window = std::string(when.substr(5));
    } else if (when.starts_with("ready:") && when.size() > 6) {
      event.window = std::string(when.substr(6));
      event.ready = true;
    } else if (when.starts_with("closed:") && when.size() > 7) {
      event.window = std::string(when.substr(7));
      event.closed = true;
    } else if (when.starts_with("stage:") && when.size() > 6) {
      event.stage = std::string(when.substr(6));
    } else if (when.starts_with("log:") && when.size() > 4) {
      if (!script.logWatch_) script.logWatch_ = std::make_shared<LogWatch>();
      // The size before the append is the new entry's index: the first awaited text gets 0, the
      // next 1. Repeated texts get entries of their own.
      event.logText = static_cast<int>(script.logWatch_->texts.size());
      script.logWatch_->texts.emplace_back(when.substr(4));
      script.logWatch_->seen.push_back(false);
    } else {
      return fail("'" + std::string(when) +
                  "' is neither @frame, open:Window, ready:Window nor closed:Window (nor "
                  "stage:Stage, log:TEXT)");
    }
    std::string_view verb = Word(rest);
    if (verb == "tap") {
      event.kind = Kind::Tap;
      event.path = std::string(Word(rest));
      if (event.path.empty()) return fail("tap needs an object path");
    } else if (verb == "tapat") {
      event.kind = Kind::TapAt;
      float x = 0, y = 0;
      // The || runs left to right, so the first word read is x and the second y.
      if (!Number(Word(rest), x) || !Number(Word(rest), y)) return fail("tapat needs x and y");
      event.point = engine::Vector2(x, y);
    } else if (verb == "tapcell") {
      event.kind = Kind::TapCell;
      int x = 0, y = 0;
      if (!Number(Word(rest), x) || !Number(Word(rest), y)) return fail("tapcell needs x and y");
      event.point = engine::Vector2(static_cast<float>(x), static_cast<float>(y));
    } else if (verb == "wait") {
      event.kind = Kind::Wait;
    } else if (verb == "pause") {
      event.kind = Kind::Pause;
    } else if (verb == "resume") {
      event.kind = Kind::Resume;
    } else if (verb == "cloud") {
      const std::string_view what = Word(rest);
      if (what == "upload") {
        event.kind = Kind::CloudUpload;
      } else if (what == "download") {
        event.kind = Kind::CloudDownload;
      } else {
        return fail("cloud needs upload or download");
      }
    } else if (verb == "type") {
      event.kind = Kind::Type;
      event.path = std::string(Word(rest));
      if (event.path.empty()) return fail("type needs an object path");
      // Takes the rest of the line as it stands, inner and trailing blanks included; it may be
      // empty.
      event.text = std::string(rest);
    } else {
      return fail("unknown event '" + std::string(verb) + "'");
    }
    // Catches leftovers such as "wait now". Typed text is exempt because its words are still in
    // `rest`.
    if (!Word(rest).empty() && event.kind != Kind::Type) return fail("too many words");
    script.events_.push_back(std::move(event));
  }
  if (script.logWatch_) {
    // The callback holds the watch weakly: a shared pointer would keep it alive, and the
    // destructor that removes the callback would not run. Registering after the loop means that a
    // failed parse leaves no callback behind and that `texts` no longer grows once messages
    // arrive.
    std::weak_ptr<LogWatch> watch = script.logWatch_;
    script.logWatch_->token = engine::Log::AddCallback(
        [watch](const std::string& message, const std::string&, engine::LogType) {
          std::shared_ptr<LogWatch> w = watch.lock();
          if (!w) return;
          std::lock_guard lock(w->mutex);
          // A flag once set stays set, so a text logged before its event's turn lets that event
          // pass at once.
          for (std::size_t i = 0; i < w->texts.size(); ++i)
            if (!w->seen[i] && message.find(w->texts[i]) != std::string::npos) w->seen[i] = true;
        });
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
  // A folder opens like a file and reads as empty: it would pass as an empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    error = "cannot read '" + file + "': it is a folder";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read '" + file + "'";
    return std::nullopt;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Tells a read that broke off from a normal end of file, so that half a script is not run.
  if (in.bad()) {
    error = "cannot read '" + file + "'";
    return std::nullopt;
  }
  std::optional<InputScript> script = Parse(text, error);
  if (!script) error = file + ": " + error;
  return script;
}

// Checks the condition first, then the target. An "@N" event has no stage, log text or window, so
// it passes the whole chain once frame N is reached.
bool InputScript::Ready(const Event& event, std::int64_t frame) const {
  if (event.frame >= 0 && frame < event.frame) return false;
  if (!event.stage.empty()) {
    Stage* stage = Stage::curstage();
    if (!stage || stage->TypeName() != event.stage) return false;
  } else if (event.logText >= 0) {
    if (!logWatch_->Seen(event.logText)) return false;
  } else if (event.frame < 0) {
    UIManager* ui = UIManager::TryGetInstance();
    MyWindow* window = ui ? ui->FindWindow(event.window) : nullptr;
    // Open and done animating, so that its widgets stand where they are tapped.
    const bool open = window && window->hasOpen() && window->openState == GuiOpenState::Opened;
    // For "open:" `closed` is false, so a window that is not open makes both sides equal and the
    // event waits; for "closed:" an open window does. A missing window counts as not open.
    if (open == event.closed) return false;
    if (event.ready && !HeroMayAct()) return false;
  }
  // A tap or typing waits for its object (a list fills when its reply comes), a cell's tap for
  // the map.
  if (event.kind == Kind::TapCell) return CellPoint(event.point).has_value();
  if (event.kind == Kind::Tap || event.kind == Kind::Type) return FindPath(event.path) != nullptr;
  return true;
}

// Carries out one event. A target that has gone since Ready looked is passed over, not waited for
// again.
void InputScript::Run(const Event& event) {
  const std::string where = "input line " + std::to_string(event.line);
  switch (event.kind) {
    case Kind::Wait:
      // Its whole effect was to hold back the later events until its condition held.
      return;
    case Kind::Pause:
    case Kind::Resume:
      if (engine::Runtime* runtime = engine::Runtime::Current()) {
        const bool pause = event.kind == Kind::Pause;
        engine::Log::Info(where + (pause ? ": pause" : ": resume"));
        runtime->SetApplicationPause(pause);
      }
      return;
    case Kind::CloudUpload:
      engine::Log::Info(where + ": cloud upload");
      UploadData::UploadGameData();
      return;
    case Kind::CloudDownload:
      engine::Log::Info(where + ": cloud download");
      UploadData::DownGameData();
      return;
    default:
      break;
  }
  if (event.kind == Kind::TapAt) {
    TapAt(event.point);
    return;
  }
  if (event.kind == Kind::TapCell) {
    if (std::optional<engine::Vector2> point = CellPoint(event.point)) {
      engine::Log::Info(where + ": tap cell " + std::to_string(static_cast<int>(event.point.x)) +
                        "," + std::to_string(static_cast<int>(event.point.y)));
      TapAt(*point);
    }
    return;
  }
  engine::Transform* target = FindPath(event.path);
  if (!target) {
    engine::Log::Warning(where + ": no open object at '" + event.path + "'; skipped");
    return;
  }
  if (event.kind == Kind::Tap) {
    std::optional<engine::Vector2> point = ScreenPoint(target);
    if (!point) {
      engine::Log::Warning(where + ": no UI camera to tap '" + event.path + "' through; skipped");
      return;
    }
    // Asked for the log line only: the tap below goes to the point whatever lies there, and the
    // line shows when another widget covers the target.
    engine::GameObject* hit = engine::PointerInput::Raycast(*point);
    engine::Log::Info(where + ": tap " + event.path + " at " + std::to_string(point->x) + "," +
                      std::to_string(point->y) + (hit ? " on " + hit->name() : " on nothing"));
    TapAt(*point);
    return;
  }
  auto* input = target->gameObject()->GetComponent<engine::TextInput>();
  if (!input) {
    engine::Log::Warning(where + ": '" + event.path + "' is no text input; skipped");
    return;
  }
  // A tap selects the input as a finger would; the keyboard then types into the selection.
  if (std::optional<engine::Vector2> point = ScreenPoint(target)) TapAt(*point);
  // Covers the case where the tap could not be made or did not select the input.
  if (!input->isSelected()) input->SetSelected(true);
  input->Insert(event.text);
}

// Runs events in order until one has to wait. Example: a tap found ready after frame 10 sets
// windowSeen_ to 10 and returns true; after frame 11 it runs, and a ready tap behind it starts its
// own wait and runs after frame 12. Only "@N tapat" events skip this wait, so several of them can
// run in one call.
bool InputScript::Step(std::int64_t frame) {
  bool ran = false;
  while (next_ < events_.size()) {
    const Event& event = events_[next_];
    if (!Ready(event, frame)) {
      // If the condition lapses during the wait, the wait starts again from the beginning.
      windowSeen_ = -1;
      return ran;
    }
    // A window opened in this frame runs its opening hooks in the next, and a list lays out
    // its new cells in the next: an event whose window or object has just come waits a frame.
    if (event.kind != Kind::TapAt || event.frame < 0) {
      if (windowSeen_ < 0) {
        windowSeen_ = frame;
        return true;
      }
      if (frame <= windowSeen_) return true;
    }
    windowSeen_ = -1;
    // next_ moves on before Run starts, so an event that ends in a warning is not tried again.
    Run(events_[next_++]);
    ran = true;
  }
  return ran;
}

}  // namespace varnos
