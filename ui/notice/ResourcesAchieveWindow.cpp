/*
 * Takes gained-resource records from the queue in GameNotice at a fixed pace and plays each on a
 * pooled item. OnUpdate hands one record at a time to ShowAchieveUI, which reuses a finished item
 * or instantiates a new one. The item's actionFinish leads back to OnItemFinish, which pools it
 * and closes the window once nothing shows or waits. mShowCount has to rise once per record and
 * fall once per finish, because the closing test rests on it.
 */
#include "ui/notice/ResourcesAchieveWindow.h"

#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/ui/WidgetPanel.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ResourcesAchieveWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot);
}

void ResourcesAchieveWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
}

void ResourcesAchieveWindow::OnUpdate() {
  std::deque<AchieveInfoNode>& queue = GameNotice::achieveInfoQueue();
  float now = engine::Time::realtimeSinceStartup();
  if (queue.empty() || now - mLastShowTime < showTimeSpace) return;
  // The spacing counts from the actual show, so a late frame is not made up for: with shows at
  // 10.0 and 10.5, the next one comes at 10.9 at the earliest.
  mLastShowTime = now;
  AchieveInfoNode info = std::move(queue.front());
  // The record leaves the queue before it is shown: if no item can be made, OnItemFinish runs
  // inside ShowAchieveUI and closes the window only on an empty queue.
  queue.pop_front();
  ShowAchieveUI(info);
}

std::string ResourcesAchieveWindow::GetAchieveText(const AchieveInfoNode& info) {
  // Tested first, so that the marker value is not printed as a count. A count of 5 turns "Gold"
  // into "Gold +5"; the red branch adds no plus sign.
  if (info.count == AchieveInfoNode::kNoCount) return info.name;
  if (info.count < 1) return "[ff0000]" + info.name + " " + std::to_string(info.count) + "[-]";
  return GameUtils::GetColorFormatString(info.name + " +" + std::to_string(info.count),
                                         GameUtils::GetQualityColor(static_cast<int>(info.qtype)));
}

void ResourcesAchieveWindow::ShowAchieveUI(const AchieveInfoNode& info) {
  ++mShowCount;
  engine::Ref<ResourcesAchieveUI> item;
  // Pooled entries that no longer refer to a live item are dropped on the way.
  while (!item && !mQuResourcesAchieveUI.empty()) {
    item = mQuResourcesAchieveUI.front();
    mQuResourcesAchieveUI.pop_front();
  }
  if (!item) {
    engine::GameObject* go = LoaderManager::InstantiateUIPrefab(kItemTemplate, mTrRoot.get());
    ResourcesAchieveUI* made = go ? go->GetComponent<ResourcesAchieveUI>() : nullptr;
    if (!made) {
      // Nothing will finish: count it out again so that the window can still close.
      if (go) engine::Object::Destroy(go);
      OnItemFinish(nullptr);
      return;
    }
    ++mMaxDepth;
    // The first item made gets maxDepth() + 1, the second + 2; a reused item keeps the depth it
    // was made with.
    if (engine::WidgetPanel* p = made->panel.get()) p->SetDepth(maxDepth() + mMaxDepth);
    engine::Ref<ResourcesAchieveWindow> self(this);
    // Set once when the item is made and kept through every reuse.
    made->actionFinish = [self](ResourcesAchieveUI* done) {
      if (ResourcesAchieveWindow* wnd = self.get()) wnd->OnItemFinish(done);
    };
    item = engine::Ref<ResourcesAchieveUI>(made);
  }
  item->StartShow(info.icon, info.qtype, GetAchieveText(info), kShowSeconds,
                  StartScale(info.qtype));
}

void ResourcesAchieveWindow::OnItemFinish(ResourcesAchieveUI* item) {
  if (item) {
    item->gameObject()->SetActive(false);
    mQuResourcesAchieveUI.emplace_back(item);
  }
  --mShowCount;
  // A record may have been queued just as the last item ended; the window then stays open for
  // OnUpdate to pick it up.
  if (mShowCount <= 0 && GameNotice::achieveInfoQueue().empty()) {
    mShowCount = 0;
    if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<ResourcesAchieveWindow>(false);
  }
}

}  // namespace varnos
