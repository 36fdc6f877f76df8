/*
 * Keeps one wearer's equipment by slot and derives from it the active suits, their abilities and
 * texts, the repair cost and the worn properties. SetEquip only changes the map; the suit list
 * stays as it was until UpdataEquipSuit recounts, so the suit getters reflect the last recount.
 * The cost, property and weapon methods read the map directly and are current at once.
 */
#include "features/items/EquipSuitCtrl.h"

#include <algorithm>

#include "core/events/EventGenerator.h"
#include "data/assets/LoaderManager.h"
#include "data/team/ActorInfo.h"
#include "data/team/IntWrap.h"

namespace varnos {

// A null piece removes the slot instead of storing null. GetRepairEquipCost and AddWornProperties
// rely on this, as they dereference the pieces without a test.
void EquipSuitCtrl::SetEquip(ItemSubType slot, std::shared_ptr<EquipItemInfo> piece) {
  if (piece)
    equips[slot] = std::move(piece);
  else
    equips.erase(slot);
}

std::shared_ptr<EquipItemInfo> EquipSuitCtrl::GetEquip(ItemSubType slot) const {
  auto it = equips.find(slot);
  return it == equips.end() ? nullptr : it->second;
}

void EquipSuitCtrl::UpdataEquipSuit() {
  std::map<std::int32_t, std::int32_t> colours;
  for (const auto& [slot, piece] : equips) {
    // The socket count is tested before slotList is dereferenced. Broken pieces still count
    // towards suits, unlike in AddWornProperties.
    if (!piece || piece->nowSlotNum() < 1) continue;
    for (const auto& socket : *piece->slotList)
      if (socket && socket->configID != 0) ++colours[socket->soltColor];
  }
  std::vector<std::shared_ptr<const EquipSuitData>> active;
  LoaderManager* loader = LoaderManager::Instance();
  if (auto rows = loader ? loader->GetAllConfigData<EquipSuitData>() : std::nullopt) {
    for (auto& row : *rows) {
      // With a protectType of 2 and a protectCount of 3, two filled sockets of colour 2 on one
      // piece and one on another activate the row.
      auto it = colours.find(row->protectType);
      if (it != colours.end() && it->second >= row->protectCount) active.push_back(std::move(row));
    }
  }
  auto isActive = [&active](std::int32_t id) {
    return std::any_of(active.begin(), active.end(), [id](const auto& r) { return r->id == id; });
  };
  for (std::size_t i = 0; i < mListEquipSuitInfo.size();) {
    // The local shared pointer keeps the suit alive through the event, even if a listener drops it
    // from the list.
    std::shared_ptr<EquipSuitInfo> suit = mListEquipSuitInfo[i];
    if (isActive(suit->equipSuitData().id)) {
      ++i;
      continue;
    }
    EventGenerator::FireEvent(GeneratorType::EquipSuitUpdate, mActorInfo, suit.get(), false);
    // A listener may have changed the list: remove this suit where it now stands.
    auto at = std::find(mListEquipSuitInfo.begin(), mListEquipSuitInfo.end(), suit);
    if (at != mListEquipSuitInfo.end()) mListEquipSuitInfo.erase(at);
  }
  // Gains must follow the losses: this loop moves rows out of active, and isActive dereferences
  // them.
  for (auto& row : active) {
    std::int32_t id = row->id;
    bool held = std::any_of(mListEquipSuitInfo.begin(), mListEquipSuitInfo.end(),
                            [id](const auto& s) { return s->equipSuitData().id == id; });
    if (held) continue;
    auto suit = EquipSuitInfo::NewEquipSuitInfo(std::move(row), *mActorInfo);
    EventGenerator::FireEvent(GeneratorType::EquipSuitUpdate, mActorInfo, suit.get(), true);
    mListEquipSuitInfo.push_back(std::move(suit));
  }
}

std::vector<std::shared_ptr<AbilityInfo>> EquipSuitCtrl::GetSuitAbilityInfos() const {
  std::vector<std::shared_ptr<AbilityInfo>> list;
  for (const auto& suit : mListEquipSuitInfo)
    if (suit->abilityInfo()) list.push_back(suit->abilityInfo());
  return list;
}

std::string EquipSuitCtrl::GetSuitDes() const {
  std::string des;
  for (const auto& suit : mListEquipSuitInfo) {
    const std::shared_ptr<AbilityInfo>& ability = suit->abilityInfo();
    if (!ability) continue;
    if (!des.empty()) des += '\n';
    des += ability->name() + " : " + ability->abilityPropertyDes();
  }
  return des;
}

std::int32_t EquipSuitCtrl::GetRepairEquipCost() const {
  // The sum is built in 64 bits, so the additions do not overflow before the result is narrowed.
  std::int64_t sum = 0;
  for (const auto& [slot, piece] : equips) sum += piece->needRepairCost();
  return WrapToInt32(sum);
}

void EquipSuitCtrl::AddWornProperties(AttributeProtectSet& into) const {
  for (const auto& [slot, piece] : equips)
    if (!piece->isBreakdown()) into.AddAttributeProtectSet(&piece->sumAttributeSet());
}

std::string EquipSuitCtrl::GetWeaponPath() const {
  auto weapon = GetEquip(ItemSubType::Weapon);
  return weapon && !weapon->isBreakdown() ? weapon->weaponModlePath() : std::string();
}

bool EquipSuitCtrl::HasWorkingWeapon() const {
  auto weapon = GetEquip(ItemSubType::Weapon);
  return weapon && !weapon->isBreakdown();
}

}  // namespace varnos
