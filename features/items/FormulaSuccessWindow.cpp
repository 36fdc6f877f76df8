/*
 * Shows the item made by a newly granted recipe while its root slides upwards. OnSetWndParamList
 * stores the recipe, which OnOpenWindow then reads, so the parameter has to arrive first.
 */
#include "features/items/FormulaSuccessWindow.h"

#include "data/team/ItemInfo.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/window/UIManager.h"

namespace varnos {

void FormulaSuccessWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
}

void FormulaSuccessWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void FormulaSuccessWindow::OnSetWndParamList(const ParamList& params) {
  const auto* recipe = Param<std::shared_ptr<CombinInfo>>(params, 0);
  mCombinInfo = recipe ? *recipe : nullptr;
}

void FormulaSuccessWindow::OnOpenWindow() {
  ItemWindowUtils::PlaySound("lingwupeifang");
  // The curve's callback holds its own Ref to the root instead of the window. It moves the local y
  // from 0 to 60 within a quarter of a second.
  engine::Ref<engine::Transform> root = mTrRoot;
  Curve::StartCurve(gameObject(), Ease::Type::SineIn, 0.0f, kRise, kRiseSeconds,
                    [root](float y) { Utils::SetLocalPositionY(root.get(), y); });
  // A missing recipe and a recipe without an item both give null, which clears the name.
  const ItemInfo* made = mCombinInfo ? mCombinInfo->itemInfo().get() : nullptr;
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), made);
  if (made)
    ItemWindowUtils::SetName(mLabName.get(), made->name(), made->qualityColor());
  else
    ItemWindowUtils::SetText(mLabName.get(), "");
}

void FormulaSuccessWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
