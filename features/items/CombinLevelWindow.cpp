/*
 * Draws the step from the recipe's current level to the next and redraws it after each level
 * success, reading the level and its cost row afresh from the shared recipe so that text, numbers
 * and materials move together.
 */
#include "features/items/CombinLevelWindow.h"

#include "features/items/ItemWindowUtils.h"
#include "net/messages/CombinLevelReq.h"

namespace varnos {

void CombinLevelWindow::ReflectMethods(engine::Methods& m) {
  CombinStepWindow::ReflectMethods(m);
  m("OnClickLevel", [this] { OnClickLevel(); });
}

void CombinLevelWindow::OnRegisterEvent() {
  RegisterEvent(GeneratorType::CombinLevelSuccess,
                EventCallback(this, &CombinLevelWindow::OnLevelSuccess));
}

void CombinLevelWindow::Refresh() {
  // The row is looked up by the level being left: at level 3 the window shows 3 and 4, with the
  // costs of row 3.
  auto row = mCombinInfo ? mCombinInfo->GetCombinLevelData(mCombinInfo->level) : nullptr;
  if (!row) {
    Blank();
    return;
  }
  CombinInfo& recipe = *mCombinInfo;
  // At the stage's top level it closes, but still shows where it got to.
  if (!recipe.CanLevel()) Close();
  const auto& made = recipe.itemInfo();
  Draw(made ? recipe.GetDes(made->bagItemData(), recipe.level + 1) : std::string(), recipe.level,
       recipe.level + 1, row->costMat);
}

void CombinLevelWindow::OnClickLevel() {
  ItemWindowUtils::PlaySound("click");
  auto row = mCombinInfo ? mCombinInfo->GetCombinLevelData(mCombinInfo->level) : nullptr;
  if (!row || !MatItemUI::HasMats(row->costMat)) return;
  ItemWindowUtils::Send(Message::CombinLevelReq(mCombinInfo->configID()));
}

}  // namespace varnos
