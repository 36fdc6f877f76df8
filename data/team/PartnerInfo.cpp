/*
 * Keeps a partner's live state and the property sets computed from its level, awakening,
 * abilities, equipment, books and team. Setters and server messages change these inputs;
 * OnPropertyChange rebuilds the sets and fires a frame action, through which OnUpdateShowProperty
 * reports changes to TeamInfo. Both builders set the attributes before InitActorInfo. The suit
 * controller and the team are optional, so code using them must test for null.
 */
#include "data/team/PartnerInfo.h"

#include <algorithm>
#include <string>

#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamInfo.h"

namespace varnos {

namespace {

template <class Row>
std::shared_ptr<const Row> Row_(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<Row>(id) : nullptr;
}

std::shared_ptr<const PartnerData> PartnerRow(std::int32_t configId) {
  auto row = Row_<PartnerData>(configId);
  if (!row) Debuger::LogError("Can not find the PartnerData id = " + std::to_string(configId));
  return row;
}

constexpr std::int32_t kMainCharacter = 1;

// Keeps the low 32 bits of a 64-bit result, so overflow wraps: 2147483647 + 1 becomes -2147483648.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

std::shared_ptr<PartnerInfo> PartnerInfo::NewPartnerInfo(const MsgPartner& msg, TeamInfo* team) {
  auto row = PartnerRow(msg.configID);
  if (!row) return nullptr;
  auto info = std::make_shared<PartnerInfo>(std::move(row));
  info->id = msg.id;
  info->UpdateMsg(msg);
  info->InitActorInfo(info->mPartnerData->modelID);
  info->mTeamInfo = team;
  // Computed again now that it is tied, so that it carries the team-wide set from the start.
  if (team) info->OnPropertyChange();
  // Health is filled after the recompute, so that maxHp is asked with the team's set already
  // included.
  info->SetHp(info->maxHp());
  return info;
}

// Builds a partner from ids alone, at level 1 and tied to no team, so OnUpdateShowProperty does
// nothing for it. Null when the row is missing.
std::shared_ptr<PartnerInfo> PartnerInfo::NewPartnerInfo(std::int64_t id, std::int32_t configId) {
  auto row = PartnerRow(configId);
  if (!row) return nullptr;
  auto info = std::make_shared<PartnerInfo>(std::move(row));
  info->id = id;
  info->SetLevel(1);
  info->SetAttribute(PropertyName::awake_count, 0);
  info->InitActorInfo(info->mPartnerData->modelID);
  return info;
}

PartnerInfo::PartnerInfo(std::shared_ptr<const PartnerData> row) : mPartnerData(std::move(row)) {}

void PartnerInfo::OnInit() {
  const IEquipSuitCtrl::Factory* factory = IEquipSuitCtrl::factory.find();
  if (factory && *factory) mEquipSuitCtrl = (*factory)(*this);
  UpdateAwakeCount();
  // Clearing first keeps a repeated OnInit from subscribing the handler twice.
  mAttributeFrameAction.mianAction.Clear();
  mAttributeFrameAction.mianAction += {this, &PartnerInfo::OnUpdateShowProperty};
}

// mbApplyingMsg holds back the recompute that level and awakening changes would start, so one
// OnPropertyChange runs at the end, with abilities and books in place. Abilities are added or
// replaced by configID, and those absent from the message stay; the books are replaced whole.
void PartnerInfo::UpdateMsg(const MsgPartner& msg) {
  mbApplyingMsg = true;
  mbFillAfterMsg = false;
  SetLevel(msg.level);
  SetAttribute(PropertyName::exp, msg.exp);
  SetAttribute(PropertyName::awake_count, msg.awakeCount);
  SetAttribute(PropertyName::mp, msg.mp);
  SetAttribute(PropertyName::dying, msg.dying);
  SetAttribute(PropertyName::formation, msg.formation);
  for (const MsgAbility& a : msg.abilitys) {
    if (auto ability = AbilityInfo::NewAbilityInfo(a.id, a.configID, a.level))
      mDicAbility.Set(a.configID, std::move(ability));
  }
  mDicPropBook = msg.propBooks;
  mbApplyingMsg = false;
  // Before the record is initialised its builder computes it.
  if (!initialised()) return;
  OnPropertyChange();
  // The refill waits for the recompute, as an earlier one would use the old maxHp.
  if (mbFillAfterMsg) SetHp(maxHp());
}

void PartnerInfo::SetPropBook(std::int32_t config, std::int32_t num) {
  // num is added to the stored count: 3 followed by 2 gives 5. An unseen config starts at 0.
  mDicPropBook[config] = Wrap(std::int64_t{mDicPropBook[config]} + num);
  OnPropertyChange();
}

void PartnerInfo::UpdateAwakeCount() {
  std::int32_t awakeId = mPartnerData->GetAwakeID(awakeCount());
  // A failed lookup clears the old row, so maxLevel cannot answer from an earlier awakening.
  mPartnerAwakeData = Row_<PartnerAwakeData>(awakeId);
  if (!mPartnerAwakeData)
    Debuger::LogWarning("Can not find the PartnerAwakeData id = " + std::to_string(awakeId) +
                        " of partner " + std::to_string(mPartnerData->id) + " at awakening " +
                        std::to_string(awakeCount()) + ": its level cap is its level");
}

// Both sets are rebuilt from nothing, so repeated calls do not add up. Level growth goes into
// mBaseProperty, the other bonuses into mExProperty. A growth value of 250 at level 7 adds 1750 /
// 100 = 17. Notices go out last, when both sets are complete.
void PartnerInfo::OnPropertyChange() {
  auto base = GameUtils::GetPropertyAttributeSet(mPartnerData->propertyID, false);
  mBaseProperty = base ? *base : AttributeProtectSet();
  // Each growth value x level / 100, truncated per attribute.
  if (auto growth = GameUtils::GetPropertyAttributeSet(mPartnerData->levelProperty, false))
    for (const auto& [attribute, value] : growth->values())
      if (value != 0)
        mBaseProperty.AddAttributeValue(attribute, Wrap(std::int64_t{value} * level()) / 100);

  mExProperty.Clear();
  for (const auto& [configId, ability] : mDicAbility) {
    if (ability->abilityType() != AbilityType::Property) continue;
    auto set = ability->propertySet();
    mExProperty.AddAttributeProtectSet(set.get());
  }
  if (mEquipSuitCtrl) mEquipSuitCtrl->AddWornProperties(mExProperty);
  for (const auto& [config, count] : mDicPropBook)
    if (auto set = GameUtils::GetPropertyAttributeSet(config, false))
      for (const auto& [attribute, value] : set->values())
        mExProperty.AddAttributeValue(attribute, Wrap(std::int64_t{value} * count));
  if (mTeamInfo) mExProperty.AddAttributeProtectSet(&mTeamInfo->teamAttributeSet());

  mAttributeFrameAction.FireAction();
  EventGenerator::FireEvent(GeneratorType::PartnerPropertyUpdate, this);
}

// With 100 kept from the last pass and 120 now, the team hears of 100 and 120 once. The new value
// is kept even when the team names another partner, so one named later reports only changes from
// then on.
void PartnerInfo::OnUpdateShowProperty(FrameAction&) {
  if (!mTeamInfo) return;
  for (PropertyType type : GameUtils::Read(GameUtils::showPropertyList)) {
    std::int32_t old = mLastAttributeSet.GetAttributeValue(type);
    std::int32_t now = GetProperty(type);
    if (old == now) continue;
    mLastAttributeSet.SetAttributeValue(static_cast<std::int32_t>(type), now);
    if (mTeamInfo->partnerID() == configID())
      mTeamInfo->actionMasterPartnerAttributeChange(type, old, now);
  }
}

void PartnerInfo::OnAttributeChange(PropertyName name, std::int32_t old, std::int32_t value) {
  if (name == PropertyName::level) {
    RecomputeOrMark();
  } else if (name == PropertyName::formation) {
    if (value > 0) {
      if (mbApplyingMsg)
        mbFillAfterMsg = true;
      else
        SetHp(maxHp());
    }
  } else if (name == PropertyName::awake_count) {
    // The row must follow the new count before anything asks for the level cap.
    UpdateAwakeCount();
    RecomputeOrMark();
  }
  ActorInfo::OnAttributeChange(name, old, value);
}

// The order matters: the piece is placed, the suits updated, the properties summed, and only then
// does EquipUpdate fire, so its listeners find the new totals.
void PartnerInfo::SetEquip(ItemSubType slot, std::shared_ptr<EquipItemInfo> piece) {
  if (!mEquipSuitCtrl) return;
  mEquipSuitCtrl->SetEquip(slot, std::move(piece));
  mEquipSuitCtrl->UpdataEquipSuit();
  OnPropertyChange();
  EventGenerator::FireEvent(GeneratorType::EquipUpdate, this, slot);
}

std::shared_ptr<EquipItemInfo> PartnerInfo::GetEquip(ItemSubType slot) const {
  return mEquipSuitCtrl ? mEquipSuitCtrl->GetEquip(slot) : nullptr;
}

std::shared_ptr<AbilityInfo> PartnerInfo::FindAbilityInfo(std::int64_t abilityId) const {
  // The map is keyed by configID, so finding an ability by its own id means walking it.
  for (const auto& [configId, ability] : mDicAbility)
    if (ability->id() == abilityId) return ability;
  return nullptr;
}

std::vector<std::shared_ptr<AbilityInfo>> PartnerInfo::GetCurAbilityInfos() const {
  std::vector<std::shared_ptr<AbilityInfo>> list;
  for (const auto& [configId, ability] : mDicAbility) list.push_back(ability);
  return list;
}

// Leaves out unlearned abilities, unlike GetCurAbilityInfos, and appends those of the equipment
// suits.
std::vector<std::shared_ptr<AbilityInfo>> PartnerInfo::GetCombatAbilityInfoList() const {
  std::vector<std::shared_ptr<AbilityInfo>> list;
  for (const auto& [configId, ability] : mDicAbility)
    if (ability->isLearned()) list.push_back(ability);
  if (mEquipSuitCtrl)
    for (auto& suit : mEquipSuitCtrl->GetSuitAbilityInfos())
      if (suit) list.push_back(std::move(suit));
  return list;
}

std::string PartnerInfo::simpleName() const {
  // Ready for a label: the pack's text carries no markup of its own.
  return GameUtils::EscapeMarkup(
      LanguageManager::Instance().GetLanguage(mPartnerData->simpleNameLid));
}

void PartnerInfo::RecomputeOrMark() {
  // During a message this does nothing, because UpdateMsg recomputes at its end.
  if (!mbApplyingMsg) OnPropertyChange();
}

// Empty without a working weapon. The main character shows the equipped weapon's model, the others
// their row's initial weapon.
std::string PartnerInfo::GetWeaponPath() const {
  if (!mEquipSuitCtrl || !mEquipSuitCtrl->HasWorkingWeapon()) return std::string();
  return configID() == kMainCharacter ? mEquipSuitCtrl->GetWeaponPath() : initWeaponPath();
}

std::shared_ptr<AbilityInfo> PartnerInfo::GetAwakeAbilityInfo() const {
  const std::vector<std::int32_t>& list = mPartnerData->abilityList();
  // quality is used as a zero-based index: 2 picks the third ability. Past the end of the list
  // there is none left to gain.
  const std::int32_t next = quality();
  if (next < 0 || static_cast<std::size_t>(next) >= list.size()) return nullptr;
  return AbilityInfo::NewAbilityInfo(list[static_cast<std::size_t>(next)], 1, nullptr);
}

std::int32_t PartnerInfo::maxExp() const {
  auto row = Row_<PartnerLevelData>(level());
  return row ? row->exp : 1;
}

std::int32_t PartnerInfo::sleepGold() const {
  auto row = Row_<PartnerLevelData>(level());
  return row ? row->sleepGold : 1;
}

std::int32_t PartnerInfo::maxLevel() const {
  return mPartnerAwakeData ? mPartnerAwakeData->maxLevel : level();
}

// Counts the items needed to reach the level cap. At level 3 with cap 5, 40 of 100 experience and
// 150 for level 4, need is 60 + 150 = 210, so items worth 100 give 3, rounded up. The sum is
// 64-bit because many levels could overflow 32.
std::int32_t PartnerInfo::GetMaxExpCount(std::int32_t perAdd) const {
  std::int32_t cap = maxLevel();
  if (level() >= cap) return 0;
  if (perAdd <= 0) {
    Debuger::LogError("GetMaxExpCount: an item worth " + std::to_string(perAdd) +
                      " experience helps no partner");
    return 0;
  }
  std::int64_t need = std::int64_t{maxExp()} - exp();
  for (std::int32_t l = level() + 1; l < cap; ++l) {
    auto row = Row_<PartnerLevelData>(l);
    if (!row)
      Debuger::LogError("Can not find the PartnerLevelData id = " + std::to_string(l) +
                        ": the level counts 1 experience");
    need += row ? row->exp : 1;
  }
  if (need <= 0) return 0;
  return Wrap(need / perAdd + (need % perAdd != 0 ? 1 : 0));
}

AttackType PartnerInfo::attackType() const {
  const ModelData* m = modelData();
  AttackType type = m ? m->attackType : AttackType::Common;
  // Bullet and Thunder need a working weapon. attackRange repeats this test, and the two must stay
  // alike or a Common attack would keep the longer type's range.
  if (type == AttackType::Bullet || type == AttackType::Thunder) {
    if (!mEquipSuitCtrl || !mEquipSuitCtrl->HasWorkingWeapon()) return AttackType::Common;
  }
  return type;
}

std::int32_t PartnerInfo::attackRange() const {
  const ModelData* m = modelData();
  if (!m) return 1;
  if ((m->attackType == AttackType::Bullet || m->attackType == AttackType::Thunder) &&
      (!mEquipSuitCtrl || !mEquipSuitCtrl->HasWorkingWeapon()))
    return 1;
  return m->attackRange;
}

// The returned message belongs to this record and is reused, so the next call overwrites it. Only
// id and hp are refreshed; other fields keep what UpdateNFMsg last copied.
const NFMsg::Partner& PartnerInfo::GetNFMsg() {
  if (!mMsgPartner) mMsgPartner = std::make_unique<NFMsg::Partner>();
  mMsgPartner->set_id(id);
  mMsgPartner->set_hp(hp());
  return *mMsgPartner;
}

void PartnerInfo::UpdateNFMsg(const NFMsg::Partner& msg) {
  if (!mMsgPartner) mMsgPartner = std::make_unique<NFMsg::Partner>();
  mMsgPartner->CopyFrom(msg);
  // Of the copied message, only hp is applied to the partner itself.
  SetHp(msg.hp());
}

}  // namespace varnos
