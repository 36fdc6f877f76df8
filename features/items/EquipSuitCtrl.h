#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/team/EquipItemInfo.h"
#include "data/team/IEquipSuitCtrl.h"
#include "data/team/ItemSubType.h"
#include "features/items/EquipSuitInfo.h"

namespace varnos {

class ActorInfo;

// The pieces one partner wears, one per slot, and the suits their rune sockets complete: a suit
// row is active while the filled sockets of its colour, over every worn piece, reach its count.
// Each partner record owns one (made through IEquipSuitCtrl's factory, which ItemsFeature
// installs). Main thread only.
//
// Bus events: GeneratorType::EquipSuitUpdate (ActorInfo* wearer, EquipSuitInfo*, bool active)
// for every suit gained or lost in a recount; a lost suit is still listed and a gained one not
// yet listed while its event runs.
class EquipSuitCtrl : public IEquipSuitCtrl {
 public:
  explicit EquipSuitCtrl(ActorInfo& wearer) : mActorInfo(&wearer) {}

  // The worn pieces by slot.
  std::map<ItemSubType, std::shared_ptr<EquipItemInfo>> equips;

  // The active suits, in the order they became active.
  const std::vector<std::shared_ptr<EquipSuitInfo>>& equipSuits() const {
    return mListEquipSuitInfo;
  }

  void SetEquip(ItemSubType slot, std::shared_ptr<EquipItemInfo> piece) override;
  std::shared_ptr<EquipItemInfo> GetEquip(ItemSubType slot) const override;
  void UpdataEquipSuit() override;
  std::vector<std::shared_ptr<AbilityInfo>> GetSuitAbilityInfos() const override;
  bool HasSuit() const override { return !mListEquipSuitInfo.empty(); }
  std::string GetWeaponPath() const override;
  std::string GetSuitDes() const override;
  std::int32_t GetRepairEquipCost() const override;
  void AddWornProperties(AttributeProtectSet& into) const override;
  bool HasWorkingWeapon() const override;

 private:
  ActorInfo* mActorInfo;
  std::vector<std::shared_ptr<EquipSuitInfo>> mListEquipSuitInfo;
};

}  // namespace varnos
