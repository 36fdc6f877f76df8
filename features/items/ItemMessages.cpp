/*
 * Brings the server's item, equipment, recipe, ability and quick-bar messages into the game state,
 * and builds the requests that go the other way. Static registrars hand over one installer per
 * message type; the installed lambda finds the ItemMessages service and calls the matching
 * handler. Handlers look up the bag or the team, pass the record on and, where the player should
 * notice, add a notice, a sound or an event. The senders change no local state themselves, so a
 * request shows its result only through later messages.
 */
#include "features/items/ItemMessages.h"

#include <string>
#include <vector>

#include "core/base/Parse.h"
#include "core/events/EventGenerator.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "data/team/TipsFrom.h"
#include "features/items/BagManager.h"
#include "features/items/IItemUse.h"
#include "features/items/ItemTipsWindow.h"
#include "net/messages/AbilityAck.h"
#include "net/messages/AbilityAttrAck.h"
#include "net/messages/CombinAck.h"
#include "net/messages/CombinLevelAck.h"
#include "net/messages/CombinUpAck.h"
#include "net/messages/DelDreamLandItemAck.h"
#include "net/messages/DreamLandItemAck.h"
#include "net/messages/EquipAck.h"
#include "net/messages/EquipAttrAck.h"
#include "net/messages/EquipCombinAck.h"
#include "net/messages/EquipCombinReq.h"
#include "net/messages/EquipDelAck.h"
#include "net/messages/EquipUseReq.h"
#include "net/messages/EquipWatchAck.h"
#include "net/messages/EquipWatchReq.h"
#include "net/messages/FenJieAck.h"
#include "net/messages/FormulaAttrAck.h"
#include "net/messages/ItemAck.h"
#include "net/messages/ItemAttrAck.h"
#include "net/messages/ItemPlaceAck.h"
#include "net/messages/LoadCombinAck.h"
#include "net/messages/LoadEquipAck.h"
#include "net/messages/LoadItemAck.h"
#include "net/messages/LoadQuickBarAck.h"
#include "net/messages/PropBookAck.h"
#include "net/messages/QuickBarAck.h"
#include "net/messages/QuickBarReq.h"
#include "net/messages/RepairEquipAck.h"
#include "net/messages/UseItemReq.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/objects/Runtime.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

using namespace Message;

// Each handler in its place of the protocol's registration order.
template <class A, void (ItemMessages::*handler)(A&)>
void Install() {
  // The handler is a template argument, so the lambda captures nothing and each Install instance
  // is a plain function whose address a registrar can take. The service is looked up for each
  // message, not at registration.
  MsgMgr::Instance().RegisterMsgHandler<A>(
      [](A& msg) { (ItemMessages::Instance().*handler)(msg); });
}

// These objects exist for what their constructors do; nothing here reads them later. C++ does not
// fix the order of static initialisation between source files, so the place is given as a number.
// The numbers have gaps, as between 18 and 27, and a new message must not shift the others.
const MsgManager::Registrar kLoadItem(10, &Install<LoadItemAck, &ItemMessages::OnLoadItemAck>);
const MsgManager::Registrar kItem(11, &Install<ItemAck, &ItemMessages::OnItemAck>);
const MsgManager::Registrar kLoadEquip(12, &Install<LoadEquipAck, &ItemMessages::OnLoadEquipAck>);
const MsgManager::Registrar kEquip(13, &Install<EquipAck, &ItemMessages::OnEquipAck>);
const MsgManager::Registrar kEquipWatch(14,
                                        &Install<EquipWatchAck, &ItemMessages::OnEquipWatchAck>);
const MsgManager::Registrar kEquipAttr(15, &Install<EquipAttrAck, &ItemMessages::OnEquipAttrAck>);
const MsgManager::Registrar kFormulaAttr(16,
                                         &Install<FormulaAttrAck, &ItemMessages::OnFormulaAttrAck>);
const MsgManager::Registrar kEquipDel(17, &Install<EquipDelAck, &ItemMessages::OnEquipDelAck>);
const MsgManager::Registrar kItemAttr(18, &Install<ItemAttrAck, &ItemMessages::OnItemAttrAck>);
const MsgManager::Registrar kAbilityAttr(27,
                                         &Install<AbilityAttrAck, &ItemMessages::OnAbilityAttrAck>);
const MsgManager::Registrar kAbility(28, &Install<AbilityAck, &ItemMessages::OnAbilityAck>);
const MsgManager::Registrar kLoadCombin(35,
                                        &Install<LoadCombinAck, &ItemMessages::OnLoadCombinAck>);
const MsgManager::Registrar kCombinLevel(36,
                                         &Install<CombinLevelAck, &ItemMessages::OnCombinLevelAck>);
const MsgManager::Registrar kCombinUp(37, &Install<CombinUpAck, &ItemMessages::OnCombinUpAck>);
const MsgManager::Registrar kCombin(38, &Install<CombinAck, &ItemMessages::OnCombinAck>);
const MsgManager::Registrar kLoadQuickBar(
    43, &Install<LoadQuickBarAck, &ItemMessages::OnLoadQuickBarAck>);
const MsgManager::Registrar kQuickBar(44, &Install<QuickBarAck, &ItemMessages::OnQuickBarAck>);
const MsgManager::Registrar kItemPlace(46, &Install<ItemPlaceAck, &ItemMessages::OnItemPlaceAck>);
const MsgManager::Registrar kRepairEquip(73,
                                         &Install<RepairEquipAck, &ItemMessages::OnRepairEquipAck>);
const MsgManager::Registrar kFenJie(75, &Install<FenJieAck, &ItemMessages::OnFenJieAck>);
const MsgManager::Registrar kPropBook(92, &Install<PropBookAck, &ItemMessages::OnPropBookAck>);
const MsgManager::Registrar kEquipCombin(94,
                                         &Install<EquipCombinAck, &ItemMessages::OnEquipCombinAck>);
const MsgManager::Registrar kDreamLandItem(
    98, &Install<DreamLandItemAck, &ItemMessages::OnDreamLandItemAck>);
const MsgManager::Registrar kDelDreamlandItem(
    99, &Install<DelDreamLandItemAck, &ItemMessages::OnDelDreamLandItemAck>);

// Quick-bar slots count from 1 on the wire and from 0 here; wraps like the server's integers.
std::int32_t WireSlot(std::int32_t slot, std::int32_t shift) {
  // Unsigned addition keeps an overflow defined. Slot 0 with shift 1 goes out as 1, and a received
  // 1 with shift -1 becomes 0; 2147483647 with shift 1 wraps to -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(slot) +
                                   static_cast<std::uint32_t>(shift));
}

// The bag exists from the connection on; a line before it changes nothing.
BagManager* Bag(const char* tag) {
  // The tag is the message's name in the log. Callers have to test the result, since the error is
  // logged but not thrown.
  BagManager* bag = BagManager::Instance();
  if (!bag) engine::Log::Error(std::string(tag) + ": no bag yet, the line is skipped");
  return bag;
}

// Works as Bag does, for the handlers that change recipes, partners or abilities.
TeamManager* Team(const char* tag) {
  TeamManager* team = TeamManager::Instance();
  if (!team) engine::Log::Error(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

void Notice(std::int32_t id, std::vector<std::string> params = {}) {
  // Without a current notice display the notice is dropped, not queued.
  if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(id, params);
}

void PlaySound(const char* clip) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, false);
}

// A recipe the player knows; an unknown one is logged (its change would not be kept).
std::shared_ptr<CombinInfo> KnownRecipe(const char* tag, std::int32_t configid) {
  TeamManager* team = Team(tag);
  if (!team) return nullptr;
  // Asked before GetCombinInfo, so that the lookup runs only for a recipe the player has. A null
  // result has been logged here already, and callers can simply return.
  if (!team->HasGetCombin(configid)) {
    engine::Log::Warning(std::string(tag) + ": recipe " + std::to_string(configid) +
                         " is not known; the line is skipped");
    return nullptr;
  }
  return team->GetCombinInfo(configid);
}

// The made item's name, ready for a notice's label.
std::string MadeItemName(CombinInfo& recipe) {
  const std::shared_ptr<ItemInfo>& item = recipe.itemInfo();
  // The name is escaped so that characters in it are not read as label markup. A recipe without a
  // made item gives an empty name, and the notice is still shown.
  return item ? GameUtils::EscapeMarkup(item->name()) : std::string();
}

}  // namespace

ItemMessages& ItemMessages::Instance() { return engine::Runtime::Service<ItemMessages>(); }

// --- senders ------------------------------------------------------------------------------------

void ItemMessages::SendQuickBarReq(std::int32_t pos, std::int64_t id) {
  // The caller counts slots from 0, so pos 2 is sent as 3. An id of 0 is what a drag off the bar
  // sends to empty the slot.
  NetworkManager::Instance().SendMsgToServer(QuickBarReq(WireSlot(pos, 1), id));
}

// The result tells whether the request was sent, not whether the server accepted it. Each refusal
// shows one notice and stops, so a player who is out of turn on a challenge map sees only the
// notice about the turn.
bool ItemMessages::SendPueOnEquipReq(const PartnerInfo* partner, const EquipItemInfo* equip,
                                     bool putOn) {
  IItemUse* use = IItemUse::current();
  if (!use || !use->IsPlayerOperation()) {
    Notice(kNoticeNotPlayerOperation);
    return false;
  }
  TeamManager* team = TeamManager::Instance();
  // Without team state the map counts as normal, and the request is sent.
  MapType map = team ? team->nowMapType() : MapType::normal;
  if (map == MapType::challenge) {
    Notice(kNoticeChallengeMap);
    return false;
  }
  if (map == MapType::endless || map == MapType::dreamland) {
    Notice(kNoticeEndlessMap);
    return false;
  }
  // A null piece or partner is sent as id 0. The last value is 1 to put on and 0 to take off.
  NetworkManager::Instance().SendMsgToServer(
      EquipUseReq(equip ? equip->id : 0, partner ? partner->id : 0, putOn ? 1 : 0));
  return true;
}

// The request is one text in the order target, item, count: target 7, item 42 and count 3 give
// "7,42,3".
void ItemMessages::SendUseItem(const ItemInfo& item, std::int64_t targetId, std::int32_t count) {
  NetworkManager::Instance().SendMsgToServer(UseItemReq(
      std::to_string(targetId) + "," + std::to_string(item.id) + "," + std::to_string(count)));
}

void ItemMessages::SendEquipCombin(std::int64_t equipId, const std::string& info) {
  NetworkManager::Instance().SendMsgToServer(EquipCombinReq(equipId, info));
}

void ItemMessages::SendEquipWatchReq(std::int64_t id) {
  NetworkManager::Instance().SendMsgToServer(EquipWatchReq(id));
}

// --- items and equipment ------------------------------------------------------------------------

void ItemMessages::OnLoadItemAck(LoadItemAck& msg) {
  // Each record of the list takes the same path as the single one in OnItemAck; nothing is cleared
  // from the bag here first.
  if (BagManager* bag = Bag("sLoadItem"))
    for (const MsgItem& record : msg.info) bag->UpdateItem(record);
}

void ItemMessages::OnItemAck(ItemAck& msg) {
  if (BagManager* bag = Bag("sItem")) bag->UpdateItem(msg.info);
}

void ItemMessages::OnItemAttrAck(ItemAttrAck& msg) {
  BagManager* bag = Bag("sItemAttr");
  if (!bag) return;
  // One message changes one attribute, and a name outside these three cases changes nothing.
  switch (msg.name) {
    case ItemAttribute::num:
      bag->UpdateItemCount(msg.id, msg.value);
      break;
    case ItemAttribute::place:
      // The received number is used as the enum value directly, so the numbering of BagPlace has
      // to stay equal to the server's.
      bag->UpdateItemPlace(msg.id, static_cast<BagPlace>(msg.value));
      break;
    case ItemAttribute::suo:
      bag->UpdateItemSuo(msg.id, msg.value);
      break;
  }
}

// The answer's content is not read. The event only tells listeners that the bag operation went
// through; changed places come in through OnItemAttrAck.
void ItemMessages::OnItemPlaceAck(ItemPlaceAck&) {
  EventGenerator::FireEvent(GeneratorType::BagOpSuccess);
}

void ItemMessages::OnLoadEquipAck(LoadEquipAck& msg) {
  // The list and the single record of OnEquipAck share AddEquip, so a change there affects both.
  if (BagManager* bag = Bag("sLoadEquip"))
    for (const MsgEquip& record : msg.info) bag->AddEquip(record);
}

void ItemMessages::OnEquipAck(EquipAck& msg) {
  if (BagManager* bag = Bag("sEquip")) bag->AddEquip(msg.info);
}

void ItemMessages::OnEquipAttrAck(EquipAttrAck& msg) {
  if (BagManager* bag = Bag("sEquipAttr")) bag->UpdateEquipAttr(msg.id, msg.name, msg.value);
}

void ItemMessages::OnEquipDelAck(EquipDelAck& msg) {
  if (BagManager* bag = Bag("sEquipDel")) bag->RemoveEquip(msg.id);
}

void ItemMessages::OnEquipCombinAck(EquipCombinAck& msg) {
  // An id of 0 names no piece, so it is dropped before the bag is looked up and nothing is logged.
  if (msg.equipid == 0) return;
  if (BagManager* bag = Bag("sEquipCombin")) bag->RongheSuc(msg.equipid);
}

void ItemMessages::OnEquipWatchAck(EquipWatchAck& msg) {
  // The piece is built from the message alone and is not added to the bag here; it lives as long
  // as something holds the shared pointer. A record that gives no piece opens no window.
  auto piece = EquipItemInfo::NewEquipItemInfo(msg.info);
  if (!piece) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The piece is passed as a pointer to its base ItemInfo, followed by the origin of the tips.
  ui->OpenWindowByParamList<ItemTipsWindow>(
      MyWindow::ParamList{std::shared_ptr<ItemInfo>(piece), TipsFrom::tips});
}

void ItemMessages::OnRepairEquipAck(RepairEquipAck&) { Notice(kNoticeRepaired); }

void ItemMessages::OnFenJieAck(FenJieAck& msg) {
  // The count is the notice's only parameter, given as text.
  Notice(kNoticeFenJie, {std::to_string(msg.count)});
}

// --- recipes ------------------------------------------------------------------------------------

void ItemMessages::OnLoadCombinAck(LoadCombinAck& msg) {
  // The flag is true for records of the full list and false for the single recipe in OnCombinAck,
  // which lets OpenCombin tell the two apart.
  if (TeamManager* team = Team("sLoadCombin"))
    for (const MsgCombin& record : msg.info) team->OpenCombin(record, true);
}

void ItemMessages::OnCombinAck(CombinAck& msg) {
  if (TeamManager* team = Team("sCombin")) team->OpenCombin(msg.info, false);
}

void ItemMessages::OnCombinLevelAck(CombinLevelAck& msg) {
  auto recipe = KnownRecipe("sCombinLevel", msg.configid);
  if (!recipe) return;
  // The level is stored before the event is fired, so a listener that redraws from the recipe
  // already finds the new one. The message carries the level itself, not a step: 4 sets level 4
  // and puts "4" in the notice.
  recipe->level = msg.level;
  PlaySound("daojuup");
  Notice(kNoticeCombinLevel, {MadeItemName(*recipe), std::to_string(msg.level)});
  EventGenerator::FireEvent(GeneratorType::CombinLevelSuccess);
}

void ItemMessages::OnCombinUpAck(CombinUpAck& msg) {
  auto recipe = KnownRecipe("sCombinUp", msg.configid);
  if (!recipe) return;
  // Stored ahead of the event for the same reason as the level. The notice names the made item
  // only, without the new value.
  recipe->up = msg.up;
  PlaySound("daojuup");
  Notice(kNoticeCombinUp, {MadeItemName(*recipe)});
  EventGenerator::FireEvent(GeneratorType::CombinUpSuccess);
}

void ItemMessages::OnFormulaAttrAck(FormulaAttrAck& msg) {
  // A non-null recipe also proves that the team exists, which is why the next line uses the
  // instance without testing it again.
  if (!KnownRecipe("sFormulaAttr", msg.configid)) return;
  TeamManager::Instance()->UpdateFormulaAttr(msg.configid, msg.name, msg.value);
}

// --- abilities and property books ---------------------------------------------------------------

void ItemMessages::OnAbilityAck(AbilityAck& msg) {
  // A missing team is logged; a partner id the team does not find is dropped silently.
  TeamManager* team = Team("sAbility");
  std::shared_ptr<PartnerInfo> partner = team ? team->GetPartner(msg.id) : nullptr;
  if (!partner) return;
  // An ability row that is missing is logged by the factory; nothing is added.
  if (auto ability = AbilityInfo::NewAbilityInfo(msg.info, partner.get()))
    partner->AddAbilityInfo(std::move(ability));
}

void ItemMessages::OnAbilityAttrAck(AbilityAttrAck& msg) {
  // Here the id goes to the team as it is; no partner is looked up first, unlike in OnAbilityAck.
  if (TeamManager* team = Team("sAbilityAttr"))
    team->UpdateAbilityAttr(msg.id, msg.propertyName, msg.value);
}

void ItemMessages::OnPropBookAck(PropBookAck& msg) {
  TeamManager* team = Team("sPropBook");
  // The partner is declared in the condition, so a missing team and an unknown id both end here
  // without a change.
  if (std::shared_ptr<PartnerInfo> partner = team ? team->GetPartner(msg.id) : nullptr)
    partner->SetPropBook(msg.config, msg.num);
}

// --- quick bar and dreamland --------------------------------------------------------------------

void ItemMessages::OnLoadQuickBarAck(LoadQuickBarAck& msg) {
  BagManager* bag = Bag("sLoadQuickBar");
  // The text "0" stands for a bar without entries. It returns at once and leaves the slots as they
  // are.
  if (!bag || msg.info == "0") return;
  // Entries are split by semicolons, and each holds a slot and an item id. "1,500;3,720;" puts
  // item 500 in slot 0 and item 720 in slot 2; the empty piece after the last semicolon is
  // dropped.
  for (std::string_view entry : engine::Split(msg.info, ";", engine::EmptyFields::Drop)) {
    auto parts = engine::Split(entry, ",", engine::EmptyFields::Drop);
    auto pos = parts.size() >= 2 ? Parse::Int32(parts[0]) : std::nullopt;
    auto id = parts.size() >= 2 ? Parse::Int64(parts[1]) : std::nullopt;
    // An entry with fewer than two fields, or with one that is not a number, ends the whole
    // message with an exception. Entries ahead of it have been set by then. Fields after the
    // second are ignored.
    if (!pos || !id) throw MsgFieldError("field 1 holds a quick-bar entry that does not parse");
    // The id is looked up in the bag at this moment, so the items have to be loaded before the
    // bar.
    bag->SetQuickItem(WireSlot(*pos, -1), bag->GetItemInfo(*id));
  }
}

void ItemMessages::OnQuickBarAck(QuickBarAck& msg) {
  // One slot changes, counted from 1 in the message: pos 1 sets slot 0.
  if (BagManager* bag = Bag("sQuickBar"))
    bag->SetQuickItem(WireSlot(msg.pos, -1), bag->GetItemInfo(msg.id));
}

void ItemMessages::OnDreamLandItemAck(DreamLandItemAck& msg) {
  // The message goes to the bag whole, and no slot is shifted here as it is for the quick bar.
  if (BagManager* bag = Bag("sDreamLandItem")) bag->AddDreamlandItem(msg);
}

void ItemMessages::OnDelDreamLandItemAck(DelDreamLandItemAck& msg) {
  // Removal likewise leaves the reading of the message to the bag.
  if (BagManager* bag = Bag("sDelDreamlandItem")) bag->DelDreamlandItem(msg);
}

}  // namespace varnos
