/*
 * Puts pulsing sprites on map cells and keeps them in lists keyed by a caller's id. The three show
 * functions make sure the holder exists, empty the id's list through AllReplace, then call
 * GreateSprite for each chosen cell, which takes a sprite from the pool and files it under the id.
 * The holder's sort order reaches new marks as they are made and existing ones through
 * RenderOrder.
 */
#include "world/views/EarlyWarning.h"

#include <cmath>

#include "core/pools/PoolCtrl.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/Tweener.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "ui/window/TweenSpriteAlpha.h"
#include "world/objects/ISceneObjMap.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

EarlyWarning* EarlyWarning::CreateEarlyWarning() {
  if (EarlyWarning* existing = instance_.get()) return existing;
  engine::GameObject* go = engine::GameObject::Create("EarlyWarning");
  go->DontDestroyOnLoad();
  auto* warning = go->AddComponent<EarlyWarning>();
  instance_ = engine::Ref<EarlyWarning>(warning);
  warning->SetLowLayer(CanvasWeight::Weight3);
  return warning;
}

void EarlyWarning::GreateSprite(const std::string& id, int x, int y) {
  EarlyWarning* holder = CreateEarlyWarning();
  SpriteCanvas* mark = SpriteCanvasPool::Instance().GetSpriteCanvasAlpha(kCollection, kSprite);
  // When the pool has no sprite the list is not touched, so no empty entry appears for the id.
  if (!mark) return;
  mark->Alpha(0);
  if (TweenSpriteAlpha* blink = TweenSpriteAlpha::Begin(mark->gameObject(), kBlink, 1)) {
    blink->from = 0;
    blink->style = engine::TweenStyle::PingPong;
  }
  mark->transform()->SetParent(holder->transform());
  ISceneObjMap* map = ISceneObjMap::Current();
  if (SpriteTileMap* tileMap = map ? map->tileMap() : nullptr)
    mark->transform()->SetPosition(tileMap->CoordinateToPostion(x, y));
  mark->RenderOrder(holder->sortOrder);
  holder->spriteCanvas[id].emplace_back(mark);
}

void EarlyWarning::AllReplace(const std::string& id) {
  EarlyWarning* holder = instance_.get();
  if (!holder) return;
  auto it = holder->spriteCanvas.find(id);
  if (it == holder->spriteCanvas.end()) return;
  // Taken out first: a revert may not reach back into the group.
  std::vector<engine::Ref<SpriteCanvas>> marks = std::move(it->second);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. The key stays in
  // the map and Count then gives 0.
  it->second.clear();
  for (auto& mark : marks)
    if (SpriteCanvas* canvas = mark.get()) PoolCtrl::Revert(canvas);
}

// Range 1 around (5, 5) marks x 4 to 6 and y 4 to 6, nine cells. A negative range marks nothing
// but still clears the group.
void EarlyWarning::ShowWarningRange(const std::string& id, int x, int y, int range) {
  CreateEarlyWarning();
  AllReplace(id);
  for (int i = x - range; i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j) GreateSprite(id, i, j);
}

void EarlyWarning::ShowWarning(const std::string& id, int x, int y, int range) {
  CreateEarlyWarning();
  AllReplace(id);
  // The loops walk the square and the test cuts out the diamond: range 2 leaves the centre and its
  // four neighbours, range 1 the centre alone, range 0 nothing.
  for (int i = x - range; i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j)
      if (std::abs(i - x) + std::abs(j - y) <= range - 1) GreateSprite(id, i, j);
}

void EarlyWarning::ShowWarning(const std::string& id, const engine::Vector2& start, int range) {
  CreateEarlyWarning();
  AllReplace(id);
  ISceneObjMap* map = ISceneObjMap::Current();
  // Tested after the clearing, so old marks disappear even when there is no map to place new ones
  // on.
  if (!map) return;
  // Rounded to the nearest cell: a start of (3.6, 2.2) becomes (4, 2).
  const int sx = static_cast<int>(std::lround(start.x));
  const int sy = static_cast<int>(std::lround(start.y));
  constexpr int kDirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (const auto& d : kDirs)
    for (int k = 0; k <= range; ++k) {
      const int x = sx + k * d[0], y = sy + k * d[1];
      if (map->CanWalk(nullptr, x, y)) GreateSprite(id, x, y);
    }
}

int EarlyWarning::Count(const std::string& id) {
  EarlyWarning* holder = instance_.get();
  if (!holder) return 0;
  auto it = holder->spriteCanvas.find(id);
  return it == holder->spriteCanvas.end() ? 0 : static_cast<int>(it->second.size());
}

void EarlyWarning::RenderOrder(std::int32_t order) {
  sortOrder = order;
  for (auto& [id, marks] : spriteCanvas)
    for (auto& mark : marks)
      if (SpriteCanvas* canvas = mark.get()) canvas->RenderOrder(order);
}

}  // namespace varnos
