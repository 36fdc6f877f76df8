/*
 * Ties the members of the map rows to their column names and, for three of the row types, takes
 * second copies of chosen columns. Reflect hands a Fields object one name and one member per
 * column. Init reads those same members, so it has to run after they have been filled; run
 * earlier, it would copy the zeros they start with.
 */
#include "data/tables/MapRows.h"

namespace varnos {

// The source is the column called Number, not mapLevel: a row with mapLevel 7 and Number 3 ends up
// with protectTownLevel 3.
void MapData::Init() { protectTownLevel = Number; }

void MapData::Reflect(engine::Fields& f) {
  f("id", id);
  f("scene", scene);
  f("nameLid", nameLid);
  f("mapType", mapType);
  f("mapGroup", mapGroup);
  f("mapLevel", mapLevel);
  f("mapResourceLimitCount", mapResourceLimitCount);
  // Handed over as one string, like challengeIds below; nothing here splits either of them.
  f("tileAreas", tileAreas);
  f("music", music);
  f("challengeIds", challengeIds);
  f("curChallenge", curChallenge);
  f("needPassChallenge", needPassChallenge);
  f("Number", Number);
  f("mercenaryLevel", mercenaryLevel);
}

void MapGroupData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
}

void TileMapGroupData::Reflect(engine::Fields& f) {
  f("id", id);
  f("groupName", groupName);
}

// The copies are as fresh as the last call: changing tileAreaID afterwards leaves
// protectTileAreaID as it was.
void MapTileAreaData::Init() {
  protectTileAreaID = tileAreaID;
  protectGameEventID = gameEventID;
}

void MapTileAreaData::Reflect(engine::Fields& f) {
  f("id", id);
  f("tileAreaID", tileAreaID);
  f("gameEventID", gameEventID);
  f("conditions", conditions);
}

void MapTileAreaConditionData::Init() {
  protectType = type;
  protectIntParam = intParam;
  protectCountParam = countParam;
  protectRoundParam = roundParam;
}

void MapTileAreaConditionData::Reflect(engine::Fields& f) {
  f("id", id);
  f("pos", pos);
  f("type", type);
  f("intParam", intParam);
  f("countParam", countParam);
  f("roundParam", roundParam);
}

void PortalData::Reflect(engine::Fields& f) {
  f("id", id);
  f("effect", effect);
  f("sceneName", sceneName);
  f("xPos", xPos);
  f("yPos", yPos);
  f("leaveChallenge", leaveChallenge);
}

void DreamlandData::Reflect(engine::Fields& f) {
  f("id", id);
  f("itemid", itemid);
  f("useitemid", useitemid);
}

void EndlessData::Reflect(engine::Fields& f) {
  f("id", id);
  f("rewardID", rewardID);
}

void ClimbingTowerData::Reflect(engine::Fields& f) {
  f("id", id);
  f("sceneName", sceneName);
  f("mobLevel", mobLevel);
}

// sceneName stands where other rows have an id and is the key its table is declared with.
void LevelAwardData::Reflect(engine::Fields& f) {
  f("sceneName", sceneName);
  f("rewardID", rewardID);
  f("dianTa", dianTa);
  f("xianJin", xianJin);
  f("nuChe", nuChe);
  f("touShiQi", touShiQi);
  f("challengeLevel", challengeLevel);
  f("floor", floor);
  f("helpLid", helpLid);
  f("nameLid", nameLid);
  f("isTrain", isTrain);
  f("isBoss", isBoss);
  f("summonRound", summonRound);
  f("mobBuffID", mobBuffID);
  f("repeatReward", repeatReward);
  f("exTurnExp", exTurnExp);
  f("exTurnGold", exTurnGold);
  f("skillPoint", skillPoint);
}

}  // namespace varnos
