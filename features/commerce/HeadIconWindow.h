#pragma once

#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;
class HeadIconData;
class HeadIconItemUI;

// The choice of the team's head icon: the general icons and those of partners the player owns,
// in table order, the current one marked. Choosing another asks the server for it; the window
// closes either way.
class HeadIconWindow : public MyWindow {
  ENGINE_COMPONENT(HeadIconWindow, MyWindow)

 public:
  engine::Ref<BetterScrollView> mScroll;
  engine::Ref<engine::Transform> mTrSelect;

  const std::shared_ptr<const HeadIconData>& nowHeadIcon() const { return mNowHeadIcon; }
  const std::vector<std::shared_ptr<const HeadIconData>>& rows() const { return mRows; }

  void OnClickChooseHead(const HeadIconData* row);
  void OnRefreshSelect(HeadIconItemUI* cell);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;

 private:
  std::shared_ptr<const HeadIconData> mNowHeadIcon;
  std::vector<std::shared_ptr<const HeadIconData>> mRows;
};

}  // namespace varnos
