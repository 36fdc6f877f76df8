#pragma once

#include <memory>
#include <vector>

#include "data/team/ServerRankType.h"
#include "features/quests/EndlessRankItemUI.h"
#include "features/quests/RankPages.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;
class LabelWidget;
class MapData;

// The server's ranking of each town's endless tower, one page per town ("Scene1" to "Scene8"
// where they exist), with the award help of each page. Every opening shows the page of the
// player's last town; the list comes from the shared rank cache.
class EndlessRankWindow : public MyWindow {
  ENGINE_COMPONENT(EndlessRankWindow, MyWindow)

 public:
  static constexpr int kTowns = 8;
  static constexpr std::int32_t kAwardTipsText = 25000;

  engine::Ref<LabelWidget> mLabMyRank;
  engine::Ref<BetterScrollView> mScroll;
  engine::Ref<BetterScrollView> mScrollBtn;

  ServerRankType serverRankType() const { return mServerRankType; }
  const std::vector<engine::Ref<EndlessRankItemUI>>& pageCells() const {
    return mListEndlessRankItemUI;
  }
  const RankPages& pages() const { return mPages; }

  void OnClickChangePage(ServerRankType type);
  void OnRankUpdate(ServerRankType type);
  void OnClickAwardTips();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override { RankPages::CloseWait(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  ServerRankType mServerRankType = ServerRankType::endless1;
  std::vector<engine::Ref<EndlessRankItemUI>> mListEndlessRankItemUI;
  std::vector<std::shared_ptr<const MapData>> mTowns;
  RankPages mPages;
};

}  // namespace varnos
