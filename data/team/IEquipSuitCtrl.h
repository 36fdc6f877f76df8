#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/PerRuntime.h"

namespace varnos {

class AbilityInfo;
class AttributeProtectSet;
class PartnerInfo;

// What a partner record reads of the equipment it wears. The items layer implements it and
// installs the factory that makes one for each partner (for the current runtime); without a
// factory partners wear nothing.
class IEquipSuitCtrl {
 public:
  virtual ~IEquipSuitCtrl() = default;
  // The sum of the repair costs of the worn items.
  virtual std::int32_t GetRepairEquipCost() const = 0;
  // Adds the summed property sets of the worn items that are not broken.
  virtual void AddWornProperties(AttributeProtectSet& into) const = 0;
  // A weapon is worn in the weapon slot and is not broken.
  virtual bool HasWorkingWeapon() const = 0;
  // The model of the worn weapon ("Weapon/" is added by its user); empty without a working one.
  virtual std::string GetWeaponPath() const { return {}; }
  // The ability of each active suit, at level 1.
  virtual std::vector<std::shared_ptr<AbilityInfo>> GetSuitAbilityInfos() const { return {}; }

  using Factory = std::function<std::unique_ptr<IEquipSuitCtrl>(PartnerInfo& wearer)>;
  static inline engine::PerRuntime<Factory> factory;
};

}  // namespace varnos
