/*
 * Lists the members of the text, dialog, story and guide rows under the names they carry in the
 * table JSON, and unpacks the comma-separated id lists of two of them. The schema and the reading
 * of each row both run Reflect and match fields by position, so a Reflect must list the same
 * members in the same order on each call.
 */
#include "data/tables/TextRows.h"

#include "core/text/SharesUtil.h"

namespace varnos {

void GameLanguageData::Reflect(engine::Fields& f) {
  f("id", id);
  f("data", data);
}

void GameNoticeData::Reflect(engine::Fields& f) {
  f("id", id);
  f("type", type);
  f("param", param);
  f("time", time);
  f("needSystem", needSystem);
  f("info", info);
  f("titleStr", titleStr);
  f("okStr", okStr);
  f("cancelStr", cancelStr);
}

void LoadingTipsData::Reflect(engine::Fields& f) {
  f("id", id);
  f("state", state);
  f("level", level);
  f("info", info);
}

// Must run after the row has been read, and once only: opStr is emptied here, so a second call
// would have no ids left to parse and would replace mOpList.
void DialogData::Init() {
  mOpList = SharesUtil::GetIntListByComma(opStr);
  opStr.clear();
}

void DialogData::Reflect(engine::Fields& f) {
  f("id", id);
  f("modelID", modelID);
  f("isLeft", isLeft);
  f("talkLid", talkLid);
  f("nextid", nextid);
  f("opStr", opStr);
  f("islock", islock);
}

void DialogChoiceData::Reflect(engine::Fields& f) {
  f("id", id);
  f("opLid", opLid);
  f("opType", opType);
  f("opParam", opParam);
  f("nextDialog", nextDialog);
}

// An empty partnerID leaves the list unset, which partnerList() reports as nullptr. The text is
// kept, so calling this again parses the same ids.
void GameDialogData::Init() {
  if (!partnerID.empty()) mPartnerList = SharesUtil::GetIntListByComma(partnerID);
}

void GameDialogData::Reflect(engine::Fields& f) {
  f("id", id);
  f("dialogID", dialogID);
  f("partnerID", partnerID);
  f("partnerType", partnerType);
  f("needGameEventID", needGameEventID);
}

void StoryData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("count", count);
}

void GuideData::Reflect(engine::Fields& f) {
  f("id", id);
  f("type", type);
  f("param", param);
  f("wndName", wndName);
  f("uiPath", uiPath);
  f("openFun", openFun);
  f("noticeType", noticeType);
  f("noticeLanID", noticeLanID);
  f("helpNoticeLanID", helpNoticeLanID);
  f("cdTime", cdTime);
}

void GuideGroupData::Reflect(engine::Fields& f) {
  f("id", id);
  f("startid", startid);
  f("endid", endid);
  f("frontid", frontid);
  f("nextid", nextid);
  f("finishLeaveScene", finishLeaveScene);
  f("sceneName", sceneName);
}

void GameSettingData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("icon", icon);
  f("initopen", initopen);
  f("needLevel", needLevel);
  f("needFloor", needFloor);
}

}  // namespace varnos
