/*
 * Runs the sliding puzzle through four states: ready, play, show while a solution plays itself,
 * and win. OpenGame resets it, OnClickStart shuffles into play, and both taps and the played
 * solution move tiles through GoTurn. OnRefreshUI must follow each change of board or state, since
 * it recomputes the blank and the movable cells that GoTurn relies on and detects the win.
 * OnNineHelp fills the solution stack that OnUpdate then empties.
 */
#include "features/guide/NineWindow.h"

#include <algorithm>
#include <string>

#include "core/base/Debuger.h"
#include "data/tables/GameParamData.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "net/messages/NineHelpReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
void Click() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
}
void SetShown(const engine::Ref<engine::Transform>& t, bool on) {
  if (engine::Transform* tr = t.get()) tr->gameObject()->SetActive(on);
}
}  // namespace

void NineWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabRound", mLabRound)("mTrStart", mTrStart)("mTrHelp", mTrHelp);
  f("mTrGiveUp", mTrGiveUp)("mTrAoto", mTrAoto);
}

void NineWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickStart", [this] { OnClickStart(); });
  m("OnClickHelp", [this] { OnClickHelp(); });
  m("OnClickGiveUp", [this] { OnClickGiveUp(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void NineWindow::OnInitWindow() {
  for (int i = 0; i < NinePuzzle::numCount; ++i) {
    engine::Transform* cell = transform()->Find("gird/" + std::to_string(i));
    // A missing cell is logged and skipped; its label reference stays empty, which OnRefreshUI
    // allows for.
    if (!cell) {
      Debuger::LogError("NineWindow: the template has no cell gird/" + std::to_string(i));
      continue;
    }
    mListLab[static_cast<std::size_t>(i)] = engine::Ref<engine::TextLabel>(
        cell->gameObject()->GetComponentInChildren<engine::TextLabel>());
    if (auto* button = cell->gameObject()->GetComponent<engine::PushButton>())
      button->clicked.Add([this, i] { OnClickMove(i); });
  }
}

void NineWindow::OnRegisterEvent() {
  RegisterEvent(GeneratorType::NineHelp, EventCallback(this, &NineWindow::OnNineHelpEvent));
}

void NineWindow::OnCloseWindow() {
  // The solver keeps a slot for each of the 362880 arrangements, so its memory is released with
  // the window. Emptying mStHelp stops OnUpdate from playing on.
  mSolver.Clear();
  mStHelp.clear();
}

void NineWindow::OpenGame(std::function<void(bool)> callback) {
  actionCallBack = std::move(callback);
  mArr = NinePuzzle::Solved();
  mStateType = StateType::ready;
  mRound = 0;
  mStHelp.clear();
  OnRefreshUI();
}

void NineWindow::SetBoard(const NinePuzzle::Board& board) {
  mArr = board;
  OnRefreshUI();
}

void NineWindow::OnClickStart() {
  Click();
  mArr = NinePuzzle::Solved();
  // The blank starts at index 8, where Solved() has its 9. Shuffling by legal moves alone keeps
  // the board solvable, which a random arrangement would be only half the time.
  int blank = 8;
  std::array<int, 4> moves{};
  for (int i = 0; i < kShuffleMoves; ++i) {
    // Only the first count entries belong to this blank; the rest may be left from an earlier
    // turn.
    const int count = NinePuzzle::LegalMoves(blank, moves);
    const int cell = moves[static_cast<std::size_t>(GameUtils::Random(0, count))];
    std::swap(mArr[static_cast<std::size_t>(blank)], mArr[static_cast<std::size_t>(cell)]);
    blank = cell;
  }
  mStateType = StateType::play;
  OnRefreshUI();
}

void NineWindow::OnClickMove(int index) {
  Click();
  // Taps are ignored in show, because the moves waiting in mStHelp fit only the board they were
  // computed for.
  if (mStateType == StateType::play) GoTurn(index);
}

void NineWindow::GoTurn(int index) {
  // With the blank at 4 only cells 1, 7, 3 and 5 pass. The list is empty in ready and win, so
  // nothing moves then.
  if (std::find(mListIndex.begin(), mListIndex.end(), index) == mListIndex.end()) return;
  std::swap(mArr[static_cast<std::size_t>(mNineIndex)], mArr[static_cast<std::size_t>(index)]);
  mNineIndex = index;
  ++mRound;
  OnRefreshUI();
}

void NineWindow::OnClickHelp() {
  Click();
  IGameNotice* notice = IGameNotice::current();
  if (!notice) return;
  const std::int32_t cost = GameParamData::Instance ? GameParamData::Instance->nineCostMoney : 0;
  notice->ShowConfrimWindow(kHelpNotice,
                            [cost] {
                              // Money is tested on confirmation, as it may have changed while the
                              // question was open.
                              TeamManager* team = TeamManager::Instance();
                              if (!team || team->money() < cost) {
                                if (IGameNotice* n = IGameNotice::current())
                                  n->ShowNotcie(kNoMoneyNotice, {});
                                return;
                              }
                              NetworkManager::Instance().SendMsgToServer(Message::NineHelpReq());
                            },
                            nullptr, {std::to_string(cost)});
}

void NineWindow::OnNineHelp() {
  // The answer arrives later than the request, so it is dropped if play has ended meanwhile.
  if (mStateType != StateType::play) return;
  if (!mSolver.BFS(mArr)) {
    Debuger::LogError("NineWindow: the board cannot be solved");
    return;
  }
  mStHelp = mSolver.SolutionStack();
  // The first move plays on the next update.
  mLastTime = engine::Time::realtimeSinceStartup() - kHelpStep;
  mStateType = StateType::show;
  OnRefreshUI();
}

void NineWindow::OnUpdate() {
  if (mStHelp.empty()) return;
  const float now = engine::Time::realtimeSinceStartup();
  // At most one move is played per update, with at least kHelpStep of real time between moves.
  if (now - mLastTime < kHelpStep) return;
  const int cell = mStHelp.back();
  // Popped before GoTurn, because the winning move makes OnRefreshUI clear mStHelp and a later pop
  // would hit an empty vector.
  mStHelp.pop_back();
  GoTurn(cell);
  mLastTime = now;
}

void NineWindow::OnClickGiveUp() {
  Click();
  Finish(false);
}

void NineWindow::OnClickClose() {
  Click();
  // Dropping the callback means this way of closing reports neither a win nor a loss.
  actionCallBack = nullptr;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void NineWindow::Finish(bool win) {
  // Moved out first and called last, so it runs once, after the close, and may itself call
  // OpenGame with a new callback.
  std::function<void(bool)> callback = std::move(actionCallBack);
  actionCallBack = nullptr;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
  if (callback) callback(win);
}

void NineWindow::OnRefreshUI() {
  mListIndex.clear();
  for (int i = 0; i < NinePuzzle::numCount; ++i) {
    const std::int32_t tile = mArr[static_cast<std::size_t>(i)];
    if (tile == NinePuzzle::kBlank) mNineIndex = i;
    // Tile 3 becomes the text "a3"; the blank gets an empty label.
    if (engine::TextLabel* label = mListLab[static_cast<std::size_t>(i)].get())
      label->SetText(tile == NinePuzzle::kBlank ? std::string() : "a" + std::to_string(tile));
  }
  if (engine::TextLabel* label = mLabRound.get()) {
    label->gameObject()->SetActive(mStateType != StateType::ready);
    label->SetText(std::to_string(mRound));
  }
  if (mStateType == StateType::win) {
    if (IGameNotice* notice = IGameNotice::current())
      notice->ShowConfrimWindow(kWinNotice,
                                [window = engine::Ref<NineWindow>(this)] {
                                  if (NineWindow* w = window.get()) w->Finish(true);
                                },
                                nullptr, {std::to_string(mRound)});
  } else if (mStateType == StateType::play || mStateType == StateType::show) {
    if (NinePuzzle::IsSolved(mArr)) {
      mStHelp.clear();
      // Set before the nested call, which therefore takes the win branch and cannot recurse again.
      // The return keeps the outer call from repeating the button updates.
      mStateType = StateType::win;
      OnRefreshUI();
      return;
    }
    std::array<int, 4> moves{};
    // Needs the mNineIndex found by the loop above. A blank at 0 gives the cells 3 and 1.
    const int count = NinePuzzle::LegalMoves(mNineIndex, moves);
    mListIndex.assign(moves.begin(), moves.begin() + count);
  }
  SetShown(mTrGiveUp, mStateType == StateType::play);
  SetShown(mTrHelp, mStateType == StateType::play);
  SetShown(mTrStart, mStateType == StateType::ready);
  SetShown(mTrAoto, mStateType == StateType::show);
}

}  // namespace varnos
