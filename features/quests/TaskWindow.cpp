/*
 * Keeps the task list of the current tab and the details of one selected task in step with the
 * team manager's records. Opening, switching tabs and a task-change event all end in OnRefreshUI,
 * which settles the selection, fills the scroll view and lays out the details through
 * RefreshCurInfo. The cells hold raw pointers to records that mShown keeps alive, and ask the
 * window which one is selected. OnInitWindow has to wire the tabs and the cell callbacks first.
 */
#include "features/quests/TaskWindow.h"

#include <algorithm>

#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TaskInfo.h"
#include "data/team/TeamManager.h"
#include "features/quests/NewbieTaskWindow.h"
#include "features/quests/TaskUI.h"
#include "net/messages/TaskQueryReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos {
namespace {

void PlaySound(const char* clip) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, false);
}

// A missing widget measures 0, so the layout closes up around it.
int Height(const engine::Widget* w) { return w ? w->height() : 0; }

float LocalY(const engine::Widget* w) { return w ? w->transform()->localPosition().y : 0.0f; }

void SetLocalY(engine::Widget* w, float y) {
  if (!w) return;
  engine::Vector3 p = w->transform()->localPosition();
  p.y = y;
  w->transform()->SetLocalPosition(p);
}

// The label's height once its new text is laid out.
int SetMeasured(LabelWidget* label, const std::string& text) {
  if (!label) return 0;
  label->SetText(text);
  label->ProcessText();
  return label->height();
}

}  // namespace

void TaskWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListTabBtn", mListTabBtn)("mLabDes", mLabDes)("mLabDesTitle", mLabDesTitle);
  f("mLabCondition", mLabCondition)("mLabConditionTitle", mLabConditionTitle);
  f("mLabAwardTitle", mLabAwardTitle)("mLabTips", mLabTips)("mScrollView", mScrollView);
  f("mGrid", mGrid)("mSprDesBk", mSprDesBk)("mSprConditionBk", mSprConditionBk);
  f("mGoContent", mGoContent)("mGoEmpty", mGoEmpty)("mGoNewbie", mGoNewbie);
}

void TaskWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickNewbie", [this] { OnClickNewbie(); });
}

void TaskWindow::OnInitWindow() {
  engine::Ref<TaskWindow> self(this);
  for (const auto& ref : mListTabBtn) {
    SimpleBtnUI* button = ref.get();
    if (!button) continue;
    // The button's object name picks its task type; a name that matches none leaves the button
    // without a handler from here.
    auto type = engine::EnumParseIgnoreCase<TaskType>(button->gameObject()->name());
    if (!type) continue;
    mDicTabBtn[*type] = ref;
    engine::PointerListener::Get(button->gameObject())->onClick = [self,
                                                                   t = *type](engine::GameObject*) {
      if (TaskWindow* w = self.get()) w->OnClickTab(t);
    };
    const std::string page(engine::EnumName(*type));
    // A page is a direct child whose name equals the enumeration's name exactly, whereas the
    // button's name may differ in case.
    for (engine::Transform* child : transform()->children())
      if (child->gameObject()->name() == page) mDicTabPage[*type] = child->gameObject();
  }
  if (BetterScrollView* scroll = mScrollView.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      TaskWindow* w = self.get();
      if (!w) return;
      // Cleared first, so cells of an earlier build do not stay in the list.
      w->mListTaskUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<TaskUI*>(c);
        if (!cell) continue;
        cell->actionChooseTaskInfo = [self](const TaskInfo* task) {
          if (TaskWindow* win = self.get()) win->OnClickChooseType(task);
        };
        cell->isSelectTask = [self](const TaskInfo* task) {
          TaskWindow* win = self.get();
          // Selection goes by the record's address, not by its content.
          return win && win->mNowTaskInfo.get() == task;
        };
        w->mListTaskUI.emplace_back(cell);
      }
    };
  }
}

void TaskWindow::OnOpenWindow() {
  // Draws the records already at hand. This must come before the waiting window opens, because
  // RefreshUI ends in OnRefreshUI, which closes that window.
  RefreshUI();
  NetworkManager::Instance().SendMsgToServer(Message::TaskQueryReq());
  WaitForLoadingWindow::Open(false);
}

void TaskWindow::OnCloseWindow() {
  // Already closing: only the window manager's bookkeeping runs.
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void TaskWindow::OnRegisterEvent() {
  engine::Ref<TaskWindow> self(this);
  mSubscriptions.Attach<TeamManager>(&TeamManager::actionTaskRefresh, [self] {
    if (TaskWindow* w = self.get()) w->OnRefreshUI();
  });
}

void TaskWindow::OnUnRegisterEvent() { mSubscriptions.Clear(); }

void TaskWindow::OnClickTab(TaskType type) {
  PlaySound("page");
  // The sound has already played, so a tap on the current tab is heard but redraws nothing.
  if (type == mNowType) return;
  mNowType = type;
  RefreshUI();
}

void TaskWindow::OnClickChooseType(const TaskInfo* task) {
  if (!task || task == mNowTaskInfo.get()) return;
  // The cell passes a bare pointer; the search finds the shared_ptr that owns it, and a task no
  // longer in mShown is ignored.
  auto chosen =
      std::find_if(mShown.begin(), mShown.end(),
                   [task](const std::shared_ptr<TaskInfo>& t) { return t.get() == task; });
  if (chosen == mShown.end()) return;
  mNowTaskInfo = *chosen;
  // The cells ask isSelectTask again here, so mNowTaskInfo must already hold the new choice for
  // the mark to move.
  for (const auto& cell : mListTaskUI)
    if (TaskUI* c = cell.get()) c->RefreshUI();
  RefreshCurInfo();
}

void TaskWindow::OnClickClose() {
  PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void TaskWindow::OnClickNewbie() {
  PlaySound("click");
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<NewbieTaskWindow>();
}

void TaskWindow::RefreshUI() {
  for (const auto& [type, ref] : mDicTabBtn)
    if (SimpleBtnUI* button = ref.get()) button->SetSelected(type == mNowType);
  for (const auto& [type, ref] : mDicTabPage)
    if (engine::GameObject* page = ref.get()) page->SetActive(type == mNowType);
  OnRefreshUI();
}

void TaskWindow::OnRefreshUI() {
  // Closed on each refresh, so a tab switch or another task change also ends the wait, not just
  // the query's answer.
  WaitForLoadingWindow::Close();
  TeamManager* team = TeamManager::Instance();
  if (engine::GameObject* newbie = mGoNewbie.get())
    newbie->SetActive(team && team->newbieTask() >= 1);
  std::vector<std::shared_ptr<TaskInfo>> list =
      team ? team->GetTaskInfos(mNowType) : std::vector<std::shared_ptr<TaskInfo>>{};
  // The selection survives only while the same record object is in this tab's list. After a tab
  // switch it is normally dropped, and the first task of the new list takes its place below.
  if (mNowTaskInfo && std::find(list.begin(), list.end(), mNowTaskInfo) == list.end())
    mNowTaskInfo.reset();
  const bool any = !list.empty();
  if (engine::GameObject* content = mGoContent.get()) content->SetActive(any);
  if (engine::GameObject* empty = mGoEmpty.get()) empty->SetActive(!any);
  // An empty tab stops here with its content switched off; mShown keeps the former records alive
  // for cells still bound to them.
  if (!any) return;
  if (!mNowTaskInfo) mNowTaskInfo = list.front();
  // The move leaves `list` unusable, so the emptiness test and the choice of the first task have
  // to come earlier.
  mShown = std::move(list);
  if (BetterScrollView* scroll = mScrollView.get()) {
    std::vector<const TaskInfo*> items;
    for (const auto& task : mShown) items.push_back(task.get());
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  RefreshCurInfo();
}

void TaskWindow::RefreshCurInfo() {
  const TaskInfo* task = mNowTaskInfo.get();
  if (!task) {
    if (LabelWidget* des = mLabDes.get()) des->SetText("");
    if (LabelWidget* condition = mLabCondition.get()) condition->SetText("");
    GameUtils::SetActive(mLabTips.get(), false);
    if (engine::WidgetGrid* grid = mGrid.get()) grid->gameObject()->SetActive(false);
    return;
  }
  // y is where the next block starts, and it falls as blocks are placed. It begins half a
  // background below the title: a title at 200 with a background 40 high gives 180, and a
  // description 60 high then leaves 120.
  int y = static_cast<int>(LocalY(mLabDesTitle.get())) - Height(mSprDesBk.get()) / 2;
  SetLocalY(mLabDes.get(), static_cast<float>(y));
  y -= SetMeasured(mLabDes.get(), task->desStr());
  const std::string tips = task->tipsStr();
  if (tips.empty()) {
    // Without a hint y stays put, so the condition block moves up into the gap.
    GameUtils::SetActive(mLabTips.get(), false);
  } else {
    GameUtils::SetActive(mLabTips.get(), true);
    SetLocalY(mLabTips.get(), static_cast<float>(y));
    y -= SetMeasured(mLabTips.get(), tips);
  }
  y -= kConditionGap;
  const int conditionBk = Height(mSprConditionBk.get());
  // The title sits at the middle of its background: from 120 the gap leads to 110, so with a
  // background 40 high the title goes to 90 and the condition text starts at 70.
  SetLocalY(mLabConditionTitle.get(), static_cast<float>(y - conditionBk / 2));
  y -= conditionBk;
  // The height is kept apart from y, because the label itself still has to be placed at y.
  const int condition = SetMeasured(mLabCondition.get(), task->conditionDesStr());
  SetLocalY(mLabCondition.get(), static_cast<float>(y));
  engine::WidgetGrid* grid = mGrid.get();
  const float cell = grid ? grid->cellHeight : 0.0f;
  // The title goes below the condition text by half of its own height plus one grid cell. With y
  // at 70, a condition 30 high, a title 20 high and cells of 100, that is 40 - 60 = -20. Without a
  // grid the cell counts as 0.
  SetLocalY(mLabAwardTitle.get(),
            static_cast<float>(y - condition) -
                (static_cast<float>(Height(mLabAwardTitle.get())) + cell) * 0.5f);
  if (!grid) return;
  // The branch for no selection switches the grid off, so it has to be switched on again before
  // the rewards are filled in.
  grid->gameObject()->SetActive(true);
  GameUtils::RefreshFinalItemUI(grid, task->finishAward(), mListFinalItemUI, kRewardScale);
}

}  // namespace varnos
