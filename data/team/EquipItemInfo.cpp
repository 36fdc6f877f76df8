/*
 * Keeps an equipment piece in step with its records and sums its base, extra and socket properties
 * into one set and a combat value. Full records pass through ApplyRecord, single sockets through
 * UpdateSoltProperty, and both finish by calling OnPropertyChange to rebuild the totals. Changes
 * of durability and sockets are also passed on to the wearer, whereas a full record leaves that to
 * the caller.
 */
#include "data/team/EquipItemInfo.h"

#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/text/LanguageManager.h"
#include "data/tables/AttributeRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/IEquipSuitCtrl.h"
#include "data/team/IntWrap.h"
#include "data/team/PartnerInfo.h"

namespace varnos {

namespace {

// The line after a broken piece's description.
constexpr std::int32_t kBrokenText = 99;

// Clearing first makes this a rebuild, so repeated calls do not pile up. Records without a row are
// left out.
void SumRecords(AttributeProtectSet& into, const std::vector<MsgExProperty>& records) {
  into.Clear();
  for (const MsgExProperty& r : records)
    if (auto row = ConfigRow<EquipExPropertyData>(r.configID))
      into.AddAttributeValue(row->attribute, r.value);
}

// Keeps one line per record in record order, so two records of the same attribute stay separate
// here.
std::vector<EquipAdditionalProperty> Lines(const std::vector<MsgExProperty>& records) {
  std::vector<EquipAdditionalProperty> lines;
  for (const MsgExProperty& r : records)
    if (auto row = ConfigRow<EquipExPropertyData>(r.configID))
      lines.emplace_back(row->attribute, r.value);
  return lines;
}

}  // namespace

std::shared_ptr<EquipItemInfo> EquipItemInfo::NewEquipItemInfo(
    const MsgEquip& record, const std::shared_ptr<PartnerInfo>& wearer) {
  // The cast also yields nullptr for an item that is not equipment, so both failures end in the
  // one log below.
  auto equip = std::dynamic_pointer_cast<EquipItemInfo>(ItemInfo::NewItemInfo(record.configID));
  if (!equip) {
    Debuger::LogError("can not NewEquipItemInfo id = " + std::to_string(record.configID));
    return nullptr;
  }
  equip->id = record.id;
  equip->mCount = 1;
  equip->UpdateMsg(record, wearer);
  return equip;
}

// Going from 5 to 3 only stores the number; going from 1 to 0 or from 0 to 10 also notifies. The
// new value is stored first so that the wearer's update can read it.
void EquipItemInfo::set_durable(std::int32_t value) {
  if (value == mDurable) return;
  std::int32_t old = mDurable;
  mDurable = value;
  // Only a break or a repair changes what the piece gives its wearer.
  if ((value < 1) == (old < 1)) return;
  std::shared_ptr<PartnerInfo> wearer = partnerInfo();
  if (wearer) wearer->UpdatePropertyChange();
  // Fires for repairs as well as breaks, and with a null wearer when nobody wears the piece.
  EventGenerator::FireEvent(GeneratorType::EquipBreak, wearer.get(), this);
}

std::int32_t EquipItemInfo::needRepairCost() const {
  // Each missing point costs repairCost: at 5 a point, 60 of 100 left costs 200.
  return WrapToInt32(std::int64_t{mItemData->repairCost} * (std::int64_t{mMaxDurable} - mDurable));
}

bool EquipItemInfo::hasFuwen() const {
  if (!slotList) return false;
  for (const auto& slot : *slotList)
    if (slot && slot->configID != 0) return true;
  return false;
}

std::vector<EquipAdditionalProperty> EquipItemInfo::GetAdditionalProperty() const {
  return Lines(mListBase);
}

std::vector<EquipAdditionalProperty> EquipItemInfo::GetAdditionalExProperty() const {
  return Lines(mListEx);
}

AttributeSet EquipItemInfo::BasePropertyList() const {
  AttributeSet counts;
  // Counts lines, not amounts: two lines of one attribute give 2, whatever their values.
  for (const EquipAdditionalProperty& line : GetAdditionalProperty())
    counts.AddAttributeValue(static_cast<std::int32_t>(line.attribute), 1);
  return counts;
}

// A record sets the durability plainly: a piece being built or refreshed neither breaks nor is
// repaired.
void EquipItemInfo::ApplyRecord(const MsgEquip& record) {
  mDurable = record.durable;
  mBagPlace = static_cast<BagPlace>(record.place);
  mMaxDurable = record.maxDurable;
  mListBase = record.baseProperty;
  mListEx = record.exProperty;
  hasLock = record.hasLock;
  mEquipQuality = record.quality;
  // Starts a fresh list so that sockets from an earlier record do not linger.
  slotList.emplace();
  for (const MsgSoltProperty& slot : record.slotProperty) slotList->emplace_back(slot);
  OnPropertyChange();
}

void EquipItemInfo::UpdateMsg(const MsgEquip& record, const std::shared_ptr<PartnerInfo>& wearer) {
  mPartnerInfo = wearer;
  ApplyRecord(record);
}

// Keeps the wearer already set, unlike the overload above.
void EquipItemInfo::UpdateMsg(const MsgEquip& record) { ApplyRecord(record); }

// Slots count from 0 and gaps are filled with empty sockets: writing slot 3 into a list of one
// grows it to four, with 1 and 2 empty.
void EquipItemInfo::UpdateSoltProperty(std::int32_t slot, const MsgSoltProperty& record) {
  if (slot < 0) return;
  if (!slotList) slotList.emplace();
  while (slotList->size() <= static_cast<std::size_t>(slot)) slotList->emplace_back();
  (*slotList)[static_cast<std::size_t>(slot)] = record;
  // The piece's own totals must be rebuilt before the wearer is told to update, or the wearer
  // could read the old ones.
  OnPropertyChange();
  if (std::shared_ptr<PartnerInfo> wearer = partnerInfo()) {
    if (IEquipSuitCtrl* ctrl = wearer->equipSuitCtrl()) ctrl->UpdataEquipSuit();
    wearer->UpdatePropertyChange();
  }
}

void EquipItemInfo::OnPropertyChange() {
  SumRecords(baseProperty, mListBase);
  SumRecords(exProperty, mListEx);
  mSumProperty.SetAttributeProtectSet(&baseProperty);
  mSumProperty.AddAttributeProtectSet(&exProperty);
  if (slotList) {
    for (const auto& slot : *slotList) {
      if (!slot) continue;
      for (std::int32_t propertyId : slot->propertys)
        if (auto row = ConfigRow<SlotPropertyData>(propertyId))
          mSumProperty.AddAttributeValue(row->attribute, row->protectValue);
    }
  }
  // Computed last because it needs the finished sum, sockets included.
  combatValue = GameUtils::GetCombatValue(mSumProperty);
}

std::string EquipItemInfo::des() const {
  std::string text = ItemInfo::des();
  // A piece whose maximum is 0 has no durability to lose, so it does not get the broken line.
  if (mDurable <= 0 && mMaxDurable >= 1)
    text += "\n" + LanguageManager::Instance().GetLanguage(kBrokenText);
  return text;
}

}  // namespace varnos
