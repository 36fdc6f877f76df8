#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/team/ItemSubType.h"
#include "data/team/ModelInfo.h"
#include "features/commerce/WatchUI.h"
#include "net/messages/MsgRankWatchPartner.h"
#include "net/messages/RankWatchAck.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class LabelWidget;
class PreviewCtrl;
class SpriteWidget;

// Another player's team (its one parameter, a std::shared_ptr<const Message::RankWatchAck>, a
// copy of the server's reply): a cell per partner, the chosen partner's preview, name in its
// quality's colour, combat value and the eight worn pieces, and the player's rank values. A tap
// on a worn piece asks the server for it and shows it in the item tips. Restored from the
// window stack with the same reply.
class RankWatchWindow : public MyWindow {
  ENGINE_COMPONENT(RankWatchWindow, MyWindow)

 public:
  // One equipment slot: the icon, quality frame and plate sprites under the slot's object.
  struct EquipUI {
    engine::Ref<SpriteWidget> iconSpr;
    engine::Ref<SpriteWidget> rareSpr;
    engine::Ref<SpriteWidget> coolSpr;
  };

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTiaoZhan;
  engine::Ref<LabelWidget> mLabChengJiu;
  engine::Ref<LabelWidget> mLabMaoXian;
  engine::Ref<LabelWidget> mLabTanSuo;
  engine::Ref<LabelWidget> mLabShouJi;
  engine::Ref<LabelWidget> mLabLiLian;
  engine::Ref<LabelWidget> mLabCombat;
  engine::Ref<LabelWidget> mLabTeamValue;
  engine::Ref<PreviewCtrl> mPreviewCtrl;
  std::vector<engine::Ref<WatchUI>> mListPartnerUI;
  engine::Ref<engine::Transform> mTrSelectFlag;

  const std::shared_ptr<const Message::RankWatchAck>& rankWatchAck() const { return mRankWatchAck; }
  const std::vector<MsgRankWatchPartner>& partners() const { return mPartners; }
  const MsgRankWatchPartner* partnerWatch() const;
  const EquipUI* equipUI(ItemSubType slot) const;
  // The first piece of that kind the chosen partner wears, or nullptr.
  const MsgExEquip* GetEquip(ItemSubType kind) const;

  void RefreshPartner();
  void RefreshCurPartner();
  void OnClickPartner(const MsgRankWatchPartner* partner);
  void OnClickEquip(ItemSubType slot);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnOpenWindow() override { RefreshPartner(); }

 private:
  std::shared_ptr<const Message::RankWatchAck> mRankWatchAck;
  std::vector<MsgRankWatchPartner> mPartners;
  std::optional<std::size_t> mPartnerWatch;
  ModelInfo mPreModelInfo;
  std::map<ItemSubType, EquipUI> mDicEquipUI;
};

}  // namespace varnos
