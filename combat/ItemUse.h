#pragma once

#include <memory>

namespace varnos {

class ItemInfo;

// The shared rules of using an item on a map: a combat or map item from the quick bar as the
// hero's operation (checked against whose turn it is, the target cell and the hero's mana, each
// refusal a notice), and a bag item by its kind (a progress bar, the town list, a partner or a
// count to choose, or the use request at once). The server's answer makes the change. Main
// thread only.
class ItemUse {
 public:
  // Notices of the refusals.
  static constexpr int kNoticeAotoCombat = 91;
  static constexpr int kNoticeNotYourTurn = 15;
  static constexpr int kNoticeCellTaken = 2;
  static constexpr int kNoticeOffMap = 37;
  static constexpr int kNoticeNoFloor = 36;
  static constexpr int kNoticeNeedsGround = 25;
  static constexpr int kNoticeNeedsWater = 81;
  static constexpr int kNoticeNotInChallenge = 82;
  static constexpr int kNoticeNotInEndless = 116;
  static constexpr int kNoticeSilenced = 18;
  static constexpr int kNoticeNoMana = 59;
  // Progress captions (language ids) and the bag item's progress time in seconds.
  static constexpr int kAbilityCaption = 66;
  static constexpr int kDrawingCaption = 41;
  static constexpr float kProgressTime = 2.0f;
  static constexpr float kBackTownDelay = 1.0f;
  static constexpr const char* kDrawingSound = "caijiguocheng";
  static constexpr const char* kBackTownEffect = "chuansong";

  // A combat or map item (kind above 100) used in front of or on the hero on its turn.
  static void UseItem(const std::shared_ptr<ItemInfo>& item);
  // A bag item used while the hero may act.
  static void UseBagItem(const std::shared_ptr<ItemInfo>& item);
};

}  // namespace varnos
