#pragma once

#include <functional>

#include "net/messages/MsgRankWatchPartner.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One partner cell of the rank watch: the watched partner's level and model icon, or an empty
// cell. A tap reports its partner.
class WatchUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(WatchUI, engine::Component)

 public:
  std::function<void(const MsgRankWatchPartner*)> actionChoosePartner;

  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;

  const MsgRankWatchPartner* nowPartnerInfo() const { return mPartner; }
  // The partner stays the caller's; nullptr empties the cell.
  void SetPartner(const MsgRankWatchPartner* partner);
  // The window moves its own marker.
  void SetSelect(bool /*selected*/) {}
  void OnClickPartner();

  void OnClick() override { OnClickPartner(); }
  void Reflect(engine::Fields& f) override;

 private:
  const MsgRankWatchPartner* mPartner = nullptr;
};

}  // namespace varnos
