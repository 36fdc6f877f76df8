#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/FrameAction.h"
#include "data/save/SaveRecords.pb.h"
#include "data/tables/AttackType.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/PropertyAtkType.h"
#include "data/team/ActorInfo.h"
#include "data/team/IEquipSuitCtrl.h"
#include "data/team/ItemSubType.h"
#include "data/team/MsgPartner.h"
#include "data/team/PartnerSelectType.h"

namespace varnos {

class EquipItemInfo;
class TeamInfo;

// A partner owned by the player: its partner, awakening and level rows joined with the
// server's state (level, experience, awakenings, mana, formation, down state, abilities,
// property books) and the equipment it wears, from which it computes its property sets.
class PartnerInfo : public ActorInfo {
 public:
  // The record built from its partner row and the message, tied to `team`; nullptr (logged)
  // when the partner row is missing. Hit points start full.
  static std::shared_ptr<PartnerInfo> NewPartnerInfo(const MsgPartner& msg, TeamInfo* team);
  // A partner at level 1 without awakening, not tied to a team.
  static std::shared_ptr<PartnerInfo> NewPartnerInfo(std::int64_t id, std::int32_t configId);

  explicit PartnerInfo(std::shared_ptr<const PartnerData> row);

  // Applies level, experience, awakenings, mana, down state and formation (in this order),
  // then the abilities and the property books of the message, and recomputes once with all
  // of it (a partner joining the formation is filled with the new maximum).
  void UpdateMsg(const MsgPartner& msg);
  // Adds read property books, then recomputes.
  void SetPropBook(std::int32_t config, std::int32_t num);

  // Puts the piece into the slot (nullptr takes the slot's piece off), recounts the suits and
  // the properties, then fires GeneratorType::EquipUpdate (PartnerInfo*, ItemSubType). Nothing
  // changes while the partner can wear nothing (no equipment factory).
  void SetEquip(ItemSubType slot, std::shared_ptr<EquipItemInfo> piece);
  // The piece worn in the slot, or nullptr.
  std::shared_ptr<EquipItemInfo> GetEquip(ItemSubType slot) const;

  std::shared_ptr<AbilityInfo> FindAbilityInfo(std::int64_t abilityId) const;
  std::vector<std::shared_ptr<AbilityInfo>> GetCurAbilityInfos() const;
  // The learned abilities, then the ability of each active equipment suit.
  std::vector<std::shared_ptr<AbilityInfo>> GetCombatAbilityInfoList() const override;
  // The ability the next awakening brings, at level 1 and without owner; nullptr when the row
  // lists none for the next quality.
  std::shared_ptr<AbilityInfo> GetAwakeAbilityInfo() const;
  // The items worth `perAdd` experience each that reach the level cap; 0 at the cap, and 0
  // (logged) when `perAdd` is not positive.
  std::int32_t GetMaxExpCount(std::int32_t perAdd) const;

  // The local-save record of the partner with its id and current hit points.
  const NFMsg::Partner& GetNFMsg();
  void UpdateNFMsg(const NFMsg::Partner& msg);

  TeamInfo* teamInfo() const { return mTeamInfo; }
  void SetTeamInfo(TeamInfo* team) { mTeamInfo = team; }

  std::int32_t partnerID() const { return mPartnerData->id; }
  std::int32_t configID() const override { return mPartnerData->id; }
  const char* rowTable() const override { return "PartnerData"; }
  // The language text of the row's short name.
  std::string simpleName() const;
  const PartnerData& partnerData() const { return *mPartnerData; }
  const PartnerAwakeData* awakeData() const { return mPartnerAwakeData.get(); }
  std::int32_t exp() const { return GetAttribute(PropertyName::exp); }
  std::int32_t mp() const { return GetAttribute(PropertyName::mp); }
  std::int32_t dying() const { return GetAttribute(PropertyName::dying); }
  std::int32_t awakeCount() const { return GetAttribute(PropertyName::awake_count); }
  std::int32_t maxExp() const;
  std::int32_t sleepGold() const;
  std::int32_t maxMp() const { return GetProperty(PropertyType::MaxMp); }
  bool isDie() const { return dying() > 0; }
  bool isInTeam() const { return GetAttribute(PropertyName::formation) > 0; }
  std::int32_t quality() const override { return awakeCount() + 1; }
  // The level cap of the awakening; without an awakening row the current level.
  std::int32_t maxLevel() const;
  std::string masterRareIcon() const { return "master" + std::to_string(quality()); }
  // A ranged model without a working weapon fights hand to hand, at range 1.
  AttackType attackType() const override;
  std::int32_t attackRange() const override;
  // With a working weapon worn: the main character (row 1) shows the weapon's model, every
  // other partner its model's own weapon; empty without one or when it is broken.
  std::string GetWeaponPath() const override;
  PartnerSelectType partnerSelectType() const {
    return attackRange() < 2 ? PartnerSelectType::melee : PartnerSelectType::remote;
  }
  PropertyAtkType atkType() const override { return PropertyAtkType::Physical; }
  IEquipSuitCtrl* equipSuitCtrl() const { return mEquipSuitCtrl.get(); }
  bool hasSuit() const { return mEquipSuitCtrl && mEquipSuitCtrl->HasSuit(); }
  const std::map<std::int32_t, std::int32_t>& propBooks() const { return mDicPropBook; }

 protected:
  void OnInit() override;
  void OnPropertyChange() override;
  void OnAttributeChange(PropertyName name, std::int32_t old, std::int32_t value) override;

 private:
  void UpdateAwakeCount();
  void RecomputeOrMark();
  void OnUpdateShowProperty(FrameAction& action);

  TeamInfo* mTeamInfo = nullptr;
  std::shared_ptr<const PartnerData> mPartnerData;
  std::shared_ptr<const PartnerAwakeData> mPartnerAwakeData;
  AttributeProtectSet mLastAttributeSet;
  FrameAction mAttributeFrameAction;
  std::map<std::int32_t, std::int32_t> mDicPropBook;
  std::unique_ptr<IEquipSuitCtrl> mEquipSuitCtrl;
  std::unique_ptr<NFMsg::Partner> mMsgPartner;
  // While a message is applied its level and awakening changes wait for the one recomputation
  // at its end, and so does the fill of a partner joining the formation.
  bool mbApplyingMsg = false;
  bool mbFillAfterMsg = false;
};

}  // namespace varnos
