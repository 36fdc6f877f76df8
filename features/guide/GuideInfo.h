#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/TextRows.h"
#include "features/guide/GuideBase.h"

namespace varnos {

// One active guide group: its row and the step it has reached (none when that step has no row
// or no kind). It owns the step; a step still shown when the group goes is finished first, so
// that none of its handlers outlives it.
class GuideInfo {
 public:
  // Makes the group's first step; a group without one is logged.
  explicit GuideInfo(std::shared_ptr<const GuideGroupData> data);
  ~GuideInfo();
  GuideInfo(const GuideInfo&) = delete;
  GuideInfo& operator=(const GuideInfo&) = delete;

  // The group of that row id, or nullptr (logged) without the row.
  static std::unique_ptr<GuideInfo> NewGuideInfo(std::int32_t id);

  const GuideGroupData& data() const { return *mData; }
  std::int32_t configID() const { return mData->id; }
  const std::string& sceneName() const { return mData->sceneName; }
  std::int32_t nextGuideID() const { return mData->nextid; }
  bool isEnd() const { return guide && guide->condigID() == mData->endid; }
  bool finishLeaveScene() const { return mData->finishLeaveScene > 0; }

  std::unique_ptr<GuideBase> guide;

 private:
  std::shared_ptr<const GuideGroupData> mData;
};

}  // namespace varnos
