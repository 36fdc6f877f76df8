/*
 * Plays the token game in alternating turns. OnOpenGame resets the state; a button click or OnAi
 * picks a take, and OnGoTurn applies it, records it, flips the turn and redraws, starting a timer
 * for the NPC's reply or for the end. OnEndGame then asks for confirmation and reports the result.
 * mTurn and mSumCount together decide whose move counts, while the timer ids and the game number
 * keep leftovers of an ended game out of the next.
 */
#include "features/guide/GamblingGameWindow.h"

#include <string>

#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
constexpr float kLineHeight = 30;
const char* const kTimeFlag[] = {".", "..", "..."};

void SetShown(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void GamblingGameWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabNowCount", mLabNowCount)("mLabTips", mLabTips)("mLabOtherInfo", mLabOtherInfo);
  f("mTrOp", mTrOp)("mTrOther", mTrOther)("mGrid", mGrid)("mStInfo", mStInfo);
}

void GamblingGameWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void GamblingGameWindow::OnInitWindow() {
  engine::Transform* op = mTrOp.get();
  if (!op) return;
  for (int i = 0; i < op->childCount(); ++i) {
    // A button's take is its position among the children plus one, so reordering the children
    // changes the moves.
    engine::Transform* button = op->GetChild(i);
    mListOpTr.emplace_back(button);
    if (auto* push = button->gameObject()->GetComponent<engine::PushButton>())
      push->clicked.Add([this, i] { OnClickOp(i + 1); });
  }
}

void GamblingGameWindow::OnOpenGame(const std::string& myName, const std::string& npcName,
                                    std::int32_t sum, std::int32_t perMax,
                                    std::function<void(bool)> callback) {
  CancelTimers();
  ++mGame;
  mListDateNode.clear();
  mMyName = myName;
  mOtherName = npcName;
  mSumCount = sum;
  // At least 1, so that OnAi divides by 2 or more and a move is always possible.
  mPerMax = perMax < 1 ? 1 : perMax;
  actionCallBack = std::move(callback);
  mIsWin = false;
  mTurn = GamblingTurn::my;
  // mStInfo is the pattern RefreshUI copies for the history lines, so it stays hidden itself.
  if (engine::TextLabel* st = mStInfo.get()) st->gameObject()->SetActive(false);
  if (engine::TextLabel* tips = mLabTips.get())
    tips->SetText(LanguageManager::Instance().GetLanguage(kRulesText, {mPerMax}));
  RefreshUI();
}

void GamblingGameWindow::OnClickOp(int n) {
  if (mTurn != GamblingTurn::my || mSumCount < 1) return;
  if (n >= 1 && n <= mPerMax) OnGoTurn(n);
}

void GamblingGameWindow::OnGoTurn(std::int32_t n) {
  const bool mine = mTurn == GamblingTurn::my;
  mSumCount -= n;
  // The end is timed for either side, the reply for the player's move alone; after an NPC move the
  // game waits for a click.
  if (mSumCount < 1) {
    mIsWin = mine;
    mTimers.push_back(TimerManager::StartTimer(kEndDelay, TimeMode::Once,
                                               [w = engine::Ref<GamblingGameWindow>(this)] {
                                                 if (GamblingGameWindow* p = w.get())
                                                   p->OnEndGame();
                                               }));
  } else if (mine) {
    mTimers.push_back(TimerManager::StartTimer(kAiDelay, TimeMode::Once,
                                               [w = engine::Ref<GamblingGameWindow>(this)] {
                                                 if (GamblingGameWindow* p = w.get()) p->OnAi();
                                               }));
  }
  // Stored after the subtraction, so left is what remains: taking 3 from 10 records use 3, left 7.
  mListDateNode.push_back({n, mSumCount, mine});
  mTurn = mine ? GamblingTurn::other : GamblingTurn::my;
  RefreshUI();
}

void GamblingGameWindow::OnAi() {
  if (mTurn != GamblingTurn::other) return;
  // Taking the remainder leaves a multiple of mPerMax + 1, which the NPC can restore after any
  // reply. With a maximum of 3 and 10 tokens it takes 10 % 4 = 2 and leaves 8; if the player then
  // takes 1, 7 % 4 = 3 leaves 4. On a remainder of 0 no take gets there, so a random one is used.
  std::int32_t n = mSumCount % (mPerMax + 1);
  if (n == 0) n = GameUtils::Random(1, mPerMax + 1);
  OnGoTurn(n);
}

void GamblingGameWindow::OnEndGame() {
  IGameNotice* notice = IGameNotice::current();
  if (!notice) return;
  const bool win = mIsWin;
  notice->ShowConfrimWindow(win ? kWinNotice : kLoseNotice,
                            [window = engine::Ref<GamblingGameWindow>(this), game = mGame, win] {
                              GamblingGameWindow* w = window.get();
                              // The confirmation may be answered after the window closed or a new
                              // game began; the number then differs and the answer is dropped.
                              if (!w || w->mGame != game) return;
                              // Moved out before closing, because OnCloseWindow clears
                              // actionCallBack and the result would be lost.
                              std::function<void(bool)> callback = std::move(w->actionCallBack);
                              w->actionCallBack = nullptr;
                              if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(w);
                              if (callback) callback(win);
                            },
                            nullptr, {win ? mMyName : mOtherName});
}

void GamblingGameWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void GamblingGameWindow::OnCloseWindow() {
  CancelTimers();
  ++mGame;
  actionCallBack = nullptr;
}

void GamblingGameWindow::CancelTimers() {
  for (std::int64_t id : mTimers) TimerManager::RemoverQuiet(id);
  mTimers.clear();
}

void GamblingGameWindow::OnUpdate() {
  if (mTurn != GamblingTurn::other || mSumCount < 1) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - mLastTime <= kThinkStep) return;
  mLastTime = now;
  // Steps the index through 0, 1, 2 and back to 0, one for each entry of kTimeFlag.
  mFlagCount = (mFlagCount + 1) % 3;
  if (engine::TextLabel* label = mLabOtherInfo.get())
    label->SetText(LanguageManager::Instance().GetLanguage(kThinkText, {mOtherName}) +
                   kTimeFlag[mFlagCount]);
}

std::vector<int> GamblingGameWindow::shownTakes() const {
  std::vector<int> takes;
  // Hiding mTrOp leaves each button's own flag as it was, so the parent is tested first.
  if (!mTrOp.get() || !mTrOp->gameObject()->activeSelf()) return takes;
  for (std::size_t i = 0; i < mListOpTr.size(); ++i)
    if (mListOpTr[i].get() && mListOpTr[i]->gameObject()->activeSelf())
      takes.push_back(static_cast<int>(i) + 1);
  return takes;
}

void GamblingGameWindow::RefreshUI() {
  LanguageManager& texts = LanguageManager::Instance();
  if (engine::TextLabel* count = mLabNowCount.get())
    count->SetText(texts.GetLanguage(kCountText, {mSumCount}));
  if (mSumCount < 1) {
    SetShown(mTrOp.get(), false);
    SetShown(mTrOther.get(), false);
  } else if (mTurn == GamblingTurn::other) {
    SetShown(mTrOp.get(), false);
    SetShown(mTrOther.get(), true);
    if (engine::TextLabel* label = mLabOtherInfo.get()) label->SetText("");
  } else {
    SetShown(mTrOp.get(), true);
    SetShown(mTrOther.get(), false);
    // A button shows when its take, i + 1, fits both the pile and the limit: with 2 tokens left
    // and a maximum of 3, takes 1 and 2 are offered.
    for (std::size_t i = 0; i < mListOpTr.size(); ++i)
      SetShown(mListOpTr[i].get(),
               static_cast<std::int32_t>(i) < mSumCount && static_cast<std::int32_t>(i) < mPerMax);
  }
  engine::TextLabel* st = mStInfo.get();
  engine::Transform* grid = mGrid.get();
  if (!st || !grid) return;
  for (std::size_t k = 0; k < mListDateNode.size(); ++k) {
    // Lines are kept and reused across games; a copy is made only when the history outgrows them.
    if (k >= mListInfoLab.size()) {
      auto* copy = engine::GameObject::Instantiate(st, grid);
      mListInfoLab.emplace_back(copy);
    }
    engine::TextLabel* line = mListInfoLab[k].get();
    if (!line) continue;
    const DateNode& node = mListDateNode[k];
    line->gameObject()->SetActive(true);
    line->SetText(
        texts.GetLanguage(kHistoryText, {node.isme ? mMyName : mOtherName, node.use, node.left}));
    line->transform()->SetLocalPosition({0, -kLineHeight * static_cast<float>(k), 0});
  }
  // Hides lines left over from a longer earlier game.
  for (std::size_t k = mListDateNode.size(); k < mListInfoLab.size(); ++k)
    if (engine::TextLabel* line = mListInfoLab[k].get()) line->gameObject()->SetActive(false);
}

}  // namespace varnos
