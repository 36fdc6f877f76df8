/*
 * Drives the brave-task board, with a tab for published tasks and one for the player's own.
 * Opening the window or switching tabs sends a query and shows the loading window; when
 * TeamManager signals a refresh, OnRefreshUI redraws the current tab from its data and takes the
 * loading window away. Filter clicks skip the query and redraw at once from what TeamManager
 * holds. The scroll lists receive raw pointers into mPubShown and mMyShown, so those members must
 * outlive what is on screen. mCurInfo is the chosen own task, shared by the cells' marks, the
 * submit button and the reward request.
 */
#include "features/quests/BraveTaskWindow.h"

#include <algorithm>
#include <string>

#include "data/team/BraveTaskInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/BraveTaskCells.h"
#include "net/messages/BraveTaskQueryReq.h"
#include "net/messages/TaskRewardReq.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos {
namespace {

// Binds the children of `parent` named after the filter's values to `click`.
template <class Type, class Click>
void BindFilters(engine::Transform* parent, std::initializer_list<Type> types,
                 std::map<Type, engine::Ref<SpriteWidget>>& sprites, Click click) {
  // A missing parent or child just leaves that filter unbound, and the others still work. Children
  // are found by the enum value's name, so renaming either side breaks the link.
  if (!parent) return;
  for (Type type : types) {
    engine::Transform* child = parent->Find(engine::EnumName(type));
    if (!child) continue;
    sprites[type] = child->gameObject()->GetComponent<SpriteWidget>();
    // The click captures its own copies of the callback and value, because both are locals here
    // and the listener runs later.
    engine::PointerListener::Get(child->gameObject())->onClick =
        [click, type](engine::GameObject*) { click(type); };
  }
}

// Sets the sprite of every bound filter, not just the new one, so the earlier choice loses its
// mark in the same pass.
template <class Type>
void ShowFilters(const std::map<Type, engine::Ref<SpriteWidget>>& sprites, Type current) {
  for (const auto& [type, sprite] : sprites)
    ItemWindowUtils::SetSprite(sprite.get(), type == current ? BraveTaskWindow::kChosenSprite
                                                             : BraveTaskWindow::kOtherSprite);
}

}  // namespace

void BraveTaskWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListTabBtn", mListTabBtn)("mTrPubBtn", mTrPubBtn)("mScrollPub", mScrollPub);
  f("mLabRelease", mLabRelease)("mScrollMy", mScrollMy)("mGoSubmit", mGoSubmit);
  f("mLabAccept", mLabAccept)("mTrMyBtn", mTrMyBtn);
}

void BraveTaskWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickRelease", [this] { OnClickRelease(); });
  m("OnClickSubmit", [this] { OnClickSubmit(); });
  m("OnClickTips", [this] { OnClickTips(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void BraveTaskWindow::OnInitWindow() {
  // The callbacks below hold this Ref rather than a bare pointer, and do nothing when it yields
  // null.
  engine::Ref<BraveTaskWindow> self(this);
  for (const auto& ref : mListTabBtn) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The button's object name selects its tab, ignoring case; a name that is no tab value is
    // skipped.
    auto type = engine::EnumParseIgnoreCase<BraveTaskType>(button->gameObject()->name());
    if (!type) continue;
    mDicTabBtn[*type] = ref;
    engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                   t = *type](engine::GameObject*) {
      if (BraveTaskWindow* w = self.get()) w->OnClickTab(t);
    };
    const std::string page(engine::EnumName(*type));
    // Pages are direct children of the window and, unlike the buttons, must match the enum name
    // exactly: a button "My" works, but its page has to be called "my".
    for (engine::Transform* child : transform()->children())
      if (child->gameObject()->name() == page) mDicTabPage[*type] = child->gameObject();
  }
  using Pub = BraveTaskPubBtnType;
  BindFilters<Pub>(mTrPubBtn.get(), {Pub::all, Pub::high, Pub::low}, mDicPubBtn, [self](Pub t) {
    if (BraveTaskWindow* w = self.get()) w->OnClickChangePub(t);
  });
  if (BetterScrollView* scroll = mScrollMy.get())
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      BraveTaskWindow* w = self.get();
      if (!w) return;
      w->mListMyUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<BraveTasktemUI*>(c);
        if (!cell) continue;
        cell->actionChooseBraveTaskInfo = [self](const BraveTaskInfo* task) {
          if (BraveTaskWindow* win = self.get()) win->OnClickChooseType(task);
        };
        // Cells ask the window whether they are the chosen one instead of storing it, so changing
        // mCurInfo and redrawing them is enough to move the mark.
        cell->isSelectTask = [self](const BraveTaskInfo* task) {
          BraveTaskWindow* win = self.get();
          return win && win->mCurInfo.get() == task;
        };
        w->mListMyUI.emplace_back(cell);
      }
    };
  using My = BraveMyTaskBtnType;
  BindFilters<My>(mTrMyBtn.get(), {My::all, My::wait, My::accept}, mDicMyBtn, [self](My t) {
    if (BraveTaskWindow* w = self.get()) w->OnClickChangeMy(t);
  });
}

// RefreshUI opens the loading window and a later refresh closes it. If the board is closed before
// that refresh, this takes it down.
void BraveTaskWindow::OnCloseWindow() { WaitForLoadingWindow::Close(); }

void BraveTaskWindow::OnRegisterEvent() {
  engine::Ref<BraveTaskWindow> self(this);
  // Both handlers go through mSubscriptions, so a single Clear in OnUnRegisterEvent detaches them.
  mSubscriptions.Attach<TeamManager>(&TeamManager::actionBraveTaskRefresh, [self] {
    if (BraveTaskWindow* w = self.get()) w->OnRefreshUI();
  });
  mSubscriptions.Attach<TeamManager>(
      &TeamManager::actionPropertyChange,
      [self](PropertyName name, std::int32_t before, std::int32_t after) {
        if (BraveTaskWindow* w = self.get()) w->OnTeamPropertyChange(name, before, after);
      });
  RegisterEvent(GeneratorType::AcceptBraveTask,
                EventCallback(this, &BraveTaskWindow::OnAcceptBraveTask));
}

// On the published tab nothing is sent, since switching to the own tab sends this query anyway. No
// loading window is opened here, so the shown list stays usable until the answer.
void BraveTaskWindow::OnAcceptBraveTask(const EventArgs*) {
  if (mNowType == BraveTaskType::my)
    ItemWindowUtils::Send(Message::BraveTaskQueryReq(static_cast<std::int32_t>(BraveTaskType::my)));
}

void BraveTaskWindow::OnUnRegisterEvent() { mSubscriptions.Clear(); }

// Asks the server for the current tab and switches buttons and pages at once. The lists themselves
// are not redrawn here; that waits for OnRefreshUI.
void BraveTaskWindow::RefreshUI() {
  ItemWindowUtils::Send(Message::BraveTaskQueryReq(static_cast<std::int32_t>(mNowType)));
  for (const auto& [type, ref] : mDicTabBtn)
    if (SimpleBtnUI* button = ref.get()) button->SetCurrentTab(type == mNowType);
  for (const auto& [type, page] : mDicTabPage)
    if (engine::GameObject* go = page.get()) go->SetActive(type == mNowType);
  WaitForLoadingWindow::Open(false);
}

// Draws the tab that is current now, which may differ from the one that was asked for if the
// player switched in between.
void BraveTaskWindow::OnRefreshUI() {
  if (mNowType == BraveTaskType::my)
    OnRefreshMy();
  else
    OnRefreshPub();
  WaitForLoadingWindow::Close();
}

void BraveTaskWindow::RefreshReleaseCount() {
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  ItemWindowUtils::SetText(mLabRelease.get(),
                           ItemWindowUtils::Text(kReleaseCountText, {team->releaseTaskCount(),
                                                                     team->maxReleaseTaskCount()}));
}

void BraveTaskWindow::RefreshAcceptCount() {
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  ItemWindowUtils::SetText(mLabAccept.get(),
                           ItemWindowUtils::Text(kAcceptCountText, {team->acceptTaskCount(),
                                                                    team->maxAcceptTaskCount()}));
}

void BraveTaskWindow::OnRefreshPub() {
  ShowFilters(mDicPubBtn, mPubType);
  RefreshReleaseCount();
  const TeamManager* team = TeamManager::Instance();
  // A private copy of the filtered entries; without a team it is empty and the list is cleared.
  mPubShown = team ? team->GetMsgBraveTaskList(mPubType) : std::vector<MsgBraveTask>{};
  if (BetterScrollView* scroll = mScrollPub.get()) {
    std::vector<const MsgBraveTask*> items;
    // The pointers are taken after mPubShown has its final size, because growing the vector would
    // move its elements. Whoever replaces mPubShown must refill the scroll view too, as is done
    // here.
    for (const MsgBraveTask& msg : mPubShown) items.push_back(&msg);
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
}

void BraveTaskWindow::OnRefreshMy() {
  ShowFilters(mDicMyBtn, mMyType);
  const TeamManager* team = TeamManager::Instance();
  mMyShown =
      team ? team->GetMyBraveTaskInfos(mMyType) : std::vector<std::shared_ptr<BraveTaskInfo>>{};
  // Keeps the chosen task if the filtered list still has that same object, otherwise falls back to
  // the first entry, or to none when the list is empty. With A and B shown and B chosen, a filter
  // that leaves only A moves the choice to A. The comparison is by object, not by id. This is
  // settled before the list is filled, because the cells ask for mCurInfo through isSelectTask.
  if (mCurInfo && std::find(mMyShown.begin(), mMyShown.end(), mCurInfo) == mMyShown.end())
    mCurInfo.reset();
  if (!mCurInfo && !mMyShown.empty()) mCurInfo = mMyShown.front();
  if (BetterScrollView* scroll = mScrollMy.get()) {
    std::vector<const BraveTaskInfo*> items;
    for (const auto& task : mMyShown) items.push_back(task.get());
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  RefreshCurInfo();
  RefreshAcceptCount();
}

// The submit button shows only for a chosen task that is finished and no longer waiting.
// OnClickSubmit repeats the same condition, so keep the two in step.
void BraveTaskWindow::RefreshCurInfo() {
  if (engine::GameObject* submit = mGoSubmit.get())
    submit->SetActive(mCurInfo && !mCurInfo->isWaiting && mCurInfo->isFinish());
}

void BraveTaskWindow::OnClickTab(BraveTaskType type) {
  ItemWindowUtils::PlaySound("page");
  // Clicking the open tab plays the sound but sends no second query.
  if (type == mNowType) return;
  mNowType = type;
  RefreshUI();
}

void BraveTaskWindow::OnClickChangePub(BraveTaskPubBtnType type) {
  if (type == mPubType) return;
  mPubType = type;
  OnRefreshPub();
}

void BraveTaskWindow::OnClickChangeMy(BraveMyTaskBtnType type) {
  if (type == mMyType) return;
  mMyType = type;
  OnRefreshMy();
}

void BraveTaskWindow::OnClickChooseType(const BraveTaskInfo* task) {
  if (!task || task == mCurInfo.get()) return;
  // The cell passes a raw pointer; looking it up in mMyShown yields the shared owner for mCurInfo
  // and rejects a task that is no longer listed.
  auto chosen = std::find_if(mMyShown.begin(), mMyShown.end(),
                             [task](const auto& t) { return t.get() == task; });
  if (chosen == mMyShown.end()) return;
  mCurInfo = *chosen;
  // Redraws all cells, as both the old and the new choice change their mark.
  for (const auto& cell : mListMyUI)
    if (BraveTasktemUI* c = cell.get()) c->RefreshUI();
  RefreshCurInfo();
}

void BraveTaskWindow::OnClickRelease() {
  ItemWindowUtils::PlaySound("click");
  const TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // Stops here when the release limit is reached, so the release dialog is not opened in vain.
  // With a limit of 3, a count of 2 opens it and 3 gives the notice.
  if (team->releaseTaskCount() >= team->maxReleaseTaskCount()) {
    ItemWindowUtils::Notice(kReleaseFull);
    return;
  }
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName("BraveTaskReleaseWindow", std::nullopt, false);
}

void BraveTaskWindow::OnClickSubmit() {
  ItemWindowUtils::PlaySound("click");
  // The state is tested again at the click, since it may have changed after RefreshCurInfo last
  // set the button.
  if (!mCurInfo || mCurInfo->isWaiting || !mCurInfo->isFinish()) return;
  ItemWindowUtils::Send(Message::TaskRewardReq(mCurInfo->id));
}

void BraveTaskWindow::OnClickTips() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kHelpTitle, kHelpText);
}

void BraveTaskWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

// Before and after values are ignored because each label reads both its count and its maximum from
// TeamManager. Other properties change nothing here.
void BraveTaskWindow::OnTeamPropertyChange(PropertyName name, std::int32_t, std::int32_t) {
  if (name == PropertyName::accept_task_count || name == PropertyName::max_accept_task_count)
    RefreshAcceptCount();
  else if (name == PropertyName::release_task_count || name == PropertyName::max_release_task_count)
    RefreshReleaseCount();
}

}  // namespace varnos
