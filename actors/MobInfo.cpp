/*
 * Keeps a mob's level, abilities and properties in step with the mob row it holds. Construction
 * and a form change both run Build, so a switched record is set up the same way as a new one. The
 * OnInit and OnPropertyChange overrides read the current row, which is why it must be in place
 * before Build.
 */
#include "actors/MobInfo.h"

#include <string>

#include "actors/ActorRows.h"
#include "core/base/Debuger.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"

namespace varnos {

namespace {

std::shared_ptr<const MobData> MobRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<MobData>(id) : nullptr;
}

// The rates a summoned mob's strength rate scales (MaxMp and healing are left alone).
constexpr PropertyType kCreateRates[] = {
    PropertyType::MaxHpRate,           PropertyType::PhysicalAttackRate,
    PropertyType::PhysicalDefenseRate, PropertyType::FireAttackRate,
    PropertyType::FireDefenseRate,     PropertyType::ThunderAttackRate,
    PropertyType::ThunderDefenseRate,  PropertyType::PoisonAttackRate,
    PropertyType::PoisonDefenseRate,   PropertyType::IceAttackRate,
    PropertyType::IceDefenseRate};

}  // namespace

std::shared_ptr<MobInfo> MobInfo::NewMobInfo(std::int32_t id, std::int32_t rate) {
  auto row = MobRow(id);
  if (!row) {
    Debuger::LogError("Can not find the MobData id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<MobInfo>(std::move(row), rate, 0);
}

MobInfo::MobInfo(std::shared_ptr<const MobData> row, std::int32_t rate, std::int32_t add)
    : mMobData(std::move(row)), mCreateRate(rate), mAddProperty(add) {
  Build();
}

void MobInfo::Build() {
  SetLevel(mMobData->level);
  InitActorInfo(mMobData->modelID);
}

bool MobInfo::UpdateConfigID(std::int32_t mobId) {
  if (mobId == mMobData->id) return false;
  auto row = MobRow(mobId);
  if (!row) return false;
  // The old row's abilities go before the new row is taken. The strength rate and the extra
  // property row stay, so a summoned mob keeps them through a form change.
  RemoveAllAbilityInfo();
  mMobData = std::move(row);
  Build();
  return true;
}

float MobInfo::scale() const { return mMobData->scale == 0.0f ? 1.0f : mMobData->scale; }

std::vector<std::int32_t> MobInfo::GetInitBuffIDs() const {
  return SharesUtil::GetIntListByComma(mMobData->buffs);
}

void MobInfo::OnInit() {
  for (auto& ability : ActorRows::ParseAbilitys(mMobData->abilitys, "MobData", mMobData->id, this))
    AddAbilityInfo(std::move(ability));
}

void MobInfo::OnPropertyChange() {
  mBaseProperty.SetAttributeProtectSet(
      GameUtils::GetPropertyAttributeSet(mMobData->propertyId, false).get());
  if (mAddProperty > 0)
    mBaseProperty.AddAttributeProtectSet(
        GameUtils::GetPropertyAttributeSet(mAddProperty, false).get());
  // Rate 0 leaves the extra properties alone. Otherwise each listed rate is set, not added to, at
  // a hundred times the rate: 150 gives 15000.
  if (mCreateRate != 0) {
    // The product is formed in 64 bits and then cut to 32, so a huge rate wraps instead of
    // overflowing a signed multiplication.
    auto value = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(mCreateRate) * 100));
    for (PropertyType rate : kCreateRates) mExProperty.SetAttributeValue(rate, value);
  }
}

}  // namespace varnos
