/*
 * Shows the result of a finished run by combining the rank passed as a parameter with the last
 * town and current floor held in the team state. The parameter has to be stored before the window
 * opens, since opening writes it into the text. Town and floor together select the reward row, and
 * the grid is visible only when such a row is found.
 */
#include "features/quests/EndlessResultWindow.h"

#include <cstdint>
#include <string>

#include "data/tables/MapRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/EndlessBackReq.h"
#include "platform/base/Log.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"

namespace varnos {

using U = ItemWindowUtils;

void EndlessResultWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mLabInfo", mLabInfo);
  f("mGrid", mGrid);
}

void EndlessResultWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void EndlessResultWindow::OnSetWndParamList(const ParamList& params) {
  const auto* rank = Param<std::int32_t>(params, 0);
  mRank = rank ? *rank : 0;
}

void EndlessResultWindow::OnOpenWindow() {
  const TeamManager* team = TeamManager::Instance();
  auto town = team && team->lastTownScene ? ConfigRowByKey<MapData>(*team->lastTownScene) : nullptr;
  if (!team || !town) return;
  const std::int32_t floor = team->nowEndlessFloor();
  U::SetText(mLabInfo.get(), U::Text(kInfoText, {GameUtils::GetSceneName(*town), floor, mRank}));
  engine::WidgetGrid* grid = mGrid.get();
  // Town 3 on floor 25 gives 3 * 1000 + 25 = 3025. The sum is made in 64 bits so that a large town
  // number cannot overflow before the range check below.
  const std::int64_t id = std::int64_t{town->Number} * 1000 + floor;
  const bool inRange = id >= INT32_MIN && id <= INT32_MAX;
  auto row =
      floor == 0 || !inRange ? nullptr : ConfigRow<EndlessData>(static_cast<std::int32_t>(id));
  // Floor 0 is a normal case without a reward and is not logged; a missing row for another floor
  // is.
  if (floor != 0 && !row)
    engine::Log::Error("EndlessResultWindow: no endless row " + std::to_string(id) +
                       "; no reward shown");
  U::Show(grid, row != nullptr);
  if (row) GameUtils::RefreshFinalItemUI(grid, row->rewardID, mListFinalItemUI, 1.0f);
}

void EndlessResultWindow::OnClickClose() {
  U::PlaySound("click");
  U::Send(Message::EndlessBackReq());
}

}  // namespace varnos
