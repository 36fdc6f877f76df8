/*
 * Fills the glory-war hall from TeamManager and asks the server for newer figures. Opening draws
 * what is already stored, then sends the request; the GloryWar event, fired once an answer has
 * been applied, leads to another RefreshUI. Starting sends a join request with the hero's position
 * and closes the hall.
 */
#include "features/quests/GloryWindow.h"

#include <cstdio>
#include <string>

#include "actors/Player.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/GloryWarManager.h"
#include "net/messages/GloryWarJoinReq.h"
#include "net/messages/GloryWarReq.h"
#include "platform/base/Log.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

using U = ItemWindowUtils;

void GloryWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mLabName", mLabName);
  f("mLabRankName", mLabRankName);
  f("mLabGloryPoint", mLabGloryPoint);
  f("mLabSumCount", mLabSumCount);
  f("mLabWinCount", mLabWinCount);
  f("mLabMaxLianShen", mLabMaxLianShen);
  f("mLabNowLinShen", mLabNowLinShen);
}

void GloryWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickStart", [this] { OnClickStart(); });
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickRank", [this] { OnClickRank(); });
  m("OnClickTips", [this] { OnClickTips(); });
}

void GloryWindow::OnRegisterEvent() {
  RegisterEvent(GeneratorType::GloryWar, EventCallback(this, &GloryWindow::OnGloryWar));
}

void GloryWindow::OnOpenWindow() {
  if (const TeamManager* team = TeamManager::Instance()) {
    U::SetSprite(mSprIcon.get(), team->headIconSprite());
    // The labels read bracketed codes such as the [ff0000] used in RefreshUI, so the player's name
    // is escaped to keep brackets in it from being taken as codes. A missing name shows as empty.
    U::SetText(mLabName.get(), GameUtils::EscapeMarkup(team->name().value_or("")));
  }
  RefreshUI();
  U::Send(Message::GloryWarReq());
}

void GloryWindow::RefreshUI() {
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  U::SetText(mLabGloryPoint.get(), std::to_string(team->gloryWarPoint()));
  U::SetText(mLabRankName.get(), GloryWarManager::GetRankName(team->gloryWarPoint()));
  U::SetText(mLabSumCount.get(), U::Text(kCountText, {team->gloryWarSumCount()}));
  // The rate is printed as it stands with a percent sign added, so it must already be in percent:
  // 62.5 becomes "(62.50%)" in red, ended by [-].
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.2f", static_cast<double>(team->gloryWarWinRate()));
  U::SetText(mLabWinCount.get(),
             U::Text(kCountText, {team->gloryWarWinCount()}) + "[ff0000](" + rate + "%)[-]");
  U::SetText(mLabMaxLianShen.get(), U::Text(kCountText, {team->gloryWarMaxLianShen()}));
  U::SetText(mLabNowLinShen.get(), U::Text(kCountText, {team->gloryWarNowLianShen()}));
}

void GloryWindow::OnClickStart() {
  if (const Player* hero = Player::Instance())
    U::Send(Message::GloryWarJoinReq(hero->xPos(), hero->yPos()));
  else
    engine::Log::Warning("GloryWindow: no hero on a map, no glory war to join");
  // Runs with or without a hero; without one no request is sent, a warning is logged and the hall
  // still closes.
  OnClickClose();
}

void GloryWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
