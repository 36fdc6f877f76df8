/*
 * Takes a team name from the player, checks it and asks the server to apply it. OnClickOk runs
 * CheckName, then sends at once for a team without a name, or after a confirmation that shows the
 * cost. The name is not changed here: the window waits for TeamManager's actionNameChange, and
 * OnNameChange then closes it and runs the callback stored by OnSetWndParamList. Cancelling closes
 * the window only once the team has a name.
 */
#include "features/commerce/NameInputWindow.h"

#include <string>

#include "data/tables/GameParamData.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "net/messages/RenameReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLayout.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

void PlayClick() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
}

// The white space a trim removes: ASCII's and the Unicode spaces and separators.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Characters above 0xFFFF take a surrogate pair, so they count as two toward the length limits.
std::size_t Utf16Units(std::u32string_view text) {
  std::size_t units = 0;
  for (char32_t c : text) units += c > 0xFFFF ? 2 : 1;
  return units;
}

bool IsNameCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         c >= 255;
}

std::int32_t NameCost() {
  return GameParamData::Instance ? GameParamData::Instance->nameCostMoney : 0;
}

}  // namespace

void NameInputWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mInputNum", mInputNum);
}

void NameInputWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickOk", [this] { OnClickOk(); });
  m("OnClickCancel", [this] { OnClickCancel(); });
}

// The first failing check decides. " Bob " has 5 units, passes the length check, is trimmed to
// "Bob" and gives 0 unless that is a mask word; "Bob!" fails on the exclamation mark with 1002,
// and "B" fails on its length with 38.
std::int32_t NameInputWindow::CheckName(std::string_view typed, std::string& trimmed) {
  std::u32string text = engine::TextLayout::Decode(typed);
  const std::size_t units = Utf16Units(text);
  if (units < kMinLength || units > kMaxLength) return kLengthNotice;
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsWhiteSpace(text[first])) ++first;
  while (last > first && IsWhiteSpace(text[last - 1])) --last;
  const std::u32string_view name = std::u32string_view(text).substr(first, last - first);
  for (char32_t c : name)
    if (!IsNameCharacter(c)) return kCharacterNotice;
  // Written before the mask-word check, so trimmed is filled even when that check fails.
  trimmed = engine::TextLayout::Encode(name);
  if (GameUtils::IsMaskWord(trimmed)) return kMaskWordNotice;
  return 0;
}

void NameInputWindow::OnSetWndParamList(const ParamList& params) {
  const Callback* callback = Param<Callback>(params, 0);
  // Opening without a callback parameter also replaces the stored one, with an empty callback.
  mCallBack = callback ? *callback : Callback();
}

void NameInputWindow::OnOpenWindow() {
  TeamManager* team = TeamManager::Instance();
  engine::TextInput* input = mInputNum.get();
  if (!team || !input) return;
  // hasName() is asked before name() is dereferenced; an unnamed team is offered its id as text.
  input->SetValue(team->hasName() ? *team->name() : std::to_string(team->id));
}

void NameInputWindow::OnRegisterEvent() {
  engine::Ref<NameInputWindow> self(this);
  mSubscriptions.Attach<TeamManager>(&TeamManager::actionNameChange, [self] {
    if (NameInputWindow* w = self.get()) w->OnNameChange();
  });
}

void NameInputWindow::OnClickOk() {
  PlayClick();
  engine::TextInput* input = mInputNum.get();
  TeamManager* team = TeamManager::Instance();
  if (!input || !team) return;
  std::string name;
  if (std::int32_t notice = CheckName(input->value(), name); notice != 0) {
    IGameNotice::Notice(notice);
    return;
  }
  if (!team->hasName()) {
    SendRename(name);
    return;
  }
  const std::int32_t cost = NameCost();
  // The lambda runs on the player's later answer, so it holds copies of the name and cost and not
  // the window, and it looks up the team and its money again.
  IGameNotice::Confirm(kRenameConfirm,
                       [name, cost] {
                         TeamManager* now = TeamManager::Instance();
                         if (!now) return;
                         if (now->money() < cost) {
                           IGameNotice::Notice(kMoneyNotice);
                           return;
                         }
                         SendRename(name);
                       },
                       {std::to_string(cost)});
}

void NameInputWindow::SendRename(const std::string& name) {
  Message::RenameReq req;
  req.name = name;
  NetworkManager::Instance().SendMsgToServer(req);
}

// OnCloseWindow resets mCallBack, so the copy also has to be taken before CloseWindow.
void NameInputWindow::OnNameChange() {
  // Copied first: the callback may open this window again.
  Callback callback = mCallBack;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
  if (callback) callback();
}

void NameInputWindow::OnClickCancel() {
  PlayClick();
  TeamManager* team = TeamManager::Instance();
  // An unnamed team cannot leave this way; the click only plays its sound.
  if (!team || !team->hasName()) return;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
