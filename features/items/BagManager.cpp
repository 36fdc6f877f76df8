/*
 * Stores the player's items, equipment, quick bar and dreamland items, applies incoming records
 * and changes to them, and answers queries about them. Changes are made in place on shared objects
 * and then announced through the action callbacks. A worn piece is linked from two sides, its own
 * partnerInfo and the wearer's slot, and code that changes one must keep the other in step. Init
 * must run before the manager can be reached through Instance or IBagCounts.
 */
#include "features/items/BagManager.h"

#include <algorithm>

#include "core/base/Parse.h"
#include "data/GameDataManager.h"
#include "data/tables/CharacterRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/IntWrap.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "net/messages/DelDreamLandItemAck.h"
#include "net/messages/DreamLandItemAck.h"
#include "platform/base/Log.h"

namespace varnos {

namespace {

bool IsDreamland() {
  TeamManager* team = TeamManager::Instance();
  return team && team->nowMapType() == MapType::dreamland;
}

// None also stands for a missing model row; GetEquipList then applies no weapon limit.
WeaponType PartnerWeaponType(const PartnerInfo& partner) {
  auto model = ConfigRow<ModelData>(partner.partnerData().modelID);
  return model ? static_cast<WeaponType>(model->weaponType) : WeaponType::None;
}

void LogBadValue(EquipAttribute attribute, std::int64_t id) {
  engine::Log::Error("sEquipAttr: the value of " + std::string(engine::EnumName(attribute)) +
                     " for equipment " + std::to_string(id) + " does not parse; nothing changed");
}

}  // namespace

// Registers a factory only; the object it makes becomes the current one in Init.
void BagManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<BagManager>(); });
}

// Each global pointer is cleared only if it still refers to this object, so destroying an old
// manager does not unhook a newer one.
BagManager::~BagManager() {
  if (Instance() == this) instance_ = nullptr;
  if (IBagCounts::current() == this) IBagCounts::SetCurrent(nullptr);
}

void BagManager::Init() {
  instance_ = this;
  IBagCounts::SetCurrent(this);
}

void BagManager::Clear() {
  mDicItemInfo.Clear();
  mDicEquips.Clear();
  mDicQuickInfo.Clear();
  mDicDreamlandItem.Clear();
  mLstDreamlandItem.clear();
}

// --- items ------------------------------------------------------------------------------------

void BagManager::UpdateItem(const MsgItem& record) {
  // A known item keeps its object and takes only the count from the record, so others holding the
  // pointer see the new value.
  ItemPtr item;
  std::int32_t previous = 0;
  if (const ItemPtr* found = mDicItemInfo.Find(record.id)) {
    item = *found;
    previous = item->count();
    item->set_count(record.count);
  } else {
    // A record without its row is left out; the factory has logged it.
    item = ItemInfo::NewItemInfo(record);
    if (!item) return;
    mDicItemInfo.Set(record.id, item);
  }
  // Erasing drops only the map's reference; the local pointer keeps the item alive for the
  // callback below.
  if (record.count < 1) mDicItemInfo.Erase(record.id);
  // Listeners get the difference, not the total: going from 3 to 10 reports 7, and a new item
  // reports its whole count. Subtracting in 64 bits avoids signed overflow before the wrap.
  actionItemChange(item, WrapToInt32(std::int64_t{record.count} - previous));
}

// Does the same for an item known by id alone; an unknown id is ignored, as there is no record to
// build an item from.
void BagManager::UpdateItemCount(std::int64_t id, std::int32_t count) {
  ItemPtr item = GetItemInfo(id);
  if (!item) return;
  std::int32_t previous = item->count();
  item->set_count(count);
  if (count < 1) mDicItemInfo.Erase(id);
  actionItemChange(item, WrapToInt32(std::int64_t{count} - previous));
}

void BagManager::UpdateItemPlace(std::int64_t id, BagPlace place) {
  ItemPtr item = GetItemInfo(id);
  if (!item) return;
  item->set_bagPlace(place);
  // A change of 0 tells listeners that the item differs though its count does not.
  actionItemChange(item, 0);
}

void BagManager::UpdateItemSuo(std::int64_t id, std::int32_t value) {
  ItemPtr item = GetItemInfo(id);
  if (!item) return;
  item->hasLock = value > 0;
  actionItemAttributeChange(item, ItemAttribute::suo);
}

// --- equipment --------------------------------------------------------------------------------

std::shared_ptr<PartnerInfo> BagManager::Partner(std::int64_t id) {
  // Id 0 means no partner, so it is never looked up.
  TeamManager* team = TeamManager::Instance();
  return id != 0 && team ? team->GetPartner(id) : nullptr;
}

// Example: piece B enters the slot of piece A before A's own update arrives. When A is then taken
// off, the address comparison fails and B stays in place.
void BagManager::TakeOff(EquipItemInfo& piece, PartnerInfo& wearer) {
  // Only the slot that still holds this piece: another piece may have taken it meanwhile.
  if (wearer.GetEquip(piece.itemSubType()).get() == &piece)
    wearer.SetEquip(piece.itemSubType(), nullptr);
}

void BagManager::AddEquip(const MsgEquip& record) {
  // Later changes of a known piece arrive as attribute updates.
  if (mDicEquips.Contains(record.id)) return;
  std::shared_ptr<PartnerInfo> wearer = Partner(record.partnerID);
  EquipPtr piece = EquipItemInfo::NewEquipItemInfo(record, wearer);
  if (!piece) return;
  mDicEquips.Set(record.id, piece);
  // A worn piece goes into its wearer's slot without an item action from here; a loose one is
  // announced as one item gained.
  if (wearer)
    wearer->SetEquip(piece->itemSubType(), piece);
  else
    actionItemChange(piece, 1);
}

// Returns false only when the text does not parse, and then nothing has been changed or announced.
// An unknown id counts as handled and returns true.
bool BagManager::UpdateEquipAttr(std::int64_t id, EquipAttribute attribute,
                                 const std::string& text) {
  EquipPtr piece = FindEquip(id);
  if (!piece) return true;
  auto number = Parse::Int32(text);
  switch (attribute) {
    case EquipAttribute::partner: {
      // Partner ids are 64-bit, so the 32-bit number parsed above is not used here.
      auto partnerId = Parse::Int64(text);
      if (!partnerId) {
        LogBadValue(attribute, id);
        return false;
      }
      // The old wearer has to be read before set_partnerInfo replaces it. The text "0" gives no
      // new partner, which simply takes the piece off.
      std::shared_ptr<PartnerInfo> old = piece->partnerInfo();
      std::shared_ptr<PartnerInfo> now = Partner(*partnerId);
      piece->set_partnerInfo(now);
      // A piece goes from one wearer straight to another: the old one must not keep wearing it.
      if (old && old != now) TakeOff(*piece, *old);
      if (now) now->SetEquip(piece->itemSubType(), piece);
      break;
    }
    case EquipAttribute::place:
      if (!number) {
        LogBadValue(attribute, id);
        return false;
      }
      piece->set_bagPlace(static_cast<BagPlace>(*number));
      break;
    case EquipAttribute::durable:
      if (!number) {
        LogBadValue(attribute, id);
        return false;
      }
      piece->set_durable(*number);
      break;
    case EquipAttribute::max_durable:
      if (!number) {
        LogBadValue(attribute, id);
        return false;
      }
      piece->set_maxDurable(*number);
      break;
    case EquipAttribute::suo:
      // Any text other than "1" unlocks the piece; this case cannot fail.
      piece->hasLock = text == "1";
      break;
    case EquipAttribute::slot1:
    case EquipAttribute::slot2: {
      auto slot = MsgSoltProperty::Parse(text);
      if (!slot) {
        LogBadValue(attribute, id);
        return false;
      }
      // The piece numbers its slots from zero: slot1 is index 0 and slot2 is index 1.
      piece->UpdateSoltProperty(attribute == EquipAttribute::slot1 ? 0 : 1, *slot);
      break;
    }
  }
  // Listeners for items in general and listeners for equipment attributes are both told, after the
  // piece holds its new value.
  actionItemChange(piece, 0);
  actionEquipAttributeChange(piece, attribute);
  return true;
}

void BagManager::RemoveEquip(std::int64_t id) {
  EquipPtr piece = FindEquip(id);
  if (!piece) return;
  mDicEquips.Erase(id);
  // A deleted piece must not stay on its wearer, adding its properties.
  if (std::shared_ptr<PartnerInfo> wearer = piece->partnerInfo()) {
    // The link is cut on both sides; the local wearer pointer remains usable after the piece has
    // dropped its own.
    piece->set_partnerInfo(nullptr);
    TakeOff(*piece, *wearer);
  }
  actionItemChange(piece, -1);
}

// --- quick bar and dreamland ------------------------------------------------------------------

void BagManager::SetQuickItem(std::int32_t slot, ItemPtr item) {
  mDicQuickInfo.Set(slot, item);
  actionQuickItemChange(slot, item);
}

BagManager::ItemPtr BagManager::DreamlandSlot(std::int32_t slot) const {
  // A slot that was emptied with null and one that was never set both read as nullptr.
  const ItemPtr* found = mDicDreamlandItem.Find(slot);
  return found ? *found : nullptr;
}

void BagManager::AddDreamlandItem(const Message::DreamLandItemAck& ack) {
  // The list holds one stack for each config id, so a repeated item adds to the existing stack.
  for (const ItemPtr& item : mLstDreamlandItem) {
    if (item->configId() != ack.item) continue;
    // Here ack.num is the amount gained: 3 held and 2 gained makes 5. DelDreamlandItem treats its
    // num differently.
    item->set_count(WrapToInt32(std::int64_t{item->count()} + ack.num));
    actionItemChange(item, ack.num);
    for (const auto& [slot, held] : mDicDreamlandItem.entries())
      if (held && held->configId() == ack.item) actionQuickItemChange(slot, held);
    return;
  }
  // The new stack joins the list even when the bar is full or the item is no scene item; those
  // conditions only decide whether it also gets a slot.
  ItemPtr item = ItemInfo::NewItemInfo(ack.item, ack.num);
  if (!item) return;
  int occupied = 0;
  for (const auto& [slot, held] : mDicDreamlandItem.entries())
    if (held) ++occupied;
  mLstDreamlandItem.push_back(item);
  actionItemChange(item, ack.num);
  if (occupied >= kDreamlandSlots || !item->isSceneItem()) return;
  // The lowest empty slot is taken, and the return keeps the item from filling the others too.
  for (std::int32_t slot = 0; slot < kDreamlandSlots; ++slot) {
    if (DreamlandSlot(slot)) continue;
    mDicDreamlandItem.Set(slot, item);
    actionQuickItemChange(slot, item);
    return;
  }
}

void BagManager::DelDreamlandItem(const Message::DelDreamLandItemAck& ack) {
  auto it = std::find_if(mLstDreamlandItem.begin(), mLstDreamlandItem.end(),
                         [&ack](const ItemPtr& item) { return item->configId() == ack.item; });
  if (it == mLstDreamlandItem.end()) return;
  ItemPtr item = *it;
  // In this message num is the amount left, not the amount removed, so it replaces the count.
  item->set_count(ack.num);
  if (ack.num < 1) mLstDreamlandItem.erase(it);
  for (const auto& [slot, held] : mDicDreamlandItem.entries()) {
    if (!held || held->configId() != ack.item) continue;
    // The slot number is copied because slot refers into the entries that Set is about to change.
    // Returning after the first match also means the loop never continues over a changed
    // container.
    std::int32_t at = slot;
    if (ack.num < 1) mDicDreamlandItem.Set(at, nullptr);
    actionQuickItemChange(at, DreamlandSlot(at));
    return;
  }
}

// With fromSlot the item is dragged within the bar and trades places with what it lands on. With A
// in slot 0 and B in slot 1, moving A to 1 clears 0, puts A in 1 and B in 0. Without fromSlot the
// item comes from outside the bar, and whatever held the target slot just leaves the bar. A null
// item empties the slot.
void BagManager::SetDreamlandItem(std::int32_t slot, ItemPtr item, bool fromSlot) {
  if (fromSlot && item) {
    std::int32_t left = GetDreamlandItemPos(item.get());
    // Clearing the source before reading the target makes a drop on the item's own slot find
    // nothing displaced.
    if (left >= 0) mDicDreamlandItem.Set(left, nullptr);
    ItemPtr displaced = DreamlandSlot(slot);
    mDicDreamlandItem.Set(slot, item);
    if (displaced && left >= 0 && left != slot) mDicDreamlandItem.Set(left, displaced);
  } else if (item) {
    // The earlier slot is cleared first so that one item never occupies two slots.
    std::int32_t previous = GetDreamlandItemPos(item.get());
    if (previous >= 0) mDicDreamlandItem.Set(previous, nullptr);
    mDicDreamlandItem.Set(slot, item);
  } else {
    mDicDreamlandItem.Set(slot, nullptr);
  }
  actionQuickItemChange(slot, DreamlandSlot(slot));
}

void BagManager::ClearDreamlandItem() {
  mLstDreamlandItem.clear();
  mDicDreamlandItem.Clear();
}

// --- queries ----------------------------------------------------------------------------------

BagManager::ItemPtr BagManager::GetItemInfo(std::int64_t id) const {
  const ItemPtr* found = mDicItemInfo.Find(id);
  return found ? *found : nullptr;
}

BagManager::EquipPtr BagManager::FindEquip(std::int64_t id) const {
  const EquipPtr* found = mDicEquips.Find(id);
  return found ? *found : nullptr;
}

std::int32_t BagManager::GetItemCount(std::int32_t configId, std::int32_t bagPlace) const {
  // Counts stacked items only; equipment lives in its own map and is not included. The sum is kept
  // in 64 bits and wrapped once at the end.
  std::int64_t sum = 0;
  for (const auto& [id, item] : mDicItemInfo)
    if (item->configId() == configId && static_cast<std::int32_t>(item->bagPlace()) == bagPlace)
      sum += item->count();
  return WrapToInt32(sum);
}

// An empty judge counts nothing, while GetItemList takes an empty judge as accepting everything.
// Items are counted wherever they are placed.
std::int32_t BagManager::GetItemCount(const ItemJudgeHandle& judge) const {
  std::int64_t sum = 0;
  for (const auto& [id, item] : mDicItemInfo)
    if (judge && judge(*item)) sum += item->count();
  return WrapToInt32(sum);
}

std::vector<BagManager::ItemPtr> BagManager::GetItemList(const ItemJudgeHandle& judge,
                                                         BagPlace place) const {
  std::vector<ItemPtr> list;
  for (const auto& [id, item] : mDicItemInfo)
    if (item->bagPlace() == place && (!judge || judge(*item))) list.push_back(item);
  return list;
}

std::vector<BagManager::ItemPtr> BagManager::GetAllItem(BagPlace place, bool sort) const {
  std::vector<ItemPtr> list = GetItemList(nullptr, place);
  // Worn pieces are left out, since they belong to their partner rather than to a place in the
  // bag.
  for (const auto& [id, piece] : mDicEquips)
    if (!piece->partnerInfo() && piece->bagPlace() == place) list.push_back(piece);
  if (sort) {
    // Order is sub type ascending, then quality ascending, then the higher config id first. The
    // stable sort keeps equal items in map order, so the list does not shuffle between calls.
    std::stable_sort(list.begin(), list.end(), [](const ItemPtr& a, const ItemPtr& b) {
      if (a->itemSubType() != b->itemSubType()) return a->itemSubType() < b->itemSubType();
      if (a->quality() != b->quality()) return a->quality() < b->quality();
      return a->configId() > b->configId();
    });
  }
  return list;
}

std::vector<BagManager::EquipPtr> BagManager::GetEquipList(ItemSubType subType,
                                                           const PartnerInfo* partner) const {
  // A null partner gives None, which turns the weapon filter off.
  const WeaponType partnerWeapon = partner ? PartnerWeaponType(*partner) : WeaponType::None;
  std::vector<EquipPtr> list;
  for (const auto& [id, piece] : mDicEquips) {
    if (piece->partnerInfo() || piece->bagPlace() != BagPlace::bag) continue;
    // ItemSubType::None asks for every sub type.
    if (subType != ItemSubType::None && piece->itemSubType() != subType) continue;
    // A piece is rejected only when both weapon types are known and differ, so a piece without a
    // weapon type suits any partner.
    if (piece->weaponType() != WeaponType::None && partnerWeapon != WeaponType::None &&
        piece->weaponType() != partnerWeapon)
      continue;
    list.push_back(piece);
  }
  // Unlike GetAllItem, better quality comes first here: within a sub type, quality 3 stands before
  // quality 1.
  std::stable_sort(list.begin(), list.end(), [](const EquipPtr& a, const EquipPtr& b) {
    if (a->itemSubType() != b->itemSubType()) return a->itemSubType() < b->itemSubType();
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    return a->configId() > b->configId();
  });
  return list;
}

// Finds the other pieces in the bag that match the given one in config id, quality and base
// properties. The result is empty when the piece is null or not of the requested quality.
std::vector<BagManager::EquipPtr> BagManager::GetEquipList(const EquipItemInfo* piece,
                                                           ItemQualityType quality) const {
  std::vector<EquipPtr> list;
  if (!piece || piece->quality() != static_cast<std::int32_t>(quality)) return list;
  const AttributeSet counts = piece->BasePropertyList();
  for (const auto& [id, other] : mDicEquips) {
    if (other->id == piece->id || other->configId() != piece->configId() ||
        other->bagPlace() != BagPlace::bag || other->quality() != piece->quality())
      continue;
    const AttributeSet otherCounts = other->BasePropertyList();
    // The loop below checks only the given piece's attributes, so without this size check a piece
    // with one extra attribute would pass as equal.
    if (otherCounts.Count() != counts.Count()) continue;
    bool same = true;
    for (const auto& [attribute, count] : counts)
      if (otherCounts.GetAttributeValue(attribute) != count) same = false;
    if (same) list.push_back(other);
  }
  return list;
}

// Covers loose pieces in the bag; what partners wear is not part of the cost.
std::int32_t BagManager::GetRepairEquipCost() const {
  std::int64_t sum = 0;
  for (const auto& [id, piece] : mDicEquips)
    if (!piece->partnerInfo() && piece->bagPlace() == BagPlace::bag) sum += piece->needRepairCost();
  return WrapToInt32(sum);
}

BagManager::ItemPtr BagManager::GetQuickItem(std::int32_t slot) const {
  // On a dreamland map the bar reads its separate slots, leaving the normal quick bar untouched
  // for later.
  if (IsDreamland()) return DreamlandSlot(slot);
  const ItemPtr* found = mDicQuickInfo.Find(slot);
  return found ? *found : nullptr;
}

std::vector<BagManager::ItemPtr> BagManager::GetDreamlandItemList(bool sceneItemsOnly) const {
  if (!sceneItemsOnly) return mLstDreamlandItem;
  std::vector<ItemPtr> list;
  for (const ItemPtr& item : mLstDreamlandItem)
    if (item->isSceneItem()) list.push_back(item);
  return list;
}

// Compares config ids, not pointers, so a different object of the same item is found too. Returns
// -1 for null or when no slot holds it, which callers must test before using the result as a slot.
std::int32_t BagManager::GetDreamlandItemPos(const ItemInfo* item) const {
  if (!item) return -1;
  for (const auto& [slot, held] : mDicDreamlandItem.entries())
    if (held && held->configId() == item->configId()) return slot;
  return -1;
}

}  // namespace varnos
