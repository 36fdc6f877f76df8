#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/save/IGameData.h"
#include "data/team/BagPlace.h"
#include "data/team/EquipAttribute.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/IBagCounts.h"
#include "data/team/ItemAttribute.h"
#include "data/team/ItemInfo.h"
#include "data/team/ItemQualityType.h"
#include "data/team/ItemSubType.h"
#include "data/team/MsgEquip.h"
#include "data/team/MsgItem.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace Message {
class DreamLandItemAck;
class DelDreamLandItemAck;
}  // namespace Message

class PartnerInfo;

// The client's mirror of the player's inventory on the server: the items of every place, every
// piece of equipment (worn or not), the quick-bar slots and the dreamland mode's items and slots.
// It never decides a change: the acknowledgement handlers call its updates, windows and rules
// read its queries, and every change is announced through its callbacks after it is made. One
// live manager per game connection (the data-manager registry makes, initialises and clears it).
// Main thread only.
class BagManager : public IGameData, public IBagCounts {
 public:
  static constexpr const char* kFullName = "BagManager";
  // Its place in the registry's order: right after the team state.
  static constexpr int kRegistrationOrder = 2;
  static constexpr int kDreamlandSlots = 9;

  using ItemPtr = std::shared_ptr<ItemInfo>;
  using EquipPtr = std::shared_ptr<EquipItemInfo>;
  using ItemJudgeHandle = std::function<bool(const ItemInfo&)>;

  // The live manager (set by Init), or nullptr.
  static BagManager* Instance() {
    BagManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  // Joins the data-manager registry of the current runtime.
  static void Register();

  BagManager() = default;
  ~BagManager() override;

  engine::Action<std::int32_t, ItemPtr> actionItemClickItem;
  // The item and the change of its count (0 for other changes, -1 for a removed piece).
  engine::Action<ItemPtr, std::int32_t> actionItemChange;
  // A slot (0-based) and its item or nullptr.
  engine::Action<std::int32_t, ItemPtr> actionQuickItemChange;
  engine::Action<EquipPtr, EquipAttribute> actionEquipAttributeChange;
  engine::Action<ItemPtr, ItemAttribute> actionItemAttributeChange;
  engine::Action<std::int64_t> actionItemRongHeEquip;

  // Becomes the instance and the current bag counts.
  void Init() override;
  // Empties the items, equipment, quick-bar slots and dreamland items; subscriptions stay.
  void Clear() override;

  // --- items ----------------------------------------------------------------------------------
  // A known item takes the record's count, an unknown one is built and stored; below 1 it leaves
  // the map. Reports the change of the count.
  void UpdateItem(const MsgItem& record);
  void UpdateItemCount(std::int64_t id, std::int32_t count);
  void UpdateItemPlace(std::int64_t id, BagPlace place);
  void UpdateItemSuo(std::int64_t id, std::int32_t value);

  // --- equipment ------------------------------------------------------------------------------
  // A known id is ignored; otherwise the piece is built, stored and put on its wearer, or
  // reported (piece, 1) when nobody wears it.
  void AddEquip(const MsgEquip& record);
  // False (logged, nothing changed or reported) when the text does not fit the attribute.
  bool UpdateEquipAttr(std::int64_t id, EquipAttribute attribute, const std::string& text);
  // Takes the piece off its wearer, forgets it and reports (piece, -1).
  void RemoveEquip(std::int64_t id);

  // --- quick bar and dreamland ----------------------------------------------------------------
  void SetQuickItem(std::int32_t slot, ItemPtr item);
  void AddDreamlandItem(const Message::DreamLandItemAck& ack);
  void DelDreamlandItem(const Message::DelDreamLandItemAck& ack);
  // A drop on a dreamland slot; `fromSlot`: the icon came from another slot (a swap).
  void SetDreamlandItem(std::int32_t slot, ItemPtr item, bool fromSlot);
  // Empties the dreamland list and slots without a callback.
  void ClearDreamlandItem();

  void ClickBagItem(std::int32_t position, ItemPtr item) { actionItemClickItem(position, item); }
  void RongheSuc(std::int64_t id) { actionItemRongHeEquip(id); }

  // --- queries --------------------------------------------------------------------------------
  ItemPtr GetItemInfo(std::int64_t id) const;
  bool HasItem(std::int64_t id) const { return mDicItemInfo.Contains(id); }
  EquipPtr FindEquip(std::int64_t id) const;
  std::int32_t GetItemCount(std::int32_t configId, std::int32_t bagPlace) const override;
  std::int32_t GetItemCount(std::int32_t configId, BagPlace place) const {
    return GetItemCount(configId, static_cast<std::int32_t>(place));
  }
  std::int32_t GetItemCount(const ItemJudgeHandle& judge) const;
  std::vector<ItemPtr> GetItemList(const ItemJudgeHandle& judge, BagPlace place) const;
  // The items of the place, then its unworn equipment; in bag order when sorted.
  std::vector<ItemPtr> GetAllItem(BagPlace place, bool sort) const;
  // Unworn equipment in the bag of the slot kind (None: every kind) that the partner's weapon
  // kind allows, in equipment order.
  std::vector<EquipPtr> GetEquipList(ItemSubType subType, const PartnerInfo* partner) const;
  // The pieces a piece can be fused with.
  std::vector<EquipPtr> GetEquipList(const EquipItemInfo* piece, ItemQualityType quality) const;
  std::int32_t GetRepairEquipCost() const;
  // The dreamland slot on a dreamland map, the quick-bar slot elsewhere.
  ItemPtr GetQuickItem(std::int32_t slot) const;
  std::vector<ItemPtr> GetDreamlandItemList(bool sceneItemsOnly) const;
  std::int32_t GetDreamlandItemPos(const ItemInfo* item) const;
  EquipPtr NewEquipItemInfo(const MsgEquip& record) const {
    return EquipItemInfo::NewEquipItemInfo(record);
  }

  const OrderedMap<std::int64_t, ItemPtr>& items() const { return mDicItemInfo; }
  const OrderedMap<std::int64_t, EquipPtr>& equips() const { return mDicEquips; }

 private:
  // Takes a piece off the partner who wears it in its slot.
  static void TakeOff(EquipItemInfo& piece, PartnerInfo& wearer);
  static std::shared_ptr<PartnerInfo> Partner(std::int64_t id);
  ItemPtr DreamlandSlot(std::int32_t slot) const;

  static inline engine::PerRuntime<BagManager*> instance_;

  OrderedMap<std::int64_t, ItemPtr> mDicItemInfo;
  OrderedMap<std::int64_t, EquipPtr> mDicEquips;
  OrderedMap<std::int32_t, ItemPtr> mDicQuickInfo;
  OrderedMap<std::int32_t, ItemPtr> mDicDreamlandItem;
  std::vector<ItemPtr> mLstDreamlandItem;
};

}  // namespace varnos
