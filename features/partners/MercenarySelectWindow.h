#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class WidgetGrid;
}  // namespace engine

namespace varnos {

class FormationPartnerUI;
class PartnerInfo;

// Picks a partner who stands in no contract for one slot of a mercenary contract. Parameters:
// (the slot, the contract row id). The choice is the client's until the contract starts.
class MercenarySelectWindow : public MyWindow {
  ENGINE_COMPONENT(MercenarySelectWindow, MyWindow)

 public:
  engine::Ref<engine::Transform> mScrollPartner;
  engine::Ref<engine::WidgetGrid> mGirdPartner;

  std::int32_t btnIdx() const { return mBtnIdx; }
  std::int32_t config() const { return mConfig; }
  const std::vector<engine::Ref<FormationPartnerUI>>& cells() const { return mListPartnerUI; }

  void RefreshUI();
  void OnClickPartner(const std::shared_ptr<PartnerInfo>& partner);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override { RefreshUI(); }

 private:
  std::int32_t mBtnIdx = 0;
  std::int32_t mConfig = 0;
  std::vector<engine::Ref<FormationPartnerUI>> mListPartnerUI;
};

}  // namespace varnos
