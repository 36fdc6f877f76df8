#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace varnos {

namespace Message {
class LoadItemAck;
class ItemAck;
class ItemAttrAck;
class ItemPlaceAck;
class LoadEquipAck;
class EquipAck;
class EquipAttrAck;
class EquipDelAck;
class EquipCombinAck;
class EquipWatchAck;
class RepairEquipAck;
class FenJieAck;
class LoadCombinAck;
class CombinAck;
class CombinLevelAck;
class CombinUpAck;
class FormulaAttrAck;
class AbilityAck;
class AbilityAttrAck;
class PropBookAck;
class LoadQuickBarAck;
class QuickBarAck;
class DreamLandItemAck;
class DelDreamLandItemAck;
}  // namespace Message

class EquipItemInfo;
class ItemInfo;
class PartnerInfo;

// The message manager's part for items, equipment, recipes, abilities, property books and the
// quick bar: the handlers that apply those acknowledgements to the bag and the team state, and
// the senders the item windows use. Their registrations join MsgManager::InitMsg in the
// protocol's order. Main thread only.
class ItemMessages {
 public:
  static constexpr std::int32_t kNoticeNotPlayerOperation = 15;
  static constexpr std::int32_t kNoticeChallengeMap = 64;
  static constexpr std::int32_t kNoticeEndlessMap = 119;
  static constexpr std::int32_t kNoticeCombinLevel = 62;
  static constexpr std::int32_t kNoticeCombinUp = 63;
  static constexpr std::int32_t kNoticeRepaired = 66;
  static constexpr std::int32_t kNoticeFenJie = 86;

  static ItemMessages& Instance();

  // --- senders --------------------------------------------------------------------------------
  // "cQuickBar" with the slot counted from 1 and the item's id (0 empties the slot); the slot
  // changes when the server answers.
  void SendQuickBarReq(std::int32_t pos, std::int64_t id);
  // "cEquipUse" on the player's operation outside challenge, endless and dreamland maps;
  // otherwise the refusal's notice. False when refused.
  bool SendPueOnEquipReq(const PartnerInfo* partner, const EquipItemInfo* equip, bool putOn);
  // "cUseItem" with "target,item id,count".
  void SendUseItem(const ItemInfo& item, std::int64_t targetId, std::int32_t count);
  void SendEquipCombin(std::int64_t equipId, const std::string& info);
  void SendEquipWatchReq(std::int64_t id);

  // --- handlers -------------------------------------------------------------------------------
  void OnLoadItemAck(Message::LoadItemAck& msg);
  void OnItemAck(Message::ItemAck& msg);
  void OnItemAttrAck(Message::ItemAttrAck& msg);
  void OnItemPlaceAck(Message::ItemPlaceAck& msg);
  void OnLoadEquipAck(Message::LoadEquipAck& msg);
  void OnEquipAck(Message::EquipAck& msg);
  void OnEquipAttrAck(Message::EquipAttrAck& msg);
  void OnEquipDelAck(Message::EquipDelAck& msg);
  void OnEquipCombinAck(Message::EquipCombinAck& msg);
  void OnEquipWatchAck(Message::EquipWatchAck& msg);
  void OnRepairEquipAck(Message::RepairEquipAck& msg);
  void OnFenJieAck(Message::FenJieAck& msg);
  void OnLoadCombinAck(Message::LoadCombinAck& msg);
  void OnCombinAck(Message::CombinAck& msg);
  // A level or stage of a recipe the player does not know is logged and dropped: the state
  // they would change is not kept, so no success sound, notice or event is given for it.
  void OnCombinLevelAck(Message::CombinLevelAck& msg);
  void OnCombinUpAck(Message::CombinUpAck& msg);
  void OnFormulaAttrAck(Message::FormulaAttrAck& msg);
  void OnAbilityAck(Message::AbilityAck& msg);
  void OnAbilityAttrAck(Message::AbilityAttrAck& msg);
  void OnPropBookAck(Message::PropBookAck& msg);
  // Entry by entry: a bad entry fails the line there, the ones before it stay applied.
  void OnLoadQuickBarAck(Message::LoadQuickBarAck& msg);
  void OnQuickBarAck(Message::QuickBarAck& msg);
  void OnDreamLandItemAck(Message::DreamLandItemAck& msg);
  void OnDelDreamLandItemAck(Message::DelDreamLandItemAck& msg);
};

}  // namespace varnos
