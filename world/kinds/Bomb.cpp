/*
 * Carries a bomb from placing to blast. Either create call sets the item, fuse and attack values,
 * and OnInit then shows the marks and the count. Each OnEnterRound lowers the count, and when it
 * runs out PlanBlast builds a tree holding the bomb's own node beside the damage of every target
 * found. BombExplod shows the effect and removes the bomb, and OnDestroy returns what it borrowed
 * and clears the state.
 */
#include "world/kinds/Bomb.h"

#include <algorithm>
#include <vector>

#include "abilities/BombNode.h"
#include "abilities/perform/ParallelNode.h"
#include "actors/Player.h"
#include "combat/CombatUtils.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/pools/NodePool.h"
#include "core/pools/PoolCtrl.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/ItemRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameUtils.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "ui/head/UIHeadPool.h"
#include "world/objects/ISceneObjMap.h"
#include "world/objects/SceneObjPool.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/BombNotice.h"
#include "world/views/EarlyWarning.h"

namespace varnos {

SCENE_OBJ_KIND(Bomb, Bomb);

namespace {
// Every bomb's marks are a group of their own for the whole run.
std::string NextWarningId() {
  static std::uint32_t next = 0;
  return "bomb" + std::to_string(++next);
}

// Holds a 64-bit result at the 32-bit limits instead of letting it wrap: 3000000000 becomes
// 2147483647.
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

Bomb::Bomb() : mWarningId(NextWarningId()) {}

// Looked up on each call and not stored, so the fuse and the blast each use what GetCombinInfo
// gives at that moment.
std::shared_ptr<CombinInfo> Bomb::Recipe() const {
  return mItemData ? GameUtils::GetCombinInfo(*mItemData) : nullptr;
}

std::int32_t Bomb::maxRound() const {
  std::shared_ptr<CombinInfo> recipe = Recipe();
  return recipe ? recipe->GetParam(ParamType::countParam) : 0;
}

void Bomb::OnCreateByRelevanceID(std::int32_t configID) {
  TileAssembly::OnCreateByRelevanceID(configID);
  curRound = damageValue = fixdamageValue = 0;
  auto row = GetResourcesData();
  if (!row) return;
  LoaderManager* loader = LoaderManager::Instance();
  mItemData = loader ? loader->GetConfigData<BagItemData>(row->itemID) : nullptr;
  if (!mItemData) Debuger::LogError("rdate.itemID = " + std::to_string(row->itemID));
  // The three numbers must be read in the order GetSceneObjDynamic writes them. Without a record
  // the bomb starts with a full fuse and attack values of 0.
  if (const NFMsg::SceneObjDynamic* saved = TileAssembly::GetSceneObjDynamic()) {
    curRound = saved->intparam1();
    damageValue = saved->intparam2();
    fixdamageValue = saved->intparam3();
  } else {
    curRound = maxRound();
  }
}

void Bomb::OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) {
  CreateCanvas();
  mItemData = std::move(itemData);
  curRound = maxRound();
  damageValue = fixdamageValue = 0;
  // A placer that is not a life target leaves both attack values at 0, while the fuse set above
  // still runs.
  auto* user = dynamic_cast<LifeTarget*>(actor);
  if (!user || !mItemData) return;
  damageValue = user->tallyBook.GetAtk(mItemData->propertyAtkType());
  fixdamageValue = user->tallyBook.GetItemFixAtk(mItemData->propertyAtkType());
}

void Bomb::OnInit() {
  TileAssembly::OnInit();
  EarlyWarning::ShowWarningRange(mWarningId, xPos(), yPos(), 1);
  // A notice already held is kept, so a repeated init does not take a second one from the pool.
  if (!mBombNotice) {
    BombNotice* notice = UIHeadPool::Instance().GetUIHead<BombNotice>(UIHeadPool::kBombNotice);
    if (notice) {
      if (CanvasRender* own = canvas.get())
        Utils::SetTransParent(notice->gameObject(), own->transform());
      notice->SetObstacleLayer(xPos(), yPos(), CanvasWeight::Weight2);
      notice->SetValue(position());
      mBombNotice = engine::Ref<BombNotice>(notice);
    }
  }
  // Outside the block above, so a notice kept from before shows the present count as well.
  if (BombNotice* notice = mBombNotice.get()) notice->SetRound(curRound);
}

PerformNodePtr Bomb::OnEnterRound() {
  if (mBlastPlanned) {
    // Its blast was booked but never shown: it goes without striking twice.
    DestroyOneself();
    return nullptr;
  }
  // With a fuse of 3 the first two rounds return nothing and the third plans the blast. A bomb
  // that starts at 0 drops to -1 and goes off at its first round.
  --curRound;
  if (BombNotice* notice = mBombNotice.get()) notice->SetRound(curRound);
  if (curRound > 0) return nullptr;
  return PlanBlast();
}

PerformNodePtr Bomb::PlanBlast() {
  mBlastPlanned = true;
  auto parallel = NodePool::GetNode<ParallelNode>();
  auto blast = NodePool::GetNode<BombNode>();
  // The node holds a plain pointer to this bomb and is added before any early return, so the bomb
  // gets its node even when there is no recipe or map to work out damage from.
  blast->bomb = this;
  parallel->AddNode(std::move(blast));
  std::shared_ptr<CombinInfo> recipe = Recipe();
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!recipe || !map) return parallel;
  std::vector<LifeTarget*> targets;
  std::int64_t mobCount = 0;
  // Collects first and strikes later: the mob bonus below needs the full count before the first
  // damage is worked out.
  for (int i = xPos() - 1; i <= xPos() + 1; ++i)
    for (int j = yPos() - 1; j <= yPos() + 1; ++j)
      if (auto* target = dynamic_cast<LifeTarget*>(map->GetRealSceneObj(3, i, j))) {
        targets.push_back(target);
        if (target->sceneObjType == SceneObjType::Mob) ++mobCount;
      }
  // mItemData is set here, because Recipe returns null without it and that case has already
  // returned.
  const PropertyAtkType element = mItemData->propertyAtkType();
  const std::int64_t p = recipe->GetParam(ParamType::intParam);
  const std::int32_t d = recipe->GetParam(ParamType::rateParam);
  const std::int64_t bonus = recipe->up >= 2 ? recipe->GetUpParam(2, ParamType::intParam) : 0;
  Player* hero = Player::Instance();
  for (LifeTarget* target : targets) {
    std::int64_t v = p + CombatUtils::ItemRatio(p * damageValue, d, "the bomb damage") -
                     target->tallyBook.GetDef(element);
    // Raises damage to mobs by bonus percent for each mob caught: with 3 mobs and a bonus of 10, a
    // v of 50 becomes 50 * 130 / 100 = 65. Other targets keep v.
    if (target->sceneObjType == SceneObjType::Mob && recipe->up >= 2)
      v = v * (mobCount * bonus + 100) / 100;
    // The fixed damage comes after the bonus and is not scaled by it. Defence may push the sum
    // below zero, but a hit still does at least 1.
    const std::int32_t damage = std::max<std::int32_t>(1, Clamp32(v + fixdamageValue));
    parallel->AddNode(target->PerformDamage(hero, element, damage, 14, false));
  }
  if (recipe->up > 2 && hero) {
    auto row =
        GameUtils::GetPropertyAttributeSet(recipe->GetUpParam(3, ParamType::intParam), false);
    AttributeProtectSet reward;
    if (row) reward.AddAttributeProtectSet(row.get());
    // The reward grows with every life target hit, not just mobs; a blast that hits nobody
    // multiplies it by 0.
    reward.Multiply(static_cast<std::int32_t>(targets.size()));
    parallel->AddNode(
        hero->PerformAddBuff(hero, recipe->GetUpParam(3, ParamType::buffID), 1, &reward));
  }
  return parallel;
}

void Bomb::BombExplod() {
  ISceneObjMap* map = ISceneObjMap::Current();
  const int x = xPos(), y = yPos();
  // Read into locals up front, since the effect is placed with them and the bomb ends with this
  // call.
  const engine::Vector3 at = position();
  if (ParticleCtrl* effect = ParticlePool::Instance().GetObject(kBlastEffect)) {
    SpriteTileMap* tileMap = map ? map->tileMap() : nullptr;
    Utils::SetTransParent(effect->gameObject(), tileMap ? tileMap->transform() : nullptr);
    effect->SetObstacleLayer(x, y, CanvasWeight::Weight1);
    effect->transform()->SetPosition(at);
    effect->SetTurnOn(true);
  }
  PlaySoundOnce(kBlastSound);
  // The bomb is released here: nothing of it is touched afterwards.
  DestroyOneself();
}

// Clears the per-bomb state so that the object can be set up again; a leftover mBlastPlanned would
// make the next OnEnterRound remove it without a blast. mWarningId stays, as it belongs to the
// object.
void Bomb::OnDestroy() {
  TileAssembly::OnDestroy();
  mItemData = nullptr;
  curRound = damageValue = fixdamageValue = 0;
  mBlastPlanned = false;
  // Goes back to the pool before the reference is dropped, while the pointer can still be had.
  if (BombNotice* notice = mBombNotice.get()) PoolCtrl::Revert(notice);
  mBombNotice.reset();
  EarlyWarning::HideWarning(mWarningId);
}

// mBlastPlanned is not stored: a bomb saved at count 0 plans its blast anew in its first round
// after loading.
NFMsg::SceneObjDynamic* Bomb::GetSceneObjDynamic() {
  NFMsg::SceneObjDynamic& record = RefreshDynamic();
  record.set_intparam1(curRound);
  record.set_intparam2(damageValue);
  record.set_intparam3(fixdamageValue);
  return &record;
}

}  // namespace varnos
