#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/IGamblingGame.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// An NPC's take-away game: a pile of tokens, each side takes 1 up to a maximum per move, the one
// who empties the pile wins. The player moves first; the NPC leaves a multiple of the maximum
// plus one when it can (else a random take). The end asks to confirm (47 a win, 46 a loss) and
// then reports the result. Closing the window ends the game: its pending moves and confirmation
// report nothing.
class GamblingGameWindow : public MyWindow, public IGamblingGame {
  ENGINE_COMPONENT(GamblingGameWindow, MyWindow)

 public:
  enum class GamblingTurn { my = 0, other = 1 };
  struct DateNode {
    std::int32_t use = 0;
    std::int32_t left = 0;
    bool isme = false;
  };
  static constexpr float kAiDelay = 1.25f;
  static constexpr float kEndDelay = 1.0f;
  static constexpr float kThinkStep = 0.5f;
  static constexpr int kWinNotice = 47, kLoseNotice = 46;
  static constexpr int kCountText = 79, kHistoryText = 81, kThinkText = 82, kRulesText = 83;

  engine::Ref<engine::TextLabel> mLabNowCount;
  engine::Ref<engine::TextLabel> mLabTips;
  engine::Ref<engine::TextLabel> mLabOtherInfo;
  engine::Ref<engine::Transform> mTrOp;
  engine::Ref<engine::Transform> mTrOther;
  engine::Ref<engine::Transform> mGrid;
  engine::Ref<engine::TextLabel> mStInfo;

  void OnOpenGame(const std::string& myName, const std::string& npcName, std::int32_t sum,
                  std::int32_t perMax, std::function<void(bool)> callback) override;
  // A move button's take (1 up).
  void OnClickOp(int n);
  void OnClickClose();

  GamblingTurn turn() const { return mTurn; }
  std::int32_t sumCount() const { return mSumCount; }
  const std::vector<DateNode>& history() const { return mListDateNode; }
  bool isWin() const { return mIsWin; }
  // The move buttons shown, by take.
  std::vector<int> shownTakes() const;

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnCloseWindow() override;
  void OnUpdate() override;

 private:
  void OnGoTurn(std::int32_t n);
  void OnAi();
  void OnEndGame();
  void RefreshUI();
  void CancelTimers();

  GamblingTurn mTurn = GamblingTurn::my;
  std::int32_t mSumCount = 0;
  std::int32_t mPerMax = 1;
  std::string mMyName;
  std::string mOtherName;
  std::function<void(bool)> actionCallBack;
  bool mIsWin = false;
  std::vector<DateNode> mListDateNode;
  int mFlagCount = 0;
  float mLastTime = 0;
  std::vector<engine::Ref<engine::Transform>> mListOpTr;
  std::vector<engine::Ref<engine::TextLabel>> mListInfoLab;
  std::vector<std::int64_t> mTimers;
  // Bumped when a game starts or the window closes: a confirmation of an older game does nothing.
  std::uint32_t mGame = 0;
};

}  // namespace varnos
