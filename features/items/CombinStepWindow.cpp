/*
 * Holds the drawing and closing that the two step windows share: the parameter sets the recipe,
 * then the derived class calls Draw or Blank, which fill the same labels and work on the same list
 * of material cells.
 */
#include "features/items/CombinStepWindow.h"

#include <string>

#include "features/items/ItemWindowUtils.h"
#include "ui/window/UIManager.h"

namespace varnos {

void CombinStepWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
  f("mLabName", mLabName);
  f("mLabDes", mLabDes);
  f("mLabLevel", mLabLevel);
  f("mLabNextLevel", mLabNextLevel);
}

void CombinStepWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

// Clearing the recipe on a wrong or absent parameter keeps a reopened window from acting on the
// recipe of its previous opening.
void CombinStepWindow::OnSetWndParamList(const ParamList& params) {
  const auto* recipe = Param<std::shared_ptr<CombinInfo>>(params, 0);
  mCombinInfo = recipe ? *recipe : nullptr;
}

// The two values are plain numbers to this method: levels in one derived window, level caps in the
// other.
void CombinStepWindow::Draw(const std::string& des, std::int32_t now, std::int32_t next,
                            const OrderedMap<std::int32_t, std::int32_t>& costMat) {
  if (const auto& made = mCombinInfo ? mCombinInfo->itemInfo() : nullptr)
    ItemWindowUtils::SetName(mLabName.get(), made->name(), made->qualityColor());
  ItemWindowUtils::SetText(mLabDes.get(), des);
  ItemWindowUtils::SetText(mLabLevel.get(), std::to_string(now));
  ItemWindowUtils::SetText(mLabNextLevel.get(), std::to_string(next));
  MatItemUI::RefreshList(mGrid.get(), costMat, mListMatItemUI);
}

void CombinStepWindow::Blank() {
  for (LabelWidget* label : {mLabName.get(), mLabDes.get(), mLabLevel.get(), mLabNextLevel.get()})
    ItemWindowUtils::SetText(label, "");
  // The empty cost map takes the same path as a real one, so the cell list has a single place
  // where it is updated.
  MatItemUI::RefreshList(mGrid.get(), {}, mListMatItemUI);
}

void CombinStepWindow::Close() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void CombinStepWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  Close();
}

}  // namespace varnos
