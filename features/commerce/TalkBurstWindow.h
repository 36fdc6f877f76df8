#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

class ActorInfo;
class NPC;
class SpriteWidget;

// One side of the duel over its UI root: icon, quality frame, name, composure ("xintai") and
// skill ("jiaqiao") and the damage label of a hit.
class TalkBurstUser {
 public:
  explicit TalkBurstUser(engine::Transform* root);

  void SetInfo(const ActorInfo& actor);
  std::int32_t atk() const { return mAtk; }
  void set_atk(std::int32_t value);
  std::int32_t hp() const { return mHp; }
  // Never below 0.
  void set_hp(std::int32_t value);
  // The hit: "-damage" rises and fades for a second, then callback(hp below 1).
  void ShowEffect(std::int32_t damage, std::function<void(bool)> callback);
  engine::TextLabel* damageLabel() const { return mLabSubHp.get(); }

 private:
  engine::Ref<engine::Transform> mRoot;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<engine::TextLabel> mLabName;
  engine::Ref<engine::TextLabel> mLabHp;
  engine::Ref<engine::TextLabel> mLabAtk;
  engine::Ref<engine::TextLabel> mLabSubHp;
  std::int32_t mAtk = -1;
  std::int32_t mHp = -1;
};

// One option button of the duel: its row, the caption of the row's text, and the tap that
// raises actionChoose with the row.
class TalkBurstItemUI {
 public:
  explicit TalkBurstItemUI(engine::Transform* button);
  ~TalkBurstItemUI();
  TalkBurstItemUI(const TalkBurstItemUI&) = delete;
  TalkBurstItemUI& operator=(const TalkBurstItemUI&) = delete;

  // Keeps the row (none: the button offers nothing) and sets the caption to its text.
  void SetTalkBurstData(std::shared_ptr<const TalkBurstData> data);
  void OnClickTalk();

  engine::Transform* button() const { return mButton.get(); }
  const TalkBurstData* data() const { return mTalkBurstData.get(); }
  std::function<void(const TalkBurstData&)> actionChoose;

 private:
  engine::Ref<engine::Transform> mButton;
  engine::Ref<engine::TextLabel> mLabName;
  std::shared_ptr<const TalkBurstData> mTalkBurstData;
  engine::DelegateToken mTap{};
};

// A war of words with an NPC: the player picks one of the offered lines, the NPC answers with a
// line chosen by the server's random numbers, each line lowers the other side's composure by a
// share of the speaker's skill; whoever's composure runs out loses. The result is reported and
// the NPC leaves (beaten) or turns hostile. Closing during the duel reports nothing.
class TalkBurstWindow : public MyWindow {
  ENGINE_COMPONENT(TalkBurstWindow, MyWindow)

 public:
  enum class Camp { partner = 0, enemy = 1 };
  static constexpr float kChatLimit = 320;
  static constexpr float kChatBottom = -330;
  static constexpr int kWinText = 59, kLoseText = 60;

  engine::Ref<engine::Transform> mTrMy;
  engine::Ref<engine::Transform> mTrOther;
  engine::Ref<engine::Transform> mGoStOp;
  engine::Ref<engine::Transform> mGridOp;
  engine::Ref<engine::TextLabel> mLabChatMy;
  engine::Ref<engine::TextLabel> mLabChatOther;
  engine::Ref<engine::Transform> mTrChatRoot;
  engine::Ref<engine::Transform> mTrResult;
  engine::Ref<engine::TextLabel> mLabResult;

  // The damage percentage of a line's damage text against an NPC talk type; 0 when absent.
  static std::int32_t DamagePercent(const std::string& damge, std::int32_t talkType);
  // The NPC's answer of a random number among `lines` answers: the non-negative remainder;
  // nullopt without answers.
  static std::optional<std::size_t> AnswerIndex(std::int32_t random, std::size_t lines);

  void OnClickChoose(const TalkBurstData& data);
  void OnClickClose();

  Camp targetCamp() const { return mTargetCamp; }
  bool waiting() const { return mbStart; }
  const TalkBurstUser* my() const { return mMy.get(); }
  const TalkBurstUser* other() const { return mOther.get(); }
  // The chat labels shown, oldest first.
  std::vector<engine::TextLabel*> chatLines() const;
  // The option buttons shown with their rows.
  std::vector<std::int32_t> shownOptions() const;
  // Taps option button i.
  void ChooseOption(std::size_t i);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;

 private:
  TalkBurstItemUI* OptionAt(std::size_t i);
  void StartTurn();
  void EndTurn(const std::string& line, std::int32_t damage);
  void OnResult(bool win);
  void ShowOptions(bool on);

  std::unique_ptr<TalkBurstUser> mMy;
  std::unique_ptr<TalkBurstUser> mOther;
  engine::Ref<NPC> mNpc;
  std::vector<std::int32_t> mListOp;
  std::vector<std::int32_t> mListRandom;
  Camp mTargetCamp = Camp::partner;
  bool mbStart = false;
  std::shared_ptr<const TalkBurstData> mNowTalkBurstData;
  std::size_t mRound = 0;
  std::vector<std::unique_ptr<TalkBurstItemUI>> mListTalkBurstItemUI;
  std::vector<engine::Ref<engine::TextLabel>> mListChat;
  std::size_t mChatCount = 0;
  float mChatHeight = 0;
  // Bumped at every opening: a hit of an earlier duel ends silently.
  std::uint32_t mDuel = 0;
};

}  // namespace varnos
