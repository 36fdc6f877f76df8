/*
 * Runs the waiting screen of a match search in two phases that share one clock, mTime, with mHasOk
 * telling them apart. Opening starts the search phase, in which the clock counts up and the
 * opponent's side is blank. The GloryWarStart event fills in the opponent and switches to a
 * countdown. The per-frame update only moves and prints the clock, so reaching zero triggers
 * nothing here.
 */
#include "features/quests/GloryWaitWindow.h"

#include <algorithm>
#include <cstdint>

#include "core/Utils.h"
#include "data/tables/CommerceRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/GloryWarManager.h"
#include "net/messages/GloryWarMatchCancelReq.h"
#include "net/messages/GloryWarStartAck.h"
#include "platform/objects/Time.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

using U = ItemWindowUtils;

void GloryWaitWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSprNyIcon", mSprNyIcon);
  f("mLabMyName", mLabMyName);
  f("mLabMyRank", mLabMyRank);
  f("mLabMyPoint", mLabMyPoint);
  f("mSprOtherIcon", mSprOtherIcon);
  f("mLabOtherName", mLabOtherName);
  f("mLabOtherRank", mLabOtherRank);
  f("mLabOtherPoint", mLabOtherPoint);
  f("mTrWenHao", mTrWenHao);
  f("mTrCancel", mTrCancel);
  f("mLabCD", mLabCD);
}

void GloryWaitWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickCancel", [this] { OnClickCancel(); });
}

void GloryWaitWindow::OnRegisterEvent() {
  RegisterEvent(GeneratorType::GloryWarStart,
                EventCallback(this, &GloryWaitWindow::OnGloryWarStart));
}

// Resets the phase, the clock and the opponent's side together, so that an earlier match leaves
// nothing behind when the window is opened again.
void GloryWaitWindow::OnOpenWindow() {
  mHasOk = false;
  mTime = 0;
  U::Show(mSprOtherIcon.get(), false);
  U::Show(mTrWenHao.get(), true);
  U::Show(mTrCancel.get(), true);
  U::SetText(mLabOtherName.get(), "");
  U::SetText(mLabOtherRank.get(), "");
  U::SetText(mLabOtherPoint.get(), "");
  if (const TeamManager* team = TeamManager::Instance()) {
    U::SetText(mLabMyName.get(), GameUtils::EscapeMarkup(team->name().value_or("")));
    U::SetText(mLabMyPoint.get(), std::to_string(team->gloryWarPoint()));
    U::SetText(mLabMyRank.get(), GloryWarManager::GetRankName(team->gloryWarPoint()));
    U::SetSprite(mSprNyIcon.get(), team->headIconSprite());
  }
  U::SetText(mLabCD.get(), Utils::GetNormalCDString(0));
}

void GloryWaitWindow::OnGloryWarStart(const EventArgs* e) {
  // An event with another argument type makes the cast yield null, and the search phase then
  // simply goes on.
  const auto* args = dynamic_cast<const EventArgs1<const Message::GloryWarStartAck*>*>(e);
  const Message::GloryWarStartAck* start = args ? args->param1 : nullptr;
  if (!start) return;
  mHasOk = true;
  mTime = kStartCountdown;
  U::Show(mSprOtherIcon.get(), true);
  U::Show(mTrWenHao.get(), false);
  // Hidden along with the phase change, so this button cannot send a cancel request once an
  // opponent is found.
  U::Show(mTrCancel.get(), false);
  // Without a row for the icon id the sprite stays as it was, while name, points and rank are
  // still filled in.
  if (auto head = ConfigRow<HeadIconData>(start->headicon))
    U::SetSprite(mSprOtherIcon.get(), head->icon);
  U::SetText(mLabOtherName.get(), GameUtils::EscapeMarkup(start->name));
  U::SetText(mLabOtherPoint.get(), std::to_string(start->point));
  U::SetText(mLabOtherRank.get(), GloryWarManager::GetRankName(start->point));
}

void GloryWaitWindow::OnUpdate() {
  const float step = engine::Time::deltaTime();
  // The countdown is held at 0: with 0.01 seconds left and a step of 0.02 the result is 0, not
  // -0.01. The search clock has no upper limit.
  mTime = mHasOk ? std::max(0.0f, mTime - step) : mTime + step;
  // The cast drops the fraction, so 4.9 seconds are shown as 4 in both phases.
  U::SetText(mLabCD.get(), Utils::GetNormalCDString(static_cast<std::int64_t>(mTime)));
}

// Sends the request only; the window stays open and its clock keeps running.
void GloryWaitWindow::OnClickCancel() { U::Send(Message::GloryWarMatchCancelReq()); }

}  // namespace varnos
