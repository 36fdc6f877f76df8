/*
 * Lets the player choose how many items of a stack to use, by holding plus or minus, typing, or
 * jumping to either limit. The handlers set a wanted count and then call UpdateCount, which forces
 * it into range and writes it back to the input field. OK closes the window and hands item and
 * count to the callback, while cancel only closes.
 */
#include "ui/windows/NumberInputWindow.h"

#include <algorithm>
#include <string>

#include "core/base/Parse.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/ItemInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TextInput.h"
#include "ui/list/LongPressHelper.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
void PlayClick() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
}
}  // namespace

void NumberInputWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGoAdd", mGoAdd);
  f("mGoSub", mGoSub);
  f("mInputNum", mInputNum);
}

void NumberInputWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnInputChange", [this] { OnInputChange(); });
  m("OnClickMax", [this] { OnClickMax(); });
  m("OnClickMin", [this] { OnClickMin(); });
  m("OnClickOk", [this] { OnClickOk(); });
  m("OnClickCancel", [this] { OnClickCancel(); });
}

void NumberInputWindow::OnInitWindow() {
  // The press handlers look the window up through this reference on each call, so a repeat
  // arriving after the window is gone does nothing.
  engine::Ref<NumberInputWindow> self(this);
  if (engine::GameObject* add = mGoAdd.get())
    LongPressHelper::Get(
        add,
        [self](engine::GameObject*, std::int32_t count) {
          if (NumberInputWindow* w = self.get()) w->OnClickAdd(count);
        },
        kRepeatSpace, kRepeatSpace, 1);
  if (engine::GameObject* sub = mGoSub.get())
    LongPressHelper::Get(
        sub,
        [self](engine::GameObject*, std::int32_t count) {
          if (NumberInputWindow* w = self.get()) w->OnClickSub(count);
        },
        kRepeatSpace, kRepeatSpace, 1);
}

void NumberInputWindow::OnSetWndParamList(const ParamList& params) {
  const auto* item = Param<std::shared_ptr<ItemInfo>>(params, 0);
  const CountCallback* callback = Param<CountCallback>(params, 1);
  mItemInfo = item ? *item : nullptr;
  actionCallBack = callback ? *callback : CountCallback();
  // The picker opens on the whole stack: with 20 items it shows 20.
  mNowCount = stackCount();
  UpdateCount();
}

std::int32_t NumberInputWindow::stackCount() const { return mItemInfo ? mItemInfo->count() : 0; }

// At least one of a stack that holds any; nothing to choose from an empty one (or none).
void NumberInputWindow::UpdateCount() {
  std::int32_t most = stackCount();
  // With a stack of 5, a count of 9 becomes 5 and 0 becomes 1. The empty stack needs its own
  // branch because std::clamp requires the lower limit not to exceed the upper one.
  mNowCount = most < 1 ? 0 : std::clamp(mNowCount, 1, most);
  if (engine::TextInput* input = mInputNum.get()) input->SetValue(std::to_string(mNowCount));
}

void NumberInputWindow::OnClickAdd(std::int32_t count) {
  PlayClick();
  // Held long enough the repeat count could pass the int range; the stack bounds it anyway.
  mNowCount = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{mNowCount} + count, stackCount()));
  UpdateCount();
}

void NumberInputWindow::OnClickSub(std::int32_t count) {
  PlayClick();
  // Taking 5 from 3 gives -2, which is raised to 1. On an empty stack UpdateCount then turns that
  // 1 into 0.
  mNowCount = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{mNowCount} - count, 1));
  UpdateCount();
}

void NumberInputWindow::OnInputChange() {
  engine::TextInput* input = mInputNum.get();
  // An emptied field is left alone so that a new number can be typed. The last count stays in
  // force: clearing a 7 and pressing OK hands over 7.
  if (!input || input->value().empty()) return;
  // Text that does not parse counts as 0, which UpdateCount raises to 1 if the stack holds
  // anything.
  mNowCount = Parse::Int32(input->value()).value_or(0);
  UpdateCount();
}

void NumberInputWindow::OnClickMax() {
  PlayClick();
  mNowCount = stackCount();
  UpdateCount();
}

void NumberInputWindow::OnClickMin() {
  PlayClick();
  mNowCount = 1;
  UpdateCount();
}

void NumberInputWindow::OnClickOk() {
  PlayClick();
  // Closing may reopen other windows: keep what the callback needs first.
  CountCallback callback = actionCallBack;
  std::shared_ptr<ItemInfo> item = mItemInfo;
  std::int32_t count = mNowCount;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
  // Without an item there is nothing to hand over.
  if (callback && item) callback(item, count);
}

void NumberInputWindow::OnClickCancel() {
  PlayClick();
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

}  // namespace varnos
