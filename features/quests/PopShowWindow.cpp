/*
 * Holds the close callback from parameter 1 until the window closes, and offers derived pop-ups a
 * shared opening movement.
 */
#include "features/quests/PopShowWindow.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void PopShowWindow::OnSetWndParamList(const ParamList& params) {
  const auto* closed = Param<std::function<void()>>(params, 1);
  actionCallBack = closed ? *closed : nullptr;
}

void PopShowWindow::OnCloseWindow() {
  // Once per opening: a later close of the parked window calls nothing.
  std::function<void()> closed = std::move(actionCallBack);
  // A moved-from function has no guaranteed state, so it is emptied explicitly. Doing this before
  // the call keeps any callback set during it.
  actionCallBack = nullptr;
  if (closed) closed();
}

void PopShowWindow::PlayRise(engine::Ref<engine::Transform> root) {
  ItemWindowUtils::PlaySound("lingwupeifang");
  Curve::StartCurve(gameObject(), Ease::Type::SineIn, 0.0f, kRise, kRiseSeconds,
                    [root](float y) { Utils::SetLocalPositionY(root.get(), y); });
}

}  // namespace varnos
