/*
 * Writes a running log of the game as short text lines through one sink: stage, bag, map, hero
 * cell, living mobs, messages and windows. State is compared with the values last written, so a
 * line appears only on a difference. The sent, received and window events run the state comparison
 * before adding their own line, which keeps cause and effect in order. Poll makes the same
 * comparison on demand and also reconciles the window list with the manager.
 */
#include "stages/StateRecorder.h"

#include <algorithm>

#include "actors/Actor.h"
#include "actors/Player.h"
#include "core/Stage.h"
#include "features/items/BagManager.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Runtime.h"
#include "ui/window/UIManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

StateRecorder::StateRecorder(Sink sink) : sink_(std::move(sink)) {
  // What changed before a message or a window comes before its line.
  sentToken_ = NetworkManager::Instance().sentTag.Add([this](std::string_view tag) {
    PollState();
    sink_("send " + std::string(tag));
  });
  receivedToken_ =
      Message::MsgMgr::Instance().lineOutcome.Add([this](const Message::MsgMgr::Outcome& outcome) {
        PollState();
        sink_(ReceivedLine(outcome));
      });
  windowToken_ = MyWindow::onOpenChanged().Add(
      [this](const MyWindow& window, bool open) { WindowChanged(window, open); });
}

// The handlers capture this object, so they have to leave the delegates before it goes. Either
// service may already be gone here, hence the lookups that can give nullptr.
StateRecorder::~StateRecorder() {
  if (NetworkManager* network = engine::Runtime::FindService<NetworkManager>())
    network->sentTag.Remove(sentToken_);
  if (auto* dispatcher = engine::Runtime::FindService<Message::MsgMgr>())
    dispatcher->lineOutcome.Remove(receivedToken_);
  MyWindow::onOpenChanged().Remove(windowToken_);
}

std::string StateRecorder::ReceivedLine(const Message::MsgMgr::Outcome& outcome) {
  using Result = Message::MsgMgr::Result;
  const std::string tag = Message::MsgMgr::Printable(outcome.tag);
  switch (outcome.result) {
    case Result::Dispatched:
      return "recv " + tag;
    case Result::UnknownTag:
      return "refuse " + tag + " (no handler)";
    case Result::Malformed:
      return "refuse " + tag + " (malformed)";
    // Leaves the switch for the last return, the one line that carries no tag.
    case Result::NoTag:
      break;
  }
  return "refuse (no tag)";
}

void StateRecorder::Poll() {
  PollState();
  PollWindows();
}

void StateRecorder::PollState() {
  // A frame without changes compares in place and in the lists kept from the last call: it
  // allocates nothing.
  Stage* stage = Stage::curstage();
  const std::string_view stageName = stage ? std::string_view(stage->TypeName()) : "";
  if (stageName != stage_) {
    stage_.assign(stageName);
    if (!stage_.empty()) sink_("stage " + stage_);
  }

  // Stands before the returns below, so that bag changes are logged even without a map or a hero.
  PollBag();

  const TileMapManager* map = TileMapManager::current();
  const std::string_view mapName = map ? std::string_view(map->tileMapName()) : "";
  if (mapName != map_) {
    map_.assign(mapName);
    // Forgetting the cell and setting an impossible mob count makes a new map report both, even
    // when the hero has the same coordinates or the map has 0 mobs.
    cell_.reset();
    mobs_ = -1;
    if (!map_.empty()) sink_("map " + map_);
  }
  const Player* hero = map ? Player::Instance() : nullptr;
  if (!hero) {
    // When the hero comes back, the cell is written again even if it is the same one; the mob
    // count is kept and written only if it differs.
    cell_.reset();
    return;
  }
  const std::pair<int, int> cell{hero->xPos(), hero->yPos()};
  if (cell_ != cell) {
    cell_ = cell;
    sink_("cell " + std::to_string(cell.first) + " " + std::to_string(cell.second));
  }
  const auto mobs = static_cast<int>(
      std::count_if(map->actors().begin(), map->actors().end(), [](const Actor* actor) {
        return actor && actor->sceneObjType == SceneObjType::Mob && !actor->isDie();
      }));
  if (mobs != mobs_) {
    mobs_ = mobs;
    sink_("mobs " + std::to_string(mobs));
  }
}

void StateRecorder::WindowChanged(const MyWindow& window, bool open) {
  // Windows the manager does not hold are not logged, as in the poll.
  const UIManager* ui = UIManager::TryGetInstance();
  const std::string name = ui ? ui->NameOf(&window) : std::string();
  if (name.empty()) return;
  PollState();
  // A repeated event for a window already in the wanted state writes nothing.
  const auto at = std::find(open_.begin(), open_.end(), name);
  if (open && at == open_.end()) {
    open_.push_back(name);
    sink_("open " + name);
  } else if (!open && at != open_.end()) {
    open_.erase(at);
    sink_("close " + name);
  }
}

void StateRecorder::PollWindows() {
  openNow_.clear();
  if (UIManager* ui = UIManager::TryGetInstance()) {
    for (const auto& [name, window] : ui->windows()) {
      const MyWindow* w = window.get();
      // Points at the manager's own key instead of copying it, so the list is good only within
      // this call and is refilled by the next.
      if (w && w->hasOpen()) openNow_.push_back(&name);
    }
  }
  // The events keep open_ exact, in the order they came (names are unique).
  auto isOpen = [this](const std::string& name) {
    return std::any_of(openNow_.begin(), openNow_.end(),
                       [&name](const std::string* n) { return *n == name; });
  };
  // Names are unique, so equal sizes and every old name found mean the same set; order is not
  // compared.
  if (open_.size() == openNow_.size() && std::all_of(open_.begin(), open_.end(), isOpen)) return;
  // Closings come before openings: from {A, B} to {B, C} it writes "close A", then "open C".
  for (const std::string& name : open_)
    if (!isOpen(name)) sink_("close " + name);
  for (const std::string* name : openNow_)
    if (std::find(open_.begin(), open_.end(), *name) == open_.end()) sink_("open " + *name);
  open_.clear();
  for (const std::string* name : openNow_) open_.push_back(*name);
}

void StateRecorder::PollBag() {
  // Counts by kind, ascending, in the list kept from the last call.
  countsNow_.clear();
  if (const BagManager* bag = BagManager::Instance()) {
    for (const auto& entry : bag->items()) {
      const ItemInfo* item = entry.second.get();
      if (!item) continue;
      const std::int32_t kind = item->configId();
      auto at = std::lower_bound(countsNow_.begin(), countsNow_.end(), kind,
                                 [](const Count& c, std::int32_t k) { return c.first < k; });
      // Stacks of one kind add up in a sorted list: kind 7 with 3, kind 2 with 1 and kind 7 with 4
      // give {2: 1, 7: 7}. The order of the bag's entries therefore cannot cause a difference.
      if (at == countsNow_.end() || at->first != kind) at = countsNow_.insert(at, {kind, 0});
      at->second += item->count();
    }
  }
  if (countsNow_ == bag_) return;
  auto find = [](const std::vector<Count>& list, std::int32_t kind) {
    auto at = std::lower_bound(list.begin(), list.end(), kind,
                               [](const Count& c, std::int32_t k) { return c.first < k; });
    return at != list.end() && at->first == kind ? at : list.end();
  };
  // Kinds gone from the bag give a count of 0; kinds whose count changed their new count.
  for (const auto& [kind, count] : bag_)
    if (find(countsNow_, kind) == countsNow_.end()) sink_("bag " + std::to_string(kind) + " 0");
  // From {2: 1, 7: 7} to {7: 5, 9: 1} the lines are "bag 2 0", "bag 7 5" and "bag 9 1". The first
  // call with a filled bag lists every kind.
  for (const auto& [kind, count] : countsNow_) {
    auto before = find(bag_, kind);
    if (before == bag_.end() || before->second != count)
      sink_("bag " + std::to_string(kind) + " " + std::to_string(count));
  }
  bag_.assign(countsNow_.begin(), countsNow_.end());
}

}  // namespace varnos
