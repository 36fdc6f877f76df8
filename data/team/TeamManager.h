#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/MoveDirection.h"
#include "core/base/OrderedMap.h"
#include "data/save/IGameData.h"
#include "data/team/AbilityAttribute.h"
#include "data/team/BraveMyTaskBtnType.h"
#include "data/team/BraveTaskInfo.h"
#include "data/team/BraveTaskPubBtnType.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/CombinAttribute.h"
#include "data/team/CombinInfo.h"
#include "data/team/GameEventInfo.h"
#include "data/team/HangUpAck.h"
#include "data/team/HangUpInfo.h"
#include "data/team/LiveSkillInfo.h"
#include "data/team/MapType.h"
#include "data/team/MercenaryInfo.h"
#include "data/team/MsgBraveTask.h"
#include "data/team/MsgChallenge.h"
#include "data/team/MsgCombin.h"
#include "data/team/MsgHangUp.h"
#include "data/team/MsgMercenary.h"
#include "data/team/MsgMyBraveTask.h"
#include "data/team/MsgTask.h"
#include "data/team/PartnerInfo.h"
#include "data/team/PartnerSelectType.h"
#include "data/team/ScienceInfo.h"
#include "data/team/ServerRankType.h"
#include "data/team/TaskChoiceType.h"
#include "data/team/TaskInfo.h"
#include "data/team/TaskType.h"
#include "data/team/TeamBuffType.h"
#include "data/team/TeamInfo.h"
#include "data/team/TitleInfo.h"
#include "platform/objects/PerRuntime.h"

// A team attribute with a getter `name()` and a setter `set_name(value)` over its key.
#define VARNOS_TEAM_ATTRIBUTE(name, key)                                                \
  std::int32_t name() const { return mAttributeEvent.GetAttribute(PropertyName::key); } \
  void set_##name(std::int32_t value) { mAttributeEvent.SetAttribute(PropertyName::key, value); }

namespace varnos {

// The client's copy of the player's account: partners, team attributes, progression records,
// the formation and the current scene. The server decides; the acknowledgement handlers write
// the results in, and windows, stages and feature managers read it and follow its change
// callbacks, which are raised only after the state they report has changed. One live instance
// per login. Main thread only.
class TeamManager : public TeamInfo, public IGameData {
 public:
  static constexpr const char* kFullName = "TeamManager";

  // The live instance (set by Init), or nullptr.
  static TeamManager* Instance() {
    TeamManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }

  TeamManager() = default;
  ~TeamManager() override;

  std::int64_t id = 0;

  engine::Action<PropertyName, std::int32_t, std::int32_t> actionPropertyChange;
  engine::Action<PartnerInfo*, AbilityInfo*, AbilityAttribute> actionAbilityyChange;
  engine::Action<MoveDirection> actionDirectionOp;
  engine::Action<GameEventInfo*> actionEventInfoFinish;
  engine::Action<CombinInfo*> actionOpenCombinInfo;
  engine::Action<CombinInfo*, CombinAttribute> actionCombinAttributeChange;
  engine::Action<TitleInfo*> actionTitleGet;
  engine::Action<bool> actionForceOperation;
  engine::Action<> actionFormationChange;
  engine::Action<> actionNameChange;
  engine::Action<std::int32_t, std::int32_t> actionCoordinateChange;
  engine::Action<MoveDirection, MoveDirection> actionMoveDirectionChange;
  engine::Action<> actionRechargeAwardUpdate;
  engine::Action<> actionHangUpUpdate;
  engine::Action<> actionScienceUpdate;
  engine::Action<std::int32_t> actionScienceBuySuccess;
  engine::Action<> actionBraveTaskRefresh;
  engine::Action<> actionTaskRefresh;
  engine::Action<std::int32_t, TaskChoiceType> actionTaskShowNpc;
  engine::Action<MercenaryInfo*> actionMercenaryRefresh;

  std::optional<std::string> townChallengeScene;
  std::int64_t mapInstanceID = 0;
  std::optional<std::string> lastTownScene;
  std::int64_t localSaveID = 0;
  std::optional<std::string> nowSceneName;
  bool isChallenge = false;
  std::optional<MsgHangUp> msgHangUp;

  // --- lifecycle ------------------------------------------------------------------------------
  // Becomes the instance, follows its attribute store, builds the hang-up and technology records.
  void Init() override;
  // Empties what a reconnection reloads; see the definition for what survives.
  void Clear() override;

  // --- team attributes ------------------------------------------------------------------------
  VARNOS_TEAM_ATTRIBUTE(money, money)
  VARNOS_TEAM_ATTRIBUTE(gold, gold)
  VARNOS_TEAM_ATTRIBUTE(headIcon, headicon)
  VARNOS_TEAM_ATTRIBUTE(vp, vp)
  VARNOS_TEAM_ATTRIBUTE(honor, honor)
  VARNOS_TEAM_ATTRIBUTE(signAward, sign_award)
  VARNOS_TEAM_ATTRIBUTE(achievementPoint, achievement)
  VARNOS_TEAM_ATTRIBUTE(handbookPoint, handbook)
  VARNOS_TEAM_ATTRIBUTE(tanSuoValue, tan_suo)
  VARNOS_TEAM_ATTRIBUTE(titleID, title)
  VARNOS_TEAM_ATTRIBUTE(sleep_free_count, sleep_free_count)
  VARNOS_TEAM_ATTRIBUTE(sleep_count, sleep_count)
  VARNOS_TEAM_ATTRIBUTE(formation_count, formation_count)
  VARNOS_TEAM_ATTRIBUTE(hungUpMaxTime, hung_up_max_time)
  VARNOS_TEAM_ATTRIBUTE(hungUpBuyTime, hung_up_buy_time)
  VARNOS_TEAM_ATTRIBUTE(durablePool, durable_pool)
  VARNOS_TEAM_ATTRIBUTE(townNumber, town_number)
  VARNOS_TEAM_ATTRIBUTE(formulaValue, formula_value)
  VARNOS_TEAM_ATTRIBUTE(plots, plots)
  VARNOS_TEAM_ATTRIBUTE(aoto_diaoyu_count, aoto_diaoyu_count)
  VARNOS_TEAM_ATTRIBUTE(wish_count, wish_count)
  VARNOS_TEAM_ATTRIBUTE(copy_day_count, chapter_count)
  VARNOS_TEAM_ATTRIBUTE(share_flag, share_flag)
  VARNOS_TEAM_ATTRIBUTE(mpPool, mp_pool)
  VARNOS_TEAM_ATTRIBUTE(releaseTaskCount, release_task_count)
  VARNOS_TEAM_ATTRIBUTE(acceptTaskCount, accept_task_count)
  VARNOS_TEAM_ATTRIBUTE(maxReleaseTaskCount, max_release_task_count)
  VARNOS_TEAM_ATTRIBUTE(maxAcceptTaskCount, max_accept_task_count)
  VARNOS_TEAM_ATTRIBUTE(teamFlag, team_flag)
  VARNOS_TEAM_ATTRIBUTE(nowEndlessFloor, now_endless_floor)
  VARNOS_TEAM_ATTRIBUTE(newbieTask, newbie_task)
  VARNOS_TEAM_ATTRIBUTE(newbieTaskAward, newbie_task_award)
  VARNOS_TEAM_ATTRIBUTE(useVp, use_vp)
  VARNOS_TEAM_ATTRIBUTE(runePoint, rune_point)
  VARNOS_TEAM_ATTRIBUTE(caijiExp, caiji_exp)
  VARNOS_TEAM_ATTRIBUTE(caijiLevel, caiji_level)
  VARNOS_TEAM_ATTRIBUTE(famuExp, famu_exp)
  VARNOS_TEAM_ATTRIBUTE(famuLevel, famu_level)
  VARNOS_TEAM_ATTRIBUTE(wakuangExp, wakuang_exp)
  VARNOS_TEAM_ATTRIBUTE(wakuangLevel, wakuang_level)
  VARNOS_TEAM_ATTRIBUTE(dailyTaskCount, daily_task_count)
  VARNOS_TEAM_ATTRIBUTE(dreamland_vp, dreamland_vp)
  VARNOS_TEAM_ATTRIBUTE(dreamland_score, dreamland_score)
  VARNOS_TEAM_ATTRIBUTE(dreamland_count, dreamland_count)
  VARNOS_TEAM_ATTRIBUTE(dreamland_curr_score, dreamland_curr_score)
  VARNOS_TEAM_ATTRIBUTE(sumMoney, SumMoney)
  VARNOS_TEAM_ATTRIBUTE(gloryWarPoint, GloryWarPoint)
  VARNOS_TEAM_ATTRIBUTE(gloryWarSumCount, GloryWarSumCount)
  VARNOS_TEAM_ATTRIBUTE(gloryWarWinCount, GloryWarWinCount)
  VARNOS_TEAM_ATTRIBUTE(gloryWarMaxLianShen, GloryWarMaxLianShen)
  VARNOS_TEAM_ATTRIBUTE(gloryWarNowLianShen, GloryWarNowLianShen)

  // The stored value modulo 7 (truncating); the setter stores the raw value.
  std::int32_t signDay() const { return GetAttributeValue(PropertyName::sign_day) % 7; }
  void set_signDay(std::int32_t value) {
    mAttributeEvent.SetAttribute(PropertyName::sign_day, value);
  }
  std::int32_t gloryWarGold() const { return GetAttributeValue(PropertyName::glory_war_gold); }
  bool aotoCombat() const { return GetAttributeValue(PropertyName::AotoCombat) > 0; }
  void set_aotoCombat(bool value) {
    mAttributeEvent.SetAttribute(PropertyName::AotoCombat, value ? 1 : 0);
  }

  std::int32_t GetAttributeValue(PropertyName name) const {
    return mAttributeEvent.GetAttribute(name);
  }
  // The server's single-attribute update: the name as text, every other key as a signed
  // decimal 32-bit integer; false (nothing stored) when the text is not one.
  bool SetUserAttribute(PropertyName name, std::string_view value);

  // The level of the partner with row id 1; 1 without one.
  std::int32_t level() const;
  const std::optional<std::string>& name() const { return mName; }
  void set_name(std::string value);
  bool hasName() const { return mName && !mName->empty(); }
  bool isAotoLiveSkill() const { return aoto_diaoyu_count() > 0; }
  std::string headIconSprite() const;
  std::int32_t xuyuanGold() const;
  std::int32_t ziShaGold() const;
  std::int32_t caijiMaxExp() const;
  std::int32_t famuMaxExp() const;
  std::int32_t wakuangMaxExp() const;
  std::int32_t maxVp() const;
  float gloryWarWinRate() const;
  bool HasTeamFlag(std::int32_t flag) const;
  bool HasShare(std::int32_t type) const;
  std::int32_t GetTeamBuffValue(TeamBuffType type) const;

  // --- partners and formation -----------------------------------------------------------------
  std::shared_ptr<PartnerInfo> nowPartner() const { return GetPartnerByConfigID(partnerID()); }
  std::vector<std::shared_ptr<PartnerInfo>> GetPartnerInfoList(PartnerSelectType type) const;
  std::int32_t sleepGold() const;
  void OnPartnerAttributeChange(ActorInfo* info, PropertyName name, std::int32_t old,
                                std::int32_t value) override;
  void OnPropertyChange() override;
  void UpdateFormation();
  // The stored formation list itself; with order it is first sorted in place: the leader, then
  // by row id.
  std::vector<std::shared_ptr<PartnerInfo>>& GetFormationPartner(bool order);
  std::int32_t GetFormationPartnerCount() const {
    return static_cast<std::int32_t>(mListFormation.size());
  }
  std::int32_t teamPartnerCount() const { return GetFormationPartnerCount(); }
  std::int32_t GetTeamCombatValue() const;
  std::int32_t GetRepairEquipCost() const;
  // Whether the formation is wiped out; when it is, automatic play stops and the wipe-out is
  // reported (at once on glory-war and endless maps, else through a confirmation).
  bool OnCheckTeamOver();
  void UpdateAbilityAttr(std::int64_t abilityId, AbilityAttribute attribute, std::int32_t value);

  // --- tasks and markers ----------------------------------------------------------------------
  void UpdateTask(const std::vector<MsgTask>& msgs);
  void UpdateTask(std::int64_t taskId, std::int32_t count);
  void AddTask(const MsgTask& msg);
  void DelTask(std::int64_t taskId);
  void AddTaskShowNpc(std::int32_t npcId);
  void SetTaskShowNpc(std::int32_t npcId, TaskChoiceType state);
  TaskChoiceType GetInitNpcShowTask(std::int32_t npcId) const;
  std::shared_ptr<TaskInfo> GetTaskInfo(std::int32_t configId) const;
  std::vector<std::shared_ptr<TaskInfo>> GetTaskInfos(TaskType type) const;
  std::shared_ptr<TaskInfo> GetDayilTask(TaskType type) const;
  const std::vector<std::shared_ptr<TaskInfo>>& taskInfos() const { return mListTaskInfo; }

  // --- brave tasks ----------------------------------------------------------------------------
  void UpdateBraveTask(std::vector<MsgBraveTask> msgs);
  void UpdateAuction(std::int64_t id);
  std::vector<MsgBraveTask> GetMsgBraveTaskList(BraveTaskPubBtnType type) const;
  void UpdateMyBraveTask(const std::vector<MsgMyBraveTask>& msgs);
  void FinishBraveTask(std::int64_t id);
  std::vector<std::shared_ptr<BraveTaskInfo>> GetMyBraveTaskInfos(BraveMyTaskBtnType type) const;

  // --- game events, titles, challenges, technologies, ranks -----------------------------------
  std::shared_ptr<GameEventInfo> GetGameEventInfo(std::int32_t id);
  bool HasFinishGameEvent(std::int32_t id) const;
  void AddGameEvent(std::int32_t id, bool init);
  std::vector<std::shared_ptr<GameEventInfo>> GetFinishGameEvents() const;
  void AddTitle(std::int32_t id, bool init);
  std::shared_ptr<TitleInfo> GetTitleInfo(std::int32_t id) const;
  std::vector<std::shared_ptr<TitleInfo>> GetTitleList() const;
  bool HasTitle() const { return !mDicTitleInfo.empty(); }
  // The worn title's name ready for a label (markup made plain); text 48 without one.
  std::string titleName() const;
  std::int32_t GetReduceLiveSkillCD(std::int32_t skillType) const;
  std::shared_ptr<ChallengeInfo> GetChallengeInfo(std::int32_t id);
  void UpdateChallenge(const MsgChallenge& msg);
  bool HasPassChallenge(std::int32_t id);
  std::int32_t GetChallengeLevelCount() const;
  void OnUpdateScience(const std::vector<std::int32_t>& ids);
  void OnBuyScienceSuccess(std::int32_t id);
  bool HasBuyScience(std::int32_t id) const;
  std::vector<std::shared_ptr<ScienceInfo>> GetScienceList();
  std::int32_t GetRankValue(ServerRankType type) const;

  // --- recipes, life skills, hang-ups, mercenaries, recharge awards ---------------------------
  void OpenCombin(const MsgCombin& msg, bool init);
  std::shared_ptr<CombinInfo> GetCombinInfo(std::int32_t id) const;
  void UpdateFormulaAttr(std::int32_t id, CombinAttribute attribute, std::int32_t value);
  std::vector<std::shared_ptr<CombinInfo>> GetCombinInfos(CombinType type) const;
  bool HasGetCombin(std::int32_t combinId) const { return mDicCombinInfo.Contains(combinId); }
  std::shared_ptr<LiveSkillInfo> GetLiveSkillInfo(std::int32_t id);
  std::shared_ptr<HangUpInfo> GetHangUpInfo(std::int32_t id) const;
  void UpdateHangUpAck(const HangUpAck& msg);
  std::vector<std::shared_ptr<HangUpInfo>> GetNowHangUpList() const;
  bool IsNowHangUp(std::int32_t id) const;
  std::int32_t nowHangUpCount() const { return static_cast<std::int32_t>(mListHangUp.size()); }
  std::vector<std::shared_ptr<HangUpInfo>> GetAllHangUpInfo(std::int32_t skilltype);
  void UpdateMercenary(const MsgMercenary& msg);
  void UpdateMercenary(const std::vector<MsgMercenary>& msgs);
  std::shared_ptr<MercenaryInfo> InitMercenary(std::int32_t id);
  std::shared_ptr<MercenaryInfo> GetMercenary(std::int32_t id) const;
  void AddMercenaryPartner(std::int32_t id, std::int32_t slot,
                           std::shared_ptr<PartnerInfo> partner);
  void DelMercenaryPartner(std::int32_t id, std::int32_t slot);
  std::vector<std::shared_ptr<PartnerInfo>> GetFreeMercenary() const;
  void UpdateRechargeAward(std::vector<std::int32_t> ids);
  bool HasRechargeAward(std::int32_t id) const;
  bool AddRechargeAward(std::int32_t id);

  // --- scene ----------------------------------------------------------------------------------
  void ChangeScene(const std::string& name, std::int32_t xpos, std::int32_t ypos, bool isStart);
  MapType nowMapType() const;
  bool isInCity() const { return nowMapType() == MapType::town; }
  std::string nowMapName() const;
  bool IsAotoCombatMap();
  void OnCoordinateChange(std::int32_t xpos, std::int32_t ypos) {
    actionCoordinateChange(xpos, ypos);
  }
  void OnMoveDirectionChange(MoveDirection old, MoveDirection now) {
    actionMoveDirectionChange(old, now);
  }
  bool isForceOperation() const { return mbForceOperation; }
  // Any change ends the bound of a HoldForAnswer.
  void set_isForceOperation(bool value);
  // Game seconds a request that holds the player's input waits for its answer.
  static constexpr float kAnswerWait = 10.0f;
  // Holds the player's input (the forced operation) until the answer to the request `tag` ends
  // it; an answer that is missing or malformed would hold it for good, so after kAnswerWait
  // seconds of game time the wait ends with a log line and the player may act again.
  void HoldForAnswer(std::string_view tag);

 private:
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void SetTaskMarkers(const TaskInfo& task);
  void SetMarker(std::int32_t npcId, TaskChoiceType marker) { mDicTaskShowInfo[npcId] = marker; }

  // The current runtime's live instance.
  static inline engine::PerRuntime<TeamManager*> instance_;

  OrderedMap<std::int32_t, std::shared_ptr<GameEventInfo>> mDicGameEvent;
  OrderedMap<std::int32_t, std::shared_ptr<CombinInfo>> mDicCombinInfo;
  OrderedMap<std::int32_t, std::shared_ptr<TitleInfo>> mDicTitleInfo;
  OrderedMap<std::int32_t, std::shared_ptr<ChallengeInfo>> mDicChallengeInfo;
  OrderedMap<std::int32_t, std::shared_ptr<LiveSkillInfo>> mDicLiveSkillInfo;
  OrderedMap<std::int32_t, std::shared_ptr<HangUpInfo>> mDicHangUpInfo;
  OrderedMap<std::int32_t, std::shared_ptr<ScienceInfo>> mDicScienceInfo;
  std::unordered_map<std::int32_t, TaskChoiceType> mDicTaskShowInfo;
  OrderedMap<std::int32_t, std::shared_ptr<MercenaryInfo>> mDicMercenaryInfo;
  std::vector<std::shared_ptr<PartnerInfo>> mListFormation;
  std::vector<std::int32_t> mListRechargeAward;
  std::vector<std::int32_t> mListHangUp;
  std::optional<std::string> mName;
  bool mbForceOperation = false;
  // The running HoldForAnswer, 0 for none; numbers are never reused in the process.
  std::uint64_t mAnswerHold = 0;
  static inline std::uint64_t lastAnswerHold_ = 0;
  std::vector<std::shared_ptr<TaskInfo>> mListTaskInfo;
  std::vector<MsgBraveTask> mListMsgBraveTask;
  std::vector<std::shared_ptr<BraveTaskInfo>> mListBraveTaskInfo;
};

}  // namespace varnos
