/*
 * Holds planned combat values apart from the owner's real ones and mixes provisional buffs into
 * property queries. SetLifeTarget has to come first: without an owner hit points clamp to 0 and
 * properties read 0. The buff methods change the property sums and the stack count together, so
 * GetProperty and GetBuffOverlay describe the same stacks, and ResetTallyBook empties both.
 */
#include "actors/TallyBook.h"

#include <algorithm>
#include <string>

#include "actors/LifeTarget.h"
#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"
#include "data/team/GameUtils.h"
#include "world/objects/ISceneObjMap.h"

namespace varnos {

namespace {

// Keeps the low 32 bits, so sums made in 64 bits wrap instead of overflowing a signed type:
// 2147483647 + 1 becomes -2147483648.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// On nullptr the buff methods return before touching sums or counts, so an unknown id leaves the
// ledger unchanged.
std::shared_ptr<const BuffData> BuffRow(std::int32_t buffId) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BuffData>(buffId) : nullptr;
  if (!row) Debuger::LogError("Can't find buffData :" + std::to_string(buffId));
  return row;
}

// The property set that `count` stacks of the buff grant (empty without a property row).
AttributeProtectSet StackSet(const BuffData& row, std::int32_t count) {
  AttributeProtectSet set(GameUtils::GetPropertyAttributeSet(row.propertyId, false).get());
  if (count > 1) set.Multiply(count);
  return set;
}

}  // namespace

void TallyBook::SetLifeTarget(LifeTarget* target) {
  mLifeTarget = target;
  if (!target) return;
  mCurXpos = target->xPos();
  mCurYpos = target->yPos();
}

void TallyBook::set_curHp(std::int32_t value) {
  std::int32_t max = mLifeTarget ? mLifeTarget->maxHp() : 0;
  // With a maximum of 100, 130 becomes 100 and -5 becomes 0. The inner max keeps the upper bound
  // from going below 0, which std::clamp does not allow.
  mCurHp = std::clamp(value, 0, std::max(max, 0));
}

void TallyBook::ResetTallyBook() {
  mBuffProperty.Clear();
  mDicBuffOverlay.clear();
}

void TallyBook::UpdataWalkable() {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map || !mLifeTarget) return;
  if (mLifeTarget->xPos() == mCurXpos && mLifeTarget->yPos() == mCurYpos) return;
  map->UpdateRealSceneObj(mLifeTarget, mLifeTarget->xPos(), mLifeTarget->yPos(), mCurXpos,
                          mCurYpos);
}

// This is the mirror of UpdataWalkable, with the cells swapped. Neither the shown nor the ledger
// cell may change between the two calls, or the entries would be moved from a cell they are not
// on.
void TallyBook::RestoreWalkable() {
  ISceneObjMap* map = ISceneObjMap::Current();
  if (!map || !mLifeTarget) return;
  if (mLifeTarget->xPos() == mCurXpos && mLifeTarget->yPos() == mCurYpos) return;
  map->UpdateRealSceneObj(mLifeTarget, mCurXpos, mCurYpos, mLifeTarget->xPos(),
                          mLifeTarget->yPos());
}

std::int32_t TallyBook::GetProperty(PropertyType type) const {
  if (!mLifeTarget) return 0;
  std::int32_t basic = mLifeTarget->GetPartProperty(type, PropertyPart::basics);
  std::int32_t value = basic;
  if (GameUtils::hasRateWinAttribute(type)) {
    PropertyType rateType = GameUtils::GetRateWinAttribute(type);
    std::int32_t rate =
        Wrap(std::int64_t{mLifeTarget->GetPartProperty(rateType, PropertyPart::all)} +
             mBuffProperty.GetAttributeValue(rateType));
    // Rates count in ten-thousandths of the basic part. Basic 200 with rate 1500 adds 30, giving
    // 230; an additional part of 20 and a buff sum of 5 then make 255. The division truncates: 199
    // * 1500 / 10000 adds 29.
    value = Wrap(std::int64_t{value} + Wrap(std::int64_t{basic} * rate) / 10000);
  }
  return Wrap(std::int64_t{value} + mLifeTarget->GetPartProperty(type, PropertyPart::additional) +
              mBuffProperty.GetAttributeValue(type));
}

std::int32_t TallyBook::GetItemFixAtk(PropertyAtkType type) const {
  switch (type) {
    case PropertyAtkType::Physical:
      return GetProperty(PropertyType::PhysicalItemAttack);
    case PropertyAtkType::Fire:
      return GetProperty(PropertyType::FireItemAttack);
    case PropertyAtkType::Thunder:
      return GetProperty(PropertyType::ThunderItemAttack);
    case PropertyAtkType::Poison:
      return GetProperty(PropertyType::PoisonItemAttack);
    case PropertyAtkType::Ice:
      return GetProperty(PropertyType::IceItemAttack);
    default:
      return 0;
  }
}

void TallyBook::SetStatusFlag(BuffStatus status, bool on) {
  switch (status) {
    case BuffStatus::XuanYun:
      set_isImmobility(on);
      break;
    case BuffStatus::BingDong:
      set_isBingDong(on);
      break;
    case BuffStatus::MaBi:
      set_isMabi(on);
      break;
    case BuffStatus::ChenMo:
      set_isChenmo(on);
      break;
    default:
      break;
  }
}

std::int32_t TallyBook::GetBuffOverlay(std::int32_t buffId) const {
  auto it = mDicBuffOverlay.find(buffId);
  return it == mDicBuffOverlay.end() ? 0 : it->second;
}

// The status flag is left alone here; it is set in RemoveBuffCount, when the stacks leave the
// provisional sums.
void TallyBook::AddBuffProperty(std::int32_t buffId, std::int32_t count) {
  auto row = BuffRow(buffId);
  if (!row) return;
  AttributeProtectSet stacks = StackSet(*row, count);
  mBuffProperty.AddAttributeProtectSet(&stacks);
  mDicBuffOverlay[buffId] = Wrap(std::int64_t{GetBuffOverlay(buffId)} + count);
}

void TallyBook::RemoveBuffCount(std::int32_t buffId, std::int32_t count) {
  if (GetBuffOverlay(buffId) < count) return;
  auto row = BuffRow(buffId);
  if (!row) return;
  AttributeProtectSet stacks = StackSet(*row, count);
  mBuffProperty.SubAttributeProtectSet(&stacks);
  // The entry may stay in the map at 0, which GetBuffOverlay reports just like a missing one.
  mDicBuffOverlay[buffId] = GetBuffOverlay(buffId) - count;
  SetStatusFlag(row->buffStatus, true);
}

void TallyBook::RemoveBuff(std::int32_t buffId) {
  std::int32_t held = GetBuffOverlay(buffId);
  if (held < 1) return;
  auto row = BuffRow(buffId);
  if (!row) return;
  // The whole count is taken off in one step: stacks added as 2 and then 1 are subtracted as one
  // set times 3.
  AttributeProtectSet stacks = StackSet(*row, held);
  mBuffProperty.SubAttributeProtectSet(&stacks);
  mDicBuffOverlay.erase(buffId);
  SetStatusFlag(row->buffStatus, false);
}

}  // namespace varnos
