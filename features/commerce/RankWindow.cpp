/*
 * Shows one server ranking at a time, with buttons to switch between them. mServerRankType is the
 * page on show: the window parameter or a click sets it, and RefreshRank places the buttons, sets
 * the title and passes it on to mPages, which holds the scroll view and the player's own rank
 * label. While registered, the window forwards the rank cache's updates to mPages together with
 * the current page.
 */
#include "features/commerce/RankWindow.h"

#include <any>

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/IRankCache.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
using U = ItemWindowUtils;
using UpdateHandler = engine::Action<ServerRankType>::Handler;
}  // namespace

void RankWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListSimpleBtnUI", mListSimpleBtnUI);
  f("mLabTitle", mLabTitle);
  f("mLabMyRank", mLabMyRank);
  f("mScroll", mScroll);
}

void RankWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

SimpleBtnUI* RankWindow::pageButton(ServerRankType type) const {
  auto it = mDicBtnUI.find(type);
  return it == mDicBtnUI.end() ? nullptr : it->second.get();
}

void RankWindow::OnInitWindow() {
  mPages.scroll = mScroll;
  mPages.myRank = mLabMyRank;
  engine::Ref<RankWindow> self(this);
  for (const auto& ref : mListSimpleBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The object's name selects the page, in any letter case. A button with an unknown name gets
    // no listener and no place in mDicBtnUI, so RefreshRank passes over it.
    auto type = engine::EnumParseIgnoreCase<ServerRankType>(button->gameObject()->name());
    if (!type) {
      engine::Log::Error("RankWindow: page button \"" + button->gameObject()->name() +
                         "\" names no rank type; left unwired");
      continue;
    }
    mDicBtnUI[*type] = ref;
    engine::PointerListener* listener = engine::PointerListener::Get(button->gameObject());
    listener->parameter = *type;
    listener->onClick = [self](engine::GameObject* go) {
      RankWindow* w = self.get();
      auto* l = go ? go->GetComponent<engine::PointerListener>() : nullptr;
      const ServerRankType* clicked = l ? std::any_cast<ServerRankType>(&l->parameter) : nullptr;
      if (w && clicked) w->OnClickChangePage(*clicked);
    };
  }
}

void RankWindow::OnSetWndParamList(const ParamList& params) {
  // Without a parameter the page set before stays.
  if (const auto* type = Param<ServerRankType>(params, 0)) mServerRankType = *type;
}

void RankWindow::OnRegisterEvent() {
  if (IRankCache* cache = IRankCache::current())
    cache->actionRankUpdate += UpdateHandler(this, &RankWindow::OnRankUpdate);
}

void RankWindow::OnUnRegisterEvent() {
  // Names the same object and method as OnRegisterEvent, so that the handler taken off is the one
  // added there.
  if (IRankCache* cache = IRankCache::current())
    cache->actionRankUpdate -= UpdateHandler(this, &RankWindow::OnRankUpdate);
}

void RankWindow::RefreshRank() {
  for (const auto& [type, ref] : mDicBtnUI) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    const bool current = type == mServerRankType;
    // The current button shifts to kSelectedX with its label at 0; the others go to 0 with their
    // label at kLabelX. Setting both cases on each pass moves the button left behind back into
    // line.
    Utils::SetLocalPositionX(button->transform(), current ? kSelectedX : 0);
    if (LabelWidget* label = button->nameLab.get())
      Utils::SetLocalPositionX(label->transform(), current ? 0 : kLabelX);
    button->SetSelected(current);
  }
  U::SetText(mLabTitle.get(),
             LanguageManager::Instance().GetRankName(static_cast<int>(mServerRankType)));
  mPages.Refresh(mServerRankType);
}

void RankWindow::OnClickChangePage(ServerRankType type) {
  U::PlaySound("page");
  if (type == mServerRankType) return;
  // Stored first, because RefreshRank reads the page from here.
  mServerRankType = type;
  RefreshRank();
}

// The ranking that arrived may not be the one on show, so both are passed on.
void RankWindow::OnRankUpdate(ServerRankType type) { mPages.OnRankUpdate(type, mServerRankType); }

void RankWindow::OnClickClose() {
  U::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
