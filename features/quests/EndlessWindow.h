#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class LabelWidget;
namespace Message {
class QueryEndlessAck;
}

// The entry of one town's endless tower (its one parameter, the town number): the player's best
// and current floor, the time left and the rank, as the server answers "cQueryEndless"; the
// entry asks for confirmation when the last run was in another town.
class EndlessWindow : public MyWindow {
  ENGINE_COMPONENT(EndlessWindow, MyWindow)

 public:
  static constexpr std::int32_t kNameText = 143;
  static constexpr std::int32_t kTipsTitle = 193;  // text 144 is the minimap's floor prefix
  static constexpr std::int32_t kTipsText = 145;
  static constexpr std::int32_t kFloorText = 146;
  static constexpr std::int32_t kNoneText = 48;
  static constexpr std::int32_t kOtherTownConfirm = 114;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabHistoryLevel;
  engine::Ref<LabelWidget> mLabNowLevel;
  engine::Ref<LabelWidget> mLabLeftTime;
  engine::Ref<LabelWidget> mLabNowRank;

  std::int32_t nowTownNumber() const { return mNowTownNumber; }
  std::int32_t lastTownNumber() const { return mLastLastTownNumber; }

  void OnQueryEndlessAck(Message::QueryEndlessAck& msg);
  void OnClickStartEndless();
  void OnClickRank();
  void OnClickTips();
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  std::optional<ParamList> OnGetWndParamList() override { return ParamList{mNowTownNumber}; }
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;

 private:
  static void SendEnter(std::int32_t town);

  std::int32_t mNowTownNumber = 0;
  std::int32_t mLastLastTownNumber = 0;
};

}  // namespace varnos
