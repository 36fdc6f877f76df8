#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/team/ServerRankType.h"
#include "features/quests/RankPages.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;
class LabelWidget;
class SimpleBtnUI;

// The server's rankings, one list at a time (its one parameter, the ServerRankType shown), with
// a page button per rank type (each named after its type), the player's own place and the rows.
// Tapping a row asks for that player's team.
class RankWindow : public MyWindow {
  ENGINE_COMPONENT(RankWindow, MyWindow)

 public:
  static constexpr float kSelectedX = 26;
  static constexpr float kLabelX = 11;

  std::vector<engine::Ref<SimpleBtnUI>> mListSimpleBtnUI;
  engine::Ref<LabelWidget> mLabTitle;
  engine::Ref<LabelWidget> mLabMyRank;
  engine::Ref<BetterScrollView> mScroll;

  ServerRankType serverRankType() const { return mServerRankType; }
  SimpleBtnUI* pageButton(ServerRankType type) const;
  const RankPages& pages() const { return mPages; }

  void RefreshRank();
  void OnClickChangePage(ServerRankType type);
  void OnRankUpdate(ServerRankType type);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override { return ParamList{mServerRankType}; }
  void OnOpenWindow() override { RefreshRank(); }
  void OnCloseWindow() override { RankPages::CloseWait(); }
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  ServerRankType mServerRankType = ServerRankType::pingfen;
  std::map<ServerRankType, engine::Ref<SimpleBtnUI>> mDicBtnUI;
  RankPages mPages;
};

}  // namespace varnos
