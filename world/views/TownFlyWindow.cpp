/*
 * Lists the reached towns and reports the chosen one to the opener's callback. OnInitWindow
 * connects each cell's choice to OnChooseFly, OnSetWndParamList stores the callback, and
 * OnOpenWindow fills the list. The cells work with raw row pointers, while mShown holds the shared
 * ownership that keeps those rows alive.
 */
#include "world/views/TownFlyWindow.h"

#include <string>

#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"
#include "world/views/TownFlyItemUI.h"

namespace varnos {

void TownFlyWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll);
}

void TownFlyWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void TownFlyWindow::OnInitWindow() {
  mbFullScreen = true;
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  // The cells are connected once the scroll view reports them ready. They hold a Ref instead of a
  // bare this, so a choice made after the window is gone does nothing.
  scroll->OnScrollInitFinish =
      [ref = engine::Ref<TownFlyWindow>(this)](const std::vector<BetterScrollObject*>& cells) {
        for (BetterScrollObject* cell : cells) {
          auto* item = dynamic_cast<TownFlyItemUI*>(cell);
          if (!item) continue;
          item->actionChooseMap = [ref](const MapData* map) {
            if (TownFlyWindow* window = ref.get()) window->OnChooseFly(map);
          };
        }
      };
}

void TownFlyWindow::OnSetWndParamList(const ParamList& params) {
  // When no callback is passed, the one stored earlier stays in place.
  if (const Callback* callback = Param<Callback>(params, 0)) actionCallback = *callback;
}

std::vector<std::shared_ptr<const MapData>> TownFlyWindow::ReachedTowns() {
  std::vector<std::shared_ptr<const MapData>> out;
  TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = LoaderManager::Instance();
  if (!team || !loader) return out;
  // With a town number of 3 this asks for Scene3, Scene2 and Scene1 in that order; with 0 the list
  // is empty.
  for (int n = team->townNumber(); n >= 1; --n)
    if (auto row = loader->GetStringConfigData<MapData>("Scene" + std::to_string(n)))
      out.push_back(std::move(row));
  return out;
}

void TownFlyWindow::OnOpenWindow() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  mShown = ReachedTowns();
  std::vector<const MapData*> items;
  for (const auto& row : mShown) items.push_back(row.get());
  scroll->ClearData();
  scroll->AddItemList(items);
  scroll->ResetPosition();
}

void TownFlyWindow::OnChooseFly(const MapData* map) {
  // The row outlives the close, so that the callback may open another window at once.
  std::shared_ptr<const MapData> chosen;
  // Rows are matched by address, so a null pointer or a row not in mShown leaves chosen empty: the
  // window still closes, but no callback runs.
  for (const auto& row : mShown)
    if (row.get() == map) chosen = row;
  // The callback is copied before the close, so the call below does not depend on the window's own
  // member.
  Callback callback = actionCallback;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
  if (callback && chosen) callback(*chosen);
}

void TownFlyWindow::OnClickClose() {
  if (ISoundPlayer* player = ISoundPlayer::current()) player->PlaySound("click", false);
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

}  // namespace varnos
