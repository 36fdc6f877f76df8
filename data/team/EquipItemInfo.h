#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/AttributeProtectSet.h"
#include "data/tables/AttributeSet.h"
#include "data/tables/PropertyType.h"
#include "data/team/EquipAdditionalProperty.h"
#include "data/team/ItemInfo.h"
#include "data/team/MsgEquip.h"

namespace varnos {

class PartnerInfo;

// A piece of equipment: durability, the partner wearing it, its property sets summed from the
// server's property records and rune sockets, its combat value and its own quality. The sums
// are made when a record changes, not when they are read. A piece changes wearer only through
// the bag manager. Main thread only.
//
// Bus events: GeneratorType::EquipBreak (PartnerInfo* wearer or nullptr, EquipItemInfo*) when
// the piece breaks or is repaired.
class EquipItemInfo : public ItemInfo {
 public:
  using SlotList = std::vector<std::optional<MsgSoltProperty>>;

  explicit EquipItemInfo(std::shared_ptr<const BagItemData> row) : ItemInfo(std::move(row)) {}

  // The piece of a record (count 1) worn by `wearer` (may be nullptr), or nullptr (logged) when
  // the record's row is missing or is no equipment.
  static std::shared_ptr<EquipItemInfo> NewEquipItemInfo(
      const MsgEquip& record, const std::shared_ptr<PartnerInfo>& wearer);
  // A piece that is only shown: no wearer.
  static std::shared_ptr<EquipItemInfo> NewEquipItemInfo(const MsgEquip& record) {
    return NewEquipItemInfo(record, nullptr);
  }

  AttributeProtectSet baseProperty;
  AttributeProtectSet exProperty;
  std::int32_t combatValue = 0;
  std::vector<MsgExProperty> mListBase;
  std::vector<MsgExProperty> mListEx;
  // The rune sockets in socket order; an entry may be empty (UpdateSoltProperty pads).
  std::optional<SlotList> slotList;
  std::int32_t mEquipQuality = 0;

  // The partner wearing it, or nullptr while it lies in a place.
  std::shared_ptr<PartnerInfo> partnerInfo() const { return mPartnerInfo.lock(); }
  void set_partnerInfo(const std::shared_ptr<PartnerInfo>& wearer) { mPartnerInfo = wearer; }

  std::int32_t durable() const { return mDurable; }
  // A write that breaks or repairs the piece recomputes its wearer and fires EquipBreak.
  void set_durable(std::int32_t value);
  std::int32_t maxDurable() const { return mMaxDurable; }
  void set_maxDurable(std::int32_t value) { mMaxDurable = value; }
  bool isBreakdown() const { return mDurable < 1; }
  std::int32_t needRepairCost() const;
  bool hasExProperty() const { return !exProperty.values().empty(); }
  std::int32_t nowSlotNum() const {
    return slotList ? static_cast<std::int32_t>(slotList->size()) : 0;
  }
  bool hasSlot() const { return nowSlotNum() > 0; }
  // Some socket holds a rune.
  bool hasFuwen() const;
  std::int32_t GetProperty(PropertyType type) const { return mSumProperty.GetAttributeValue(type); }
  // Base plus extra plus socket properties.
  const AttributeProtectSet& sumAttributeSet() const { return mSumProperty; }
  // One line per record whose EquipExPropertyData row exists, in record order.
  std::vector<EquipAdditionalProperty> GetAdditionalProperty() const;
  std::vector<EquipAdditionalProperty> GetAdditionalExProperty() const;
  // How many base lines each attribute has (the fusion check compares these).
  AttributeSet BasePropertyList() const;
  const std::string& weaponModlePath() const { return mItemData->weaponPath; }

  // Takes the record's state (the wearer as given), then sums the properties again.
  void UpdateMsg(const MsgEquip& record, const std::shared_ptr<PartnerInfo>& wearer);
  // The same, keeping the wearer.
  void UpdateMsg(const MsgEquip& record);
  // Stores a socket at `slot` (0 or 1), padding the list with empty sockets; a worn piece
  // recounts its wearer's suits and properties.
  void UpdateSoltProperty(std::int32_t slot, const MsgSoltProperty& record);
  void OnPropertyChange();

  ComonIconInfoType commonType() const override { return ComonIconInfoType::equip; }
  std::int32_t quality() const override { return mEquipQuality; }
  // A broken piece that can be repaired says so after its text.
  std::string des() const override;

 private:
  void ApplyRecord(const MsgEquip& record);

  AttributeProtectSet mSumProperty;
  std::weak_ptr<PartnerInfo> mPartnerInfo;
  std::int32_t mDurable = 0;
  std::int32_t mMaxDurable = 0;
};

}  // namespace varnos
