#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/events/SGFireEventSet.h"
#include "features/guide/NinePuzzle.h"
#include "platform/base/Ref.h"
#include "ui/window/INineGame.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// An NPC's 3 x 3 sliding puzzle: the start shuffles the solved board with random legal moves,
// the player slides tiles into the blank, and a paid help ("cNineHelp", answered "sNineHelp")
// lets a breadth-first search play the shortest solution one move per half second. A solved
// board asks to confirm and reports the win; giving up reports a loss; closing reports nothing.
class NineWindow : public MyWindow, public INineGame {
  ENGINE_COMPONENT(NineWindow, MyWindow)

 public:
  enum class StateType { ready = 0, play = 1, show = 2, win = 3 };
  static constexpr int kShuffleMoves = 51;
  static constexpr float kHelpStep = 0.5f;
  static constexpr int kWinNotice = 48, kHelpNotice = 49, kNoMoneyNotice = 4;

  engine::Ref<engine::TextLabel> mLabRound;
  engine::Ref<engine::Transform> mTrStart;
  engine::Ref<engine::Transform> mTrHelp;
  engine::Ref<engine::Transform> mTrGiveUp;
  engine::Ref<engine::Transform> mTrAoto;

  void OpenGame(std::function<void(bool)> callback) override;
  void OnClickStart();
  void OnClickMove(int index);
  void OnClickHelp();
  void OnClickGiveUp();
  void OnClickClose();
  void GoTurn(int index);
  void OnNineHelp();

  StateType state() const { return mStateType; }
  const NinePuzzle::Board& board() const { return mArr; }
  int round() const { return mRound; }
  const std::vector<int>& movable() const { return mListIndex; }
  const std::vector<int>& helpMoves() const { return mStHelp; }
  // A board to play from (tests and the solver's benchmark start from a known one).
  void SetBoard(const NinePuzzle::Board& board);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnRegisterEvent() override;
  void OnCloseWindow() override;
  void OnUpdate() override;

 private:
  void OnNineHelpEvent(const EventArgs*) { OnNineHelp(); }
  void OnRefreshUI();
  void Finish(bool win);

  StateType mStateType = StateType::ready;
  NinePuzzle::Board mArr = NinePuzzle::Solved();
  int mRound = 0;
  std::function<void(bool)> actionCallBack;
  int mNineIndex = 8;
  std::vector<int> mListIndex;
  NinePuzzle mSolver;
  std::vector<int> mStHelp;
  float mLastTime = 0;
  std::array<engine::Ref<engine::TextLabel>, 9> mListLab;
};

}  // namespace varnos
