/*
 * Runs a turn-based duel of words between the player's current partner and an NPC.
 * OnSetWndParamList takes the NPC, the offered lines and the random numbers, and OnOpenWindow
 * fills both sides and starts the first turn. StartTurn either waits for a tap, which arrives
 * through OnClickChoose, or answers for the NPC at once; both ways lead to EndTurn, which applies
 * the damage and writes the chat line. The timer in ShowEffect then leads to the next StartTurn or
 * to OnResult. mTargetCamp holds the side whose turn it is, and mDuel ties a delayed callback to
 * the duel that began it.
 */
#include "features/commerce/TalkBurstWindow.h"

#include <algorithm>

#include "actors/NPC.h"
#include "actors/NpcInfo.h"
#include "core/base/Debuger.h"
#include "core/curves/Curve.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "net/messages/TalkBurstReslutReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextLabel.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
// Gives an empty Ref when the root, the path or the component is missing, which is why users of
// these fields test them before use.
template <class T>
engine::Ref<T> Child(engine::Transform* root, const char* path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return engine::Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
void SetShown(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
// Keeps empty pieces: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// Clamping the failed search to the text's size makes the last piece end there and moves start
// past the size, which ends the loop.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}
}  // namespace

// ---- one side --------------------------------------------------------------------------------

TalkBurstUser::TalkBurstUser(engine::Transform* root)
    : mRoot(root),
      mSprIcon(Child<SpriteWidget>(root, "icon")),
      mSprRare(Child<SpriteWidget>(root, "rare")),
      mLabName(Child<engine::TextLabel>(root, "name")),
      mLabHp(Child<engine::TextLabel>(root, "xintai/value")),
      mLabAtk(Child<engine::TextLabel>(root, "jiaqiao/value")),
      mLabSubHp(Child<engine::TextLabel>(root, "subhp")) {}

// The damage label is hidden here because ShowEffect leaves it active, merely faded out, after a
// hit.
void TalkBurstUser::SetInfo(const ActorInfo& actor) {
  if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(actor.icon());
  if (SpriteWidget* rare = mSprRare.get()) rare->SetSpriteName(actor.qualityIcon());
  if (engine::TextLabel* name = mLabName.get()) name->SetText(actor.name());
  set_atk(actor.GetProperty(PropertyType::JiQiao));
  set_hp(actor.GetProperty(PropertyType::XinTai));
  if (engine::TextLabel* sub = mLabSubHp.get()) sub->gameObject()->SetActive(false);
}

// The field starts at -1, so a first value of 0 still counts as a change and reaches the label.
void TalkBurstUser::set_atk(std::int32_t value) {
  if (value == mAtk) return;
  mAtk = value;
  if (engine::TextLabel* label = mLabAtk.get()) label->SetText(std::to_string(mAtk));
}

// Callers may pass a negative result: with 30 left and a hit of 45, EndTurn passes -15, and 0 is
// stored and shown.
void TalkBurstUser::set_hp(std::int32_t value) {
  if (value == mHp) return;
  mHp = std::max(0, value);
  if (engine::TextLabel* label = mLabHp.get()) label->SetText(std::to_string(mHp));
}

// Call set_hp first, since the outcome is read from mHp here and not when the timer fires. The
// timer runs even without a damage label, so a missing label cannot stall the duel. The curves
// hold a Ref to the label instead of this object, and so do nothing once the label is gone.
void TalkBurstUser::ShowEffect(std::int32_t damage, std::function<void(bool)> callback) {
  if (engine::TextLabel* sub = mLabSubHp.get()) {
    sub->gameObject()->SetActive(true);
    sub->SetText("-" + std::to_string(damage));
    Curve::StartCurve("Curver3", engine::Vector3(45, -80, 0), engine::Vector3(45, 45, 0), 1.0f,
                      [label = mLabSubHp](engine::Vector3 v) {
                        if (engine::TextLabel* l = label.get()) l->transform()->SetLocalPosition(v);
                      });
    Curve::StartCurve(Ease::Type::QuadIn, 1.0f, 0.0f, 1.0f, [label = mLabSubHp](float v) {
      if (engine::TextLabel* l = label.get()) l->SetAlpha(v);
    });
    Curve::StartCurve(Ease::Type::CubicIn, 1.5f, 1.0f, 0.3f, [label = mLabSubHp](float v) {
      if (engine::TextLabel* l = label.get()) l->transform()->SetLocalScale({v, v, v});
    });
  }
  const bool down = mHp < 1;
  TimerManager::StartTimer(1.0f, TimeMode::Once,
                           [callback = std::move(callback), down] { callback(down); });
}

// ---- the duel --------------------------------------------------------------------------------

TalkBurstItemUI::TalkBurstItemUI(engine::Transform* button) : mButton(button) {
  if (!button) return;
  mLabName = engine::Ref<engine::TextLabel>(
      button->gameObject()->GetComponentInChildren<engine::TextLabel>());
  if (auto* push = button->gameObject()->GetComponent<engine::PushButton>())
    mTap = push->clicked.Add([this] { OnClickTalk(); });
}

// The tap listener captures this object, so it has to be removed before the object goes; mTap
// identifies it.
TalkBurstItemUI::~TalkBurstItemUI() {
  if (engine::Transform* button = mButton.get())
    if (auto* push = button->gameObject()->GetComponent<engine::PushButton>())
      push->clicked.Remove(mTap);
}

void TalkBurstItemUI::SetTalkBurstData(std::shared_ptr<const TalkBurstData> data) {
  mTalkBurstData = std::move(data);
  if (engine::TextLabel* caption = mLabName.get())
    caption->SetText(
        mTalkBurstData ? LanguageManager::Instance().GetLanguage(mTalkBurstData->nameLid) : "");
}

void TalkBurstItemUI::OnClickTalk() {
  if (mTalkBurstData && actionChoose) actionChoose(*mTalkBurstData);
}

// The text is a list of "type,percent" pairs: "1,50;2,80" against type 2 gives 80. The first
// matching pair wins, and pairs with fewer than two numbers are skipped.
std::int32_t TalkBurstWindow::DamagePercent(const std::string& damge, std::int32_t talkType) {
  for (const std::string& pair : Split(damge, ';')) {
    const std::vector<std::int32_t> kv = SharesUtil::GetIntListByComma(pair);
    if (kv.size() >= 2 && kv[0] == talkType) return kv[1];
  }
  return 0;
}

// C++ gives a remainder the sign of the dividend, so n is added and the remainder taken again: -7
// among 3 lines gives -1, then 2. The 64-bit type keeps the addition from overflowing.
std::optional<std::size_t> TalkBurstWindow::AnswerIndex(std::int32_t random, std::size_t lines) {
  if (lines == 0) return std::nullopt;
  const auto n = static_cast<std::int64_t>(lines);
  return static_cast<std::size_t>(((static_cast<std::int64_t>(random) % n) + n) % n);
}

void TalkBurstWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrMy", mTrMy)("mTrOther", mTrOther)("mGoStOp", mGoStOp)("mGridOp", mGridOp);
  f("mLabChatMy", mLabChatMy)("mLabChatOther", mLabChatOther)("mTrChatRoot", mTrChatRoot);
  f("mTrResult", mTrResult)("mLabResult", mLabResult);
}

void TalkBurstWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

// The two chat labels of the layout become entries 0 and 1, the player's first, because the player
// opens the duel. EndTurn adds copies when a duel needs more.
void TalkBurstWindow::OnInitWindow() {
  mMy = std::make_unique<TalkBurstUser>(mTrMy.get());
  mOther = std::make_unique<TalkBurstUser>(mTrOther.get());
  if (mGoStOp.get()) OptionAt(0);
  mListChat = {mLabChatMy, mLabChatOther};
}

// A missing parameter becomes an empty value, so nothing of the previous duel's NPC, options or
// random numbers remains. The chat counters restart here and not in OnOpenWindow, so parameters
// must be set before each opening.
void TalkBurstWindow::OnSetWndParamList(const ParamList& params) {
  NPC* const* npc = Param<NPC*>(params, 0);
  mNpc = engine::Ref<NPC>(npc ? *npc : nullptr);
  const auto* ops = Param<std::vector<std::int32_t>>(params, 1);
  mListOp = ops ? *ops : std::vector<std::int32_t>();
  const auto* random = Param<std::vector<std::int32_t>>(params, 2);
  mListRandom = random ? *random : std::vector<std::int32_t>();
  mRound = 0;
  mChatCount = 0;
  mChatHeight = 0;
}

// The template button is the first option; copies under the grid follow it.
TalkBurstItemUI* TalkBurstWindow::OptionAt(std::size_t i) {
  // Creates the buttons up to i: with just the template wrapped, asking for 2 makes two copies.
  // The items are held by pointer because their tap listeners keep their address, which must
  // survive growth of the vector. Without a template the result is null for a button not yet made.
  while (mListTalkBurstItemUI.size() <= i && mGoStOp.get()) {
    engine::Transform* button = mGoStOp.get();
    if (!mListTalkBurstItemUI.empty())
      button = engine::GameObject::Instantiate(mGoStOp->gameObject(), mGridOp.get())->transform();
    auto option = std::make_unique<TalkBurstItemUI>(button);
    option->actionChoose = [this](const TalkBurstData& data) { OnClickChoose(data); };
    mListTalkBurstItemUI.push_back(std::move(option));
  }
  return i < mListTalkBurstItemUI.size() ? mListTalkBurstItemUI[i].get() : nullptr;
}

void TalkBurstWindow::OnOpenWindow() {
  // A hit still playing from the previous duel now carries an old number, and its callback returns
  // without effect.
  ++mDuel;
  TeamManager* team = TeamManager::Instance();
  if (std::shared_ptr<PartnerInfo> lead = team ? team->nowPartner() : nullptr) mMy->SetInfo(*lead);
  if (NPC* npc = mNpc.get(); npc && npc->npcInfo) mOther->SetInfo(*npc->npcInfo);
  SetShown(mTrResult.get(), false);
  LoaderManager* loader = LoaderManager::Instance();
  for (std::size_t i = 0; i < mListOp.size(); ++i) {
    TalkBurstItemUI* option = OptionAt(i);
    if (!option) break;
    SetShown(option->button(), true);
    // A line without a row offers nothing (not the line an earlier duel had there).
    option->SetTalkBurstData(loader ? loader->GetConfigData<TalkBurstData>(mListOp[i]) : nullptr);
  }
  // Buttons are kept between duels, so those beyond this duel's lines must be hidden.
  for (std::size_t i = mListOp.size(); i < mListTalkBurstItemUI.size(); ++i)
    SetShown(mListTalkBurstItemUI[i]->button(), false);
  // Places the copies below the template in steps of 56: button 2 sits 112 under it.
  for (std::size_t i = 1; i < mListTalkBurstItemUI.size(); ++i)
    if (engine::Transform* b = mListTalkBurstItemUI[i]->button())
      b->SetLocalPosition(mGoStOp->localPosition() + engine::Vector3(0, -56.0f * i, 0));
  for (const auto& chat : mListChat)
    if (engine::TextLabel* label = chat.get()) label->gameObject()->SetActive(false);
  mTargetCamp = Camp::partner;
  StartTurn();
}

// Switches the template's parent and leaves each button's own active flag as OnOpenWindow set it.
void TalkBurstWindow::ShowOptions(bool on) {
  if (engine::Transform* st = mGoStOp.get()) SetShown(st->parent(), on);
}

void TalkBurstWindow::ChooseOption(std::size_t i) {
  if (i < mListTalkBurstItemUI.size()) mListTalkBurstItemUI[i]->OnClickTalk();
}

// mbStart is false while a hit plays, so a second tap in that time does nothing. Without NPC data
// the talk type is 0.
void TalkBurstWindow::OnClickChoose(const TalkBurstData& data) {
  if (!mbStart || mTargetCamp != Camp::partner) return;
  NPC* npc = mNpc.get();
  const std::int32_t talkType = npc && npc->npcInfo ? npc->npcInfo->npcTalkType() : 0;
  const std::int32_t percent = DamagePercent(data.damge, talkType);
  // The row is copied because the NPC's turn reads its reply text from it later.
  mNowTalkBurstData = std::make_shared<TalkBurstData>(data);
  // The division comes last and drops the fraction: 150 percent of skill 33 is 4950 / 100, that is
  // 49.
  EndTurn(LanguageManager::Instance().GetLanguage(data.nameLid), percent * mMy->atk() / 100);
}

void TalkBurstWindow::StartTurn() {
  mbStart = true;
  if (mTargetCamp == Camp::partner) {
    ShowOptions(true);
    return;
  }
  // The random numbers are used in a circle, one per NPC turn; an empty list counts as 0.
  if (mRound >= mListRandom.size()) mRound = 0;
  const std::vector<std::string> lines =
      mNowTalkBurstData
          ? Split(LanguageManager::Instance().GetLanguage(mNowTalkBurstData->backLid), '|')
          : std::vector<std::string>();
  std::vector<std::string> answers;
  // Empty pieces are dropped so that an empty text or a trailing separator does not count as an
  // answer.
  for (const std::string& line : lines)
    if (!line.empty()) answers.push_back(line);
  const std::int32_t random = mListRandom.empty() ? 0 : mListRandom[mRound];
  const std::optional<std::size_t> index = AnswerIndex(random, answers.size());
  if (!index) {
    // No answer to give: the NPC passes its turn without a line.
    Debuger::LogError("TalkBurstWindow: the NPC has no answer to line " +
                      std::to_string(mNowTalkBurstData ? mNowTalkBurstData->id : 0));
    mbStart = false;
    // The camp must change before the nested StartTurn, which then takes the player's branch and
    // returns; otherwise it would come back here without end.
    mTargetCamp = Camp::partner;
    ++mRound;
    StartTurn();
    return;
  }
  const std::int32_t damage =
      mOther->atk() * GameUtils::GetTalkBurstDamage(static_cast<int>(*index)) / 100;
  EndTurn(answers[*index], damage);
  ++mRound;
}

// Ends the speaker's turn: the camp passes to the other side at once, but that side's turn starts
// when the hit has played. Clearing mbStart first blocks taps until then.
void TalkBurstWindow::EndTurn(const std::string& line, std::int32_t damage) {
  mbStart = false;
  const bool mine = mTargetCamp == Camp::partner;
  TalkBurstUser* target = mine ? mOther.get() : mMy.get();
  if (mine) ShowOptions(false);
  mTargetCamp = mine ? Camp::enemy : Camp::partner;
  target->set_hp(target->hp() - damage);

  // Labels left by an earlier duel are reused before a new one is copied. A failed copy still
  // takes its place in the list, so that mChatCount remains a valid index below.
  if (mChatCount >= mListChat.size()) {
    engine::TextLabel* st = mine ? mLabChatMy.get() : mLabChatOther.get();
    auto* copy = st ? engine::GameObject::Instantiate(st, mTrChatRoot.get()) : nullptr;
    if (copy) copy->transform()->SetLocalPosition(st->transform()->localPosition());
    mListChat.emplace_back(copy);
  }
  if (engine::TextLabel* label = mListChat[mChatCount].get()) {
    label->gameObject()->SetActive(true);
    label->SetText(line);
    engine::Vector3 at = label->transform()->localPosition();
    // Lines stack downwards: after heights 40 and 60 the third line goes to -100.
    at.y = -mChatHeight;
    label->transform()->SetLocalPosition(at);
    mChatHeight += static_cast<float>(label->height());
  }
  ++mChatCount;
  if (mChatHeight > kChatLimit) {
    float y = kChatBottom;
    for (std::size_t i = mChatCount; i-- > 0;) {
      engine::TextLabel* label = mListChat[i].get();
      if (!label) continue;
      y += static_cast<float>(label->height());
      engine::Vector3 at = label->transform()->localPosition();
      at.y = y;
      label->transform()->SetLocalPosition(at);
    }
  }
  const bool playerHit = mine;
  // A second passes before this runs, in which the window may have been destroyed, closed or
  // opened for another duel; the three checks cover those cases.
  target->ShowEffect(
      damage, [window = engine::Ref<TalkBurstWindow>(this), duel = mDuel, playerHit](bool down) {
        TalkBurstWindow* w = window.get();
        if (!w || w->mDuel != duel || !w->hasOpen()) return;
        if (down) {
          w->OnResult(playerHit);
        } else {
          w->StartTurn();
        }
      });
}

// win means that the player's line was the one that brought the other side to 0. The NPC is told
// last, after the result is shown and sent.
void TalkBurstWindow::OnResult(bool win) {
  ShowOptions(false);
  NPC* npc = mNpc.get();
  const std::string name = npc && npc->npcInfo ? npc->npcInfo->name() : std::string();
  SetShown(mTrResult.get(), true);
  if (engine::TextLabel* label = mLabResult.get())
    label->SetText(LanguageManager::Instance().GetLanguage(win ? kWinText : kLoseText, {name}));
  Message::TalkBurstReslutReq req;
  req.npcid = npc ? npc->npcID() : 0;
  req.reslut = win ? 1 : 0;
  NetworkManager::Instance().SendMsgToServer(req);
  if (npc) npc->OnTalkBurstReslut(win);
}

// Raising mDuel makes a hit still in play end without a result or a further turn.
void TalkBurstWindow::OnClickClose() {
  ++mDuel;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

std::vector<engine::TextLabel*> TalkBurstWindow::chatLines() const {
  std::vector<engine::TextLabel*> out;
  for (std::size_t i = 0; i < mChatCount && i < mListChat.size(); ++i)
    if (engine::TextLabel* label = mListChat[i].get()) out.push_back(label);
  return out;
}

// Tests each button's own flag, so options still count while ShowOptions has their parent hidden.
std::vector<std::int32_t> TalkBurstWindow::shownOptions() const {
  std::vector<std::int32_t> out;
  for (const auto& option : mListTalkBurstItemUI)
    if (option->button() && option->button()->gameObject()->activeSelf() && option->data())
      out.push_back(option->data()->id);
  return out;
}

}  // namespace varnos
