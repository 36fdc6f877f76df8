/*
 * Asks the server for the player's state in one town's tower and fills the labels when the answer
 * arrives. The answer also brings the town of the last run, which decides whether the start button
 * enters at once or asks first. The handler is attached and detached through the window's event
 * hooks, so answers reach it only in between.
 */
#include "features/quests/EndlessWindow.h"

#include <string>

#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/EndlessEnterReq.h"
#include "net/messages/QueryEndlessAck.h"
#include "net/messages/QueryEndlessReq.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"
#include "world/manager/MapMessages.h"

namespace varnos {

namespace {
using U = ItemWindowUtils;
using QueryHandler = engine::Action<Message::QueryEndlessAck&>::Handler;

// Names the map the team is on now, not one looked up from mNowTownNumber; without a team the name
// is empty.
std::string MapName() {
  const TeamManager* team = TeamManager::Instance();
  return team ? team->nowMapName() : std::string();
}
}  // namespace

void EndlessWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mLabHistoryLevel", mLabHistoryLevel);
  f("mLabNowLevel", mLabNowLevel);
  f("mLabLeftTime", mLabLeftTime);
  f("mLabNowRank", mLabNowRank);
}

void EndlessWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickStartEndless", [this] { OnClickStartEndless(); });
  m("OnClickRank", [this] { OnClickRank(); });
  m("OnClickTips", [this] { OnClickTips(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

// A missing parameter resets the town to 0, so a number from an earlier opening is not kept.
void EndlessWindow::OnSetWndParamList(const ParamList& params) {
  const auto* town = Param<std::int32_t>(params, 0);
  mNowTownNumber = town ? *town : 0;
}

void EndlessWindow::OnRegisterEvent() {
  MapMessages::Instance().actionQueryEndlessAck +=
      QueryHandler(this, &EndlessWindow::OnQueryEndlessAck);
}

void EndlessWindow::OnUnRegisterEvent() {
  MapMessages::Instance().actionQueryEndlessAck -=
      QueryHandler(this, &EndlessWindow::OnQueryEndlessAck);
}

void EndlessWindow::OnOpenWindow() {
  Message::QueryEndlessReq query;
  query.townNumber = mNowTownNumber;
  U::Send(query);
  U::SetText(mLabName.get(), U::Text(kNameText, {MapName()}));
}

void EndlessWindow::OnQueryEndlessAck(Message::QueryEndlessAck& msg) {
  // Floors count from 1: a value of 12 is put into the floor text, while 0 or less shows the
  // "none" text. The rank below uses the same limit but is printed as a bare number.
  auto floor = [](std::int32_t value) {
    return value >= 1 ? U::Text(kFloorText, {value}) : U::Text(kNoneText);
  };
  U::SetText(mLabHistoryLevel.get(), floor(msg.historyFloor));
  U::SetText(mLabNowLevel.get(), floor(msg.nowFloor));
  U::SetText(mLabLeftTime.get(), GameUtils::GetLongTime(msg.leftTime));
  U::SetText(mLabNowRank.get(),
             msg.nowRank >= 1 ? std::to_string(msg.nowRank) : U::Text(kNoneText));
  // Kept for OnClickStartEndless, which compares it with the town of this window.
  mLastLastTownNumber = msg.lastTownNumber;
}

void EndlessWindow::SendEnter(std::int32_t town) {
  Message::EndlessEnterReq enter;
  enter.townNumber = town;
  U::Send(enter);
}

void EndlessWindow::OnClickStartEndless() {
  U::PlaySound("click");
  // In town 3, a last town of 3 or 0 enters directly, and a last town of 5 asks first. 0 is also
  // the value held before an answer has come.
  if (mLastLastTownNumber == mNowTownNumber || mLastLastTownNumber == 0) {
    SendEnter(mNowTownNumber);
    return;
  }
  // The confirm callback takes a copy of the number and calls a static method, so it does not
  // depend on this window still existing when the player confirms.
  const std::int32_t town = mNowTownNumber;
  if (IGameNotice* notice = IGameNotice::current())
    notice->ShowConfrimWindow(kOtherTownConfirm, [town] { SendEnter(town); }, nullptr, {MapName()});
}

void EndlessWindow::OnClickRank() {
  U::PlaySound("click");
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName("EndlessRankWindow", std::nullopt, false);
}

void EndlessWindow::OnClickTips() {
  U::PlaySound("click");
  U::OpenTips(kTipsTitle, kTipsText);
}

void EndlessWindow::OnClickClose() {
  U::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
