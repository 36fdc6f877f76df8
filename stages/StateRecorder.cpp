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
  sentToken_ = NetworkManager::Instance().sentTag.Add(
      [this](std::string_view tag) { sink_("send " + std::string(tag)); });
  receivedToken_ = Message::MsgMgr::Instance().lineOutcome.Add(
      [this](const Message::MsgMgr::Outcome& outcome) { sink_(ReceivedLine(outcome)); });
}

StateRecorder::~StateRecorder() {
  if (NetworkManager* network = engine::Runtime::FindService<NetworkManager>())
    network->sentTag.Remove(sentToken_);
  if (auto* dispatcher = engine::Runtime::FindService<Message::MsgMgr>())
    dispatcher->lineOutcome.Remove(receivedToken_);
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
    case Result::NoTag:
      break;
  }
  return "refuse (no tag)";
}

void StateRecorder::Poll() {
  Stage* stage = Stage::curstage();
  std::string stageName = stage ? std::string(stage->TypeName()) : std::string();
  if (stageName != stage_) {
    stage_ = std::move(stageName);
    if (!stage_.empty()) sink_("stage " + stage_);
  }

  std::vector<std::string> open;
  if (UIManager* ui = UIManager::TryGetInstance()) {
    for (const auto& [name, window] : ui->windows()) {
      const MyWindow* w = window.get();
      if (w && w->hasOpen()) open.push_back(name);
    }
  }
  for (const std::string& name : open_)
    if (std::find(open.begin(), open.end(), name) == open.end()) sink_("close " + name);
  for (const std::string& name : open)
    if (std::find(open_.begin(), open_.end(), name) == open_.end()) sink_("open " + name);
  open_ = std::move(open);

  PollBag();

  const TileMapManager* map = TileMapManager::current();
  std::string mapName = map ? map->tileMapName() : std::string();
  if (mapName != map_) {
    map_ = std::move(mapName);
    cell_.reset();
    mobs_ = -1;
    if (!map_.empty()) sink_("map " + map_);
  }
  const Player* hero = map ? Player::Instance() : nullptr;
  if (!hero) {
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

void StateRecorder::PollBag() {
  const BagManager* bag = BagManager::Instance();
  std::map<std::int32_t, std::int32_t> counts;
  if (bag)
    for (const auto& entry : bag->items())
      if (const ItemInfo* item = entry.second.get()) counts[item->configId()] += item->count();
  if (counts == bag_) return;
  // Kinds gone from the bag give a count of 0; kinds whose count changed their new count.
  for (const auto& [kind, count] : bag_)
    if (!counts.contains(kind)) sink_("bag " + std::to_string(kind) + " 0");
  for (const auto& [kind, count] : counts) {
    auto before = bag_.find(kind);
    if (before == bag_.end() || before->second != count)
      sink_("bag " + std::to_string(kind) + " " + std::to_string(count));
  }
  bag_ = std::move(counts);
}

}  // namespace varnos
