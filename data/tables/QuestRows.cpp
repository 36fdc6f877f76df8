/*
 * Lists the columns of the quest, event, achievement, challenge and title rows, pairing each
 * column name with the member that holds it. Two row types, ChallengeData and TitleData, also have
 * an Init that duplicates some numeric columns into protect members. Those duplicates are not
 * passed to Fields, so their values come from Init alone and depend on the plain columns being
 * filled first.
 */
#include "data/tables/QuestRows.h"

namespace varnos {

void TaskData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("simpleDesLid", simpleDesLid);
  // The string is what names the column to Fields, so its spelling matters. Type, GameEvent, Tips,
  // AcceptNpc and Npc are capitalised, and conditiontype is all lower case here although
  // BraveTaskData writes conditionType; evening out the strings would ask for different names.
  f("Type", Type);
  f("reward", reward);
  f("conditiontype", conditiontype);
  f("conditionTarget", conditionTarget);
  f("conditionCount", conditionCount);
  f("GameEvent", GameEvent);
  f("Tips", Tips);
  f("AcceptNpc", AcceptNpc);
  f("Npc", Npc);
  f("conditionGameEvent", conditionGameEvent);
  f("level", level);
  f("town", town);
}

void BraveTaskData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("simpleDesLid", simpleDesLid);
  f("quality", quality);
  f("receiveGold", receiveGold);
  f("finishAward", finishAward);
  f("releaseAward", releaseAward);
  f("releaseTime", releaseTime);
  f("finishTime", finishTime);
  f("conditionType", conditionType);
  f("conditionTarget", conditionTarget);
  f("conditionCount", conditionCount);
}

void NewbieTaskData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("reward", reward);
}

void GameEventData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("dialogID", dialogID);
  f("partnerID", partnerID);
  f("needGameEventID", needGameEventID);
  f("needItem", needItem);
  f("needItemCount", needItemCount);
  f("rewardID", rewardID);
  f("tileAreaID", tileAreaID);
  f("isStory", isStory);
  f("taskID", taskID);
}

void AchievementData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("type", type);
  f("conditionType", conditionType);
  f("conditionValue", conditionValue);
  f("conditionParam", conditionParam);
  f("conditionStringParam", conditionStringParam);
  f("rewardID", rewardID);
  f("point", point);
}

void AchievementTypeData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("count", count);
  f("mainType", mainType);
}

// With maxMobCount 12 and buffID 40 filled in, the protect pair becomes 12 and 40. The other
// numeric columns, such as dayCount, get no second copy.
void ChallengeData::Init() {
  protectMaxMobCount = maxMobCount;
  protectBuffID = buffID;
}

void ChallengeData::Reflect(engine::Fields& f) {
  f("id", id);
  f("scene", scene);
  f("desLid", desLid);
  f("recommendLevel", recommendLevel);
  f("rewardID", rewardID);
  f("maxMobCount", maxMobCount);
  f("buffID", buffID);
  f("noticeID", noticeID);
  f("challengeType", challengeType);
  f("copyType", copyType);
  f("mats", mats);
  f("dayCount", dayCount);
}

void GloryWarData::Reflect(engine::Fields& f) {
  f("id", id);
  f("mob", mob);
  f("levelGold", levelGold);
  f("buffGold", buffGold);
  f("mobGold", mobGold);
}

void GloryWarPointData::Reflect(engine::Fields& f) {
  f("id", id);
  f("point", point);
  f("nameLid", nameLid);
}

void HandbookData::Reflect(engine::Fields& f) {
  f("id", id);
  f("modelID", modelID);
  f("des1Lid", des1Lid);
  f("des2Lid", des2Lid);
  f("des3Lid", des3Lid);
  f("atkValue", atkValue);
  f("defValue", defValue);
  f("hpValue", hpValue);
}

// Copies three columns by plain assignment, so a title without a liveskill value simply carries 0
// into protectLiveskill. A new protect member needs its own line here, or it stays 0.
void TitleData::Init() {
  protectPropertyID = propertyID;
  protectLiveskill = liveskill;
  protectCD = cd;
}

void TitleData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("awardLid", awardLid);
  f("quality", quality);
  f("propertyID", propertyID);
  f("liveskill", liveskill);
  f("cd", cd);
}

}  // namespace varnos
