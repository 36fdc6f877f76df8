#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/CharacterRows.h"
#include "data/team/ActorInfo.h"

namespace varnos {

struct MsgNpc;

// The record of an NPC over its NPC row and the row's model: abilities and base properties from
// the row, its dialogs and daily-task topics, and whether the server made it (or it belongs to
// a dreamland map), which gives it its own attack rule.
class NpcInfo : public ActorInfo {
 public:
  // The record of an NPC row at the row's level, or nullptr after logging "Can not find the
  // NpcData id = ".
  static std::shared_ptr<NpcInfo> NewNpcInfo(std::int32_t id, bool serverCreate);
  // A server-made NPC: its row at the record's level.
  static std::shared_ptr<NpcInfo> NewNpcInfo(const MsgNpc& record);

  NpcInfo(std::shared_ptr<const NpcData> row, std::int32_t level, bool serverCreate);

  // The cached name, else the language text of the row's name (cached), else empty.
  std::string name() const override;
  float scale() const override;
  MoveType moveType() const override { return mNpcData->moveType; }
  std::int32_t configID() const override { return mNpcData->id; }
  const char* rowTable() const override { return "NpcData"; }
  PropertyAtkType atkType() const override { return mNpcData->atkType; }

  const NpcData& npcData() const { return *mNpcData; }
  bool bServerCreate() const { return mServerCreate; }
  std::int32_t npcTalkType() const { return mNpcData->talkBurstType; }
  std::vector<std::int32_t> GetTaskIds() const;
  // The first dialog of the row whose partner and game-event conditions hold; 0 for none.
  std::int32_t normalDialogID() const;
  // The daily-task topic by the state of the daily tasks; 0 without exactly four topic ids.
  std::int32_t taskDialogID() const;

 protected:
  void OnInit() override;
  void OnPropertyChange() override;

 private:
  std::shared_ptr<const NpcData> mNpcData;
  bool mServerCreate = false;
};

}  // namespace varnos
