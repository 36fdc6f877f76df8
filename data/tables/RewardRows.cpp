/*
 * Names the columns of the reward and resource rows for Fields, leaving the packed item lists as
 * unparsed text.
 */
#include "data/tables/RewardRows.h"

namespace varnos {

void RewardData::Reflect(engine::Fields& f) {
  f("id", id);
  f("exp", exp);
  f("money", money);
  f("gold", gold);
  f("partner", partner);
  f("itemIds", itemIds);
}

void RewardItemData::Reflect(engine::Fields& f) {
  f("id", id);
  f("itemId", itemId);
}

// Needs cd, needTime and needMp to be filled already, as it copies their current values. costVp is
// a cost column too but gets no copy, so its plain member is the one place it is held.
void ResourcesData::Init() {
  protectCD = cd;
  protectNeedTime = needTime;
  protectNeedMp = needMp;
}

void ResourcesData::Reflect(engine::Fields& f) {
  f("id", id);
  f("rewardID", rewardID);
  f("liveSkill", liveSkill);
  f("liveValue", liveValue);
  f("needTime", needTime);
  f("needMp", needMp);
  f("itemID", itemID);
  f("propertyId", propertyId);
  f("floorType", floorType);
  f("wallType", wallType);
  f("dissolveResources", dissolveResources);
  f("liveSkillResources", liveSkillResources);
  f("liveSkillResourcesType", liveSkillResourcesType);
  f("dieResources", dieResources);
  f("dieResourcesType", dieResourcesType);
  f("cutCount", cutCount);
  f("cutResources", cutResources);
  f("nameLid", nameLid);
  f("desLid", desLid);
  f("buffID", buffID);
  f("cd", cd);
  f("costVp", costVp);
}

}  // namespace varnos
