#pragma once

#include <memory>

#include "platform/objects/PerRuntime.h"

namespace varnos {

class ItemInfo;

// What the item windows ask of the map stage above them: whether the turn controller waits for
// the player's operation, and the two item uses of the shared rules (a combat or map item used
// as the hero's operation from the quick bar; a bag item used from the tips or a pop-up). The
// map stage implements it and installs itself as the current one; without one it is never the
// player's operation and nothing is used. Main thread only.
class IItemUse {
 public:
  virtual ~IItemUse() = default;
  // CombatRound::IsPlayerOperation of the map stage's turn controller; false without one.
  virtual bool IsPlayerOperation() const = 0;
  // The quick bar's use of an item above kind 100 on the hero's turn (its checks, notices and
  // the combat item request).
  virtual void UseItem(const std::shared_ptr<ItemInfo>& item) = 0;
  // The bag's use of an item by its kind (progress, town list, partner choice, count input or
  // the use request).
  virtual void UseBagItem(const std::shared_ptr<ItemInfo>& item) = 0;

  // The current runtime's one, or nullptr.
  static IItemUse* current() {
    IItemUse* const* found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(IItemUse* use) { current_ = use; }

 private:
  static inline engine::PerRuntime<IItemUse*> current_;
};

}  // namespace varnos
