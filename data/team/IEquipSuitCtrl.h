#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/team/ItemSubType.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class AbilityInfo;
class AttributeProtectSet;
class EquipItemInfo;
class PartnerInfo;

// The equipment a partner wears, one piece per slot, and the suits its rune sockets complete.
// The items layer implements it (EquipSuitCtrl) and installs the factory that makes one for each
// partner (for the current runtime); without a factory partners wear nothing.
class IEquipSuitCtrl {
 public:
  virtual ~IEquipSuitCtrl() = default;
  // Stores the piece under the slot (nullptr empties it); suits are not recounted here.
  virtual void SetEquip(ItemSubType slot, std::shared_ptr<EquipItemInfo> piece) = 0;
  virtual std::shared_ptr<EquipItemInfo> GetEquip(ItemSubType slot) const = 0;
  // Recounts the active suits from the worn pieces' sockets.
  virtual void UpdataEquipSuit() = 0;
  // One line per active suit: the ability's name, " : " and its effect text.
  virtual std::string GetSuitDes() const = 0;
  // The sum of the repair costs of the worn items.
  virtual std::int32_t GetRepairEquipCost() const = 0;
  // Adds the summed property sets of the worn items that are not broken.
  virtual void AddWornProperties(AttributeProtectSet& into) const = 0;
  // A weapon is worn in the weapon slot and is not broken.
  virtual bool HasWorkingWeapon() const = 0;
  // The model of the worn weapon ("Weapon/" is added by its user); empty without a working one.
  virtual std::string GetWeaponPath() const { return {}; }
  // At least one suit is active.
  virtual bool HasSuit() const { return false; }
  // The ability of each active suit, at level 1, in the order the suits became active.
  virtual std::vector<std::shared_ptr<AbilityInfo>> GetSuitAbilityInfos() const { return {}; }

  using Factory = std::function<std::unique_ptr<IEquipSuitCtrl>(PartnerInfo& wearer)>;
  static inline engine::PerRuntime<Factory> factory;
};

}  // namespace varnos
