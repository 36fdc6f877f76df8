/*
 * Runs a wall as a life target: hits plan a buff for the attacker and wobble or crack the wall,
 * death removes it and tells the server, and a spreading floor can turn it into another wall. Both
 * ways of creation call StartLife before ReadRows, since the second fills what the first clears.
 * Separately, the sprite's trigger events fade the wall while the hero is behind it, with mbViable
 * recording that it is faded.
 */
#include "world/kinds/Wall.h"

#include <string>

#include "actors/Actor.h"
#include "actors/Player.h"
#include "core/curves/Curve.h"
#include "core/text/SharesUtil.h"
#include "data/tables/AttackType.h"
#include "data/tables/RewardRows.h"
#include "data/team/GameUtils.h"
#include "net/messages/ResourcesKillReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "world/grid/FindPath.h"
#include "world/kinds/KindBuff.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"

namespace varnos {

SCENE_OBJ_KIND(Wall, Wall);

// The id is drawn once for the object, so all fades of this wall run under the same one.
Wall::Wall() : mWallCurveId(Curve::GenerInstanceID()) {}

// Clears what an earlier life may have left. Called after the item or the rows were set, it would
// wipe them.
void Wall::StartLife() {
  mItemData = nullptr;
  mbHasCut = false;
  mSpriteCanvas = nullptr;
  mAttributeSet.Clear();
  serverId = 0;
  mbViable = false;
  mCountCount = 0;
}

void Wall::OnCreateByRelevanceID(std::int32_t configID) {
  StartLife();
  LifeTarget::OnCreateByRelevanceID(configID);
  ReadRows();
}

void Wall::OnCreateByItem(SceneObj* /*actor*/, std::shared_ptr<const BagItemData> itemData) {
  StartLife();
  tallyBook.SetLifeTarget(this);
  CreateCanvas();
  mItemData = std::move(itemData);
  // A wall placed by an item is a wall of its sprite like any other.
  ReadRows();
}

void Wall::ReadRows() {
  if (auto row = GetResourcesData()) {
    if (row->propertyId == 0)
      engine::Log::Error("rdata id = " + std::to_string(row->id) + " propertyId = 0");
    mAttributeSet.SetAttributeProtectSet(
        GameUtils::GetPropertyAttributeSet(row->propertyId, false).get());
  }
  // The base version yields the saved record, where the override would return the present hp and
  // flag. Without a record the wall starts uncut with full hp.
  if (const NFMsg::SceneObjDynamic* saved = LifeTarget::GetSceneObjDynamic()) {
    set_hp(saved->intparam1());
    // Only the lowest bit is the cut flag: 3 reads as cut, 2 as uncut.
    mbHasCut = (saved->intparam2() & 1) != 0;
  } else {
    set_hp(maxHp());
    mbHasCut = false;
  }
}

void Wall::OnInit() {
  LifeTarget::OnInit();
  CanvasRender* c = canvas.get();
  if (!c) {
    engine::Log::Error("Layer Wall " + std::to_string(xPos()) + "  " + std::to_string(yPos()) +
                       " " + engine::EnumName(static_cast<TileMapLayer>(layer())));
    return;
  }
  mSpriteCanvas = GetCanvas<SpriteCanvas>();
  SpriteCanvas* sprite = mSpriteCanvas.get();
  if (!sprite) {
    engine::Log::Error("x = " + std::to_string(xPos()) + " y = " + std::to_string(yPos()));
    return;
  }
  if (engine::BoxCollider* collider = sprite->GetCollider()) collider->SetIsTrigger(true);
  auto life = MakeLifeToken();
  // Builds the three callbacks alike: each keeps the life token and a member pointer, so an event
  // that arrives after the wall's release finds no object and is dropped.
  auto handler = [life](void (Wall::*hook)(engine::Collider*)) {
    return [life, hook](engine::Collider* other) {
      if (auto* self = static_cast<Wall*>(life.get())) (self->*hook)(other);
    };
  };
  sprite->triggerEnter = handler(&Wall::OnTriggerEnter);
  sprite->triggerStay = handler(&Wall::OnTriggerStay);
  sprite->triggerExit = handler(&Wall::OnTriggerExit);
}

std::int32_t Wall::GetPartProperty(PropertyType type, PropertyPart part) const {
  // A wall has no additional part; a request for another part gets the whole attribute value.
  return part == PropertyPart::additional ? 0 : mAttributeSet.GetAttributeValue(type);
}

NFMsg::SceneObjDynamic* Wall::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  record.set_intparam1(tallyBook.curHp());
  record.set_intparam2(mbHasCut ? 1 : 0);
  return &record;
}

PerformNodePtr Wall::PerformStartHurt(Actor* attacker) {
  if (!attacker || !canvas || attacker->attackType() != AttackType::Common) return nullptr;
  auto row = GetResourcesData();
  if (!row || row->buffID <= 0) return nullptr;
  // The buff goes to the attacker, not to the wall, and only for a common attack on a wall whose
  // row has a positive buffID.
  return KindBuff::PerformAddBuff(attacker, row->buffID);
}

void Wall::OnHurt(Actor* actor) {
  CanvasRender* c = canvas.get();
  if (!actor || !c || actor->attackType() != AttackType::Common) return;
  auto row = GetResourcesData();
  if (!row || row->wallType != kCrackingWall) return;
  engine::Transform* t = c->transform();
  // The curve keeps a reference to the transform and not to the wall, so it turns nothing once the
  // transform is gone.
  Curve::StartCurve(c->gameObject(), kWobbleCurve, -0.5f, 0.5f, kWobbleTime,
                    [ref = engine::Ref<engine::Transform>(t)](float f) {
                      if (engine::Transform* tr = ref.get())
                        tr->SetLocalRotation(engine::Quaternion::Euler(0, 0, f));
                    });
  // With cutCount 3 the first two common hits only wobble the wall and the third cracks it. The
  // count is not part of the saved record, so a restored wall counts from 0 again, while mbHasCut
  // keeps it from cracking twice.
  ++mCountCount;
  if (mbHasCut || mCountCount < row->cutCount || row->cutResources < 1) return;
  mbHasCut = true;
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map) return;
  for (int d = 0; d < FindPath::dirCount; ++d) {
    int x = xPos() + FindPath::dX[static_cast<std::size_t>(d)];
    int y = yPos() + FindPath::dY[static_cast<std::size_t>(d)];
    // A neighbouring cell gets a piece only if it has a floor on layer 1 and nothing on layers 2
    // and 3.
    if (map->GetRealSceneObj(1, x, y) && !map->GetRealSceneObj(2, x, y) &&
        !map->GetRealSceneObj(3, x, y))
      map->CreateSceneObj(SceneObjType::Surface, x, y, 2, row->cutResources,
                          MoveDirection::Backward, 0);
  }
}

void Wall::OnDeath() {
  // When the destruction is refused, no sound, effect or request follows.
  if (!DestroyOneself()) return;
  PlaySoundOnce(kCrashSound);
  ShowExplodeEffect();
  // This relies on the row and sceneObjID still being readable after DestroyOneself.
  if (auto row = GetResourcesData()) {
    Message::ResourcesKillReq req;
    req.configid = row->id;
    req.hashid = sceneObjID;
    NetworkManager::Instance().SendMsgToServer(req);
  }
}

void Wall::OnDissolve(SceneObj* obj) {
  auto row = GetResourcesData();
  auto spreading = obj ? obj->GetResourcesData() : nullptr;
  if (!row || !spreading || spreading->floorType <= 0) return;
  OrderedMap<std::int32_t, std::int32_t> gives;
  // A row text that cannot be parsed is logged and leaves the wall standing.
  try {
    gives = SharesUtil::GetIntDic(row->dissolveResources, ";", ",");
  } catch (const std::exception& e) {
    engine::Log::Error("Wall " + std::to_string(row->id) +
                       " dissolveResources cannot be read: " + e.what());
    return;
  }
  // The flag bits are masked off first, because the table is keyed by the bare sprite index.
  const std::int32_t* resource = gives.Find(spreading->floorType & kSpriteIndexMask);
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!resource || !map) return;
  // The cell and the new resource are copied before the wall is removed, so creating its successor
  // reads nothing from the removed object.
  int x = xPos(), y = yPos();
  std::int32_t becomes = *resource;
  map->OnRemoveByLiveSkill(this);
  // The table's value is one above the resource to create: an entry of 25 makes a wall of resource
  // 24.
  map->CreateSceneObj(SceneObjType::Wall, x, y, 3, becomes - 1, MoveDirection::Backward, 0);
}

bool Wall::IsHero(engine::Collider* other, bool& behind) const {
  Player* hero = Player::Instance();
  CanvasRender* heroCanvas = hero ? hero->canvas.get() : nullptr;
  CanvasRender* own = canvas.get();
  if (!heroCanvas || !own || !other) return false;
  engine::Transform* heroTrans = heroCanvas->transform();
  bool found = false;
  // The collider may sit on a child of the hero's canvas, so the search climbs through the
  // parents. The behind flag is written only when the hero is found.
  for (engine::Transform* t = other->transform(); t; t = t->parent())
    if (t == heroTrans) found = true;
  if (!found) return false;
  behind = own->SortRule(*heroCanvas) > 0;
  return true;
}

void Wall::Fade(const engine::Color& to) {
  SpriteCanvas* sprite = mSpriteCanvas.get();
  if (!sprite) return;
  // Starting from the sprite's present colour lets a fade that is reversed halfway go on from
  // there without a jump.
  curveCtrl().StartCurve(mWallCurveId, Ease::Type::Linear, sprite->color(), to, kFadeTime,
                         [ref = engine::Ref<SpriteCanvas>(sprite)](engine::Color c) {
                           if (SpriteCanvas* s = ref.get()) s->SetColor(c);
                         });
}

void Wall::OnTriggerEnter(engine::Collider* other) {
  bool behind = false;
  // A hero who enters in front changes nothing yet; OnTriggerStay catches a later move behind the
  // wall.
  if (!IsHero(other, behind) || !behind) return;
  mbViable = true;
  Fade({1, 1, 1, kBehindAlpha});
}

void Wall::OnTriggerStay(engine::Collider* other) {
  bool behind = false;
  if (!IsHero(other, behind)) return;
  // A fade starts only when the hero changes sides; without the mbViable test each stay event
  // would start it afresh.
  if (!behind && mbViable) {
    mbViable = false;
    Fade({1, 1, 1, 1});
  } else if (behind && !mbViable) {
    mbViable = true;
    Fade({1, 1, 1, kBehindAlpha});
  }
}

void Wall::OnTriggerExit(engine::Collider* other) {
  bool behind = false;
  if (!IsHero(other, behind)) return;
  // Leaving restores full opacity from either side, even when the wall was not faded.
  mbViable = false;
  Fade({1, 1, 1, 1});
}

}  // namespace varnos
