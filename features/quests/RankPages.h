#pragma once

#include <vector>

#include "data/team/ServerRankType.h"
#include "features/quests/RankFullData.h"
#include "platform/base/Ref.h"

namespace varnos {

class BetterScrollView;
class LabelWidget;

// The list part that the rank window and the endless rank window share: a cached list younger
// than two minutes of real time is shown, an older or missing one is asked for behind the
// waiting window (which leaves taps through). The rows shown are the window's own copy, so a
// later reply never pulls the cells' data away.
class RankPages {
 public:
  static constexpr float kFreshSeconds = 120.0f;
  static constexpr int kMyRankText = 47;
  static constexpr int kNoneText = 48;

  engine::Ref<BetterScrollView> scroll;
  engine::Ref<LabelWidget> myRank;

  // Shows the type's list when the cache holds a fresh one; else sends "cRankQuery" and opens
  // the waiting window.
  void Refresh(ServerRankType type);
  // A list stored for `type` while `shown` is on screen: closes the waiting window, and shows
  // the list when it is the one on screen.
  void OnRankUpdate(ServerRankType type, ServerRankType shown);
  void Show(const RankFullData& data);
  static void CloseWait();

  const std::vector<MsgRank>& rows() const { return mRows; }

 private:
  std::vector<MsgRank> mRows;
};

}  // namespace varnos
