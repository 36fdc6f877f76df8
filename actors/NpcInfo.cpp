/*
 * Turns an NPC row into the record an NPC works from and chooses which dialog it offers. Both
 * factories look the row up first and return nullptr without one, so a built record has a row.
 * Ordinary and daily task dialogs are chosen afresh on each call from the team's present state,
 * while a name fetched from the language table is kept.
 */
#include "actors/NpcInfo.h"

#include <algorithm>
#include <string>

#include "actors/ActorRows.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/GameParamData.h"
#include "data/tables/MapRows.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "net/messages/MsgNpc.h"

namespace varnos {

namespace {

std::shared_ptr<const NpcData> NpcRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<NpcData>(id) : nullptr;
  if (!row) Debuger::LogError("Can not find the NpcData id = " + std::to_string(id));
  return row;
}

std::int32_t DailyTaskMax() {
  return GameParamData::Instance ? GameParamData::Instance->dailyTaskMax : 0;
}

}  // namespace

std::shared_ptr<NpcInfo> NpcInfo::NewNpcInfo(std::int32_t id, bool serverCreate) {
  auto row = NpcRow(id);
  if (!row) return nullptr;
  std::int32_t level = row->level;
  return std::make_shared<NpcInfo>(std::move(row), level, serverCreate);
}

std::shared_ptr<NpcInfo> NpcInfo::NewNpcInfo(const MsgNpc& record) {
  auto row = NpcRow(record.configID);
  if (!row) return nullptr;
  // The level comes from the server's record, not the row, and the result is always marked
  // server-made.
  return std::make_shared<NpcInfo>(std::move(row), record.level, true);
}

NpcInfo::NpcInfo(std::shared_ptr<const NpcData> row, std::int32_t level, bool serverCreate)
    : mNpcData(std::move(row)), mServerCreate(serverCreate) {
  SetLevel(level);
  InitActorInfo(mNpcData->modelID);
}

std::string NpcInfo::name() const {
  // A name already set wins over the row's. A fetched text is stored too, so a later language
  // change does not alter it.
  if (mName) return *mName;
  if (mNpcData->nameLid == 0) return {};
  mName = LanguageManager::Instance().GetLanguage(mNpcData->nameLid);
  return *mName;
}

float NpcInfo::scale() const { return mNpcData->scale == 0.0f ? 1.0f : mNpcData->scale; }

std::vector<std::int32_t> NpcInfo::GetTaskIds() const {
  return SharesUtil::GetIntListByComma(mNpcData->TaskIDs);
}

void NpcInfo::OnInit() {
  for (auto& ability : ActorRows::ParseAbilitys(mNpcData->abilitys, "NpcData", mNpcData->id, this))
    AddAbilityInfo(std::move(ability));
}

void NpcInfo::OnPropertyChange() {
  mBaseProperty.SetAttributeProtectSet(
      GameUtils::GetPropertyAttributeSet(mNpcData->propertyId, false).get());
}

std::int32_t NpcInfo::normalDialogID() const {
  LoaderManager* loader = LoaderManager::Instance();
  TeamManager* team = TeamManager::Instance();
  if (!loader) return 0;
  for (std::int32_t dialogId : SharesUtil::GetIntListByComma(mNpcData->dialogIDs)) {
    // The first dialog in row order that passes both the partner and event tests wins, so the list
    // order is a priority. Missing rows are logged and passed over.
    auto dialog = loader->GetConfigData<GameDialogData>(dialogId);
    if (!dialog) {
      Debuger::LogError("can not find the GameDialogData id = " + std::to_string(dialogId));
      continue;
    }
    if (const std::vector<std::int32_t>* partners = dialog->partnerList()) {
      bool ok = team != nullptr;
      // With a nonzero partnerType every listed partner must be in the team. With 0, the lead
      // partner has to be on the list. For partners 3 and 7, the first needs both, and the second
      // needs either one as lead.
      if (ok && dialog->partnerType != 0) {
        for (std::int32_t partnerId : *partners) {
          auto partner = team->GetPartnerByConfigID(partnerId);
          if (!partner || !partner->isInTeam()) ok = false;
        }
      } else if (ok) {
        ok = std::find(partners->begin(), partners->end(), team->partnerID()) != partners->end();
      }
      if (!ok) continue;
    }
    // A dialog without needed events passes, and one with several needs them all finished.
    bool eventsDone = true;
    for (std::int32_t eventId : SharesUtil::GetIntListByComma(dialog->needGameEventID))
      if (!team || !team->HasFinishGameEvent(eventId)) eventsDone = false;
    if (eventsDone) return dialog->dialogID;
  }
  return 0;
}

std::int32_t NpcInfo::taskDialogID() const {
  std::vector<std::int32_t> topics = SharesUtil::GetIntListByComma(mNpcData->taskDialogIDs);
  TeamManager* team = TeamManager::Instance();
  // The four ids go by position, so a list of any other length gives 0, which NPC::OnInit takes as
  // no daily task dialog.
  if (topics.size() != 4 || !team) return 0;
  // For "11,12,13,14", reaching the daily limit gives 12, having no daily task gives 14, a daily
  // task for another town gives 11, and the rest gives 13.
  if (team->dailyTaskCount() >= DailyTaskMax()) return topics[1];
  auto daily = team->GetDayilTask(TaskType::daily);
  if (!daily) return topics[3];
  LoaderManager* loader = LoaderManager::Instance();
  auto map = loader && team->nowSceneName
                 ? loader->GetStringConfigData<MapData>(*team->nowSceneName)
                 : nullptr;
  // If the current map's row can't be found, the town is not compared and the third id is used.
  if (map && daily->town() != map->Number) return topics[0];
  return topics[2];
}

}  // namespace varnos
