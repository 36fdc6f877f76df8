#pragma once

#include <cstdint>
#include <memory>

#include "world/kinds/Surface.h"

namespace varnos {

class SummonData;
struct EventArgs;

// A summoner of layer 2: every `round` rounds of the player's side (within the hero's range) it
// calls a mob onto its cell, drawn by weight from its summon row, up to the row's maximum. The
// summoners of one row share their count and restart their rounds together.
class Summon : public Surface {
 public:
  std::shared_ptr<const SummonData> mSummonData;
  std::int32_t mCurRound = 0;
  std::int32_t mCurSummonCount = 0;
  // This round's order value, written by the round controller.
  std::int32_t randomValue = 0;

  std::int32_t curRound() const { return mCurRound; }
  void set_curRound(std::int32_t value) { mCurRound = value; }
  std::int32_t type() const;
  std::int32_t maxSummonCount() const;

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;
  void OnDestroy() override;
  // Nothing for a summoner without its row.
  PerformNodePtr OnEnterRound() override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  // A spawn of a summoner of the same row: the rounds start again and the count goes up.
  void OnSummonMob(const EventArgs* e);

  // The mob of the row's weighted list for a roll of 0 to 99: the first whose running total of
  // weights exceeds it, 0 when none does.
  static std::int32_t DrawMob(const SummonData& row, int roll);
};

}  // namespace varnos
