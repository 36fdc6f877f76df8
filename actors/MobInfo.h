#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/CharacterRows.h"
#include "data/team/ActorInfo.h"

namespace varnos {

// The record of a mob over its mob row and the row's model: level, abilities and properties
// from the row, and for a summoned mob its strength rate (per cent) and an extra property row.
class MobInfo : public ActorInfo {
 public:
  // The record of a mob row, or nullptr after logging "Can not find the MobData id = ".
  static std::shared_ptr<MobInfo> NewMobInfo(std::int32_t id, std::int32_t rate);

  MobInfo(std::shared_ptr<const MobData> row, std::int32_t rate, std::int32_t add);

  // Switches to another mob row (a form change): false, and nothing changes, for the current id
  // or an id without a row.
  bool UpdateConfigID(std::int32_t mobId);

  float scale() const override;
  MoveType moveType() const override { return mMobData->moveType; }
  std::int32_t configID() const override { return mMobData->id; }
  const char* rowTable() const override { return "MobData"; }
  PropertyAtkType atkType() const override { return mMobData->atkType; }

  const MobData& mobData() const { return *mMobData; }
  bool isSleep() const { return mMobData->sleep > 0; }
  bool isBoss() const { return mMobData->boss > 0; }
  // The mob row's terrain left behind at death, and how it is placed.
  std::int32_t mobResourcesID() const { return mMobData->resourcesID; }
  std::int32_t resourcesType() const { return mMobData->resourcesType; }
  std::int32_t trackRange() const { return mMobData->trackRange; }
  std::int32_t closeDialogID() const { return mMobData->closeDialogID; }
  std::int32_t createRate() const { return mCreateRate; }
  // The row's initial buffs; entries that are not numbers are skipped.
  std::vector<std::int32_t> GetInitBuffIDs() const;

 protected:
  void OnInit() override;
  void OnPropertyChange() override;

 private:
  void Build();

  std::shared_ptr<const MobData> mMobData;
  std::int32_t mCreateRate = 0;
  std::int32_t mAddProperty = 0;
};

}  // namespace varnos
