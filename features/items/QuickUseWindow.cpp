/*
 * Turns queued item offers into pop-up cards: OnSetWndParamList only queues, OnUpdate takes one
 * offer per interval and fills a card from GetQuickShowUI, and a finished card comes back through
 * OnFinish to be hidden and pooled. mListShow holds the cards on screen, and the last one to
 * finish with nothing queued closes the window.
 */
#include "features/items/QuickUseWindow.h"

#include <algorithm>

#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "ui/window/UIManager.h"

namespace varnos {

void QuickUseWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot);
}

void QuickUseWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
}

void QuickUseWindow::OnSetWndParamList(const ParamList& params) {
  const auto* item = Param<std::shared_ptr<ItemInfo>>(params, 0);
  const auto* partner = Param<std::shared_ptr<PartnerInfo>>(params, 1);
  // The oldest offers go first; with the limit at 25 and 25 waiting, one is dropped and the new
  // offer makes 25 again.
  while (mQuShowItemNode.size() >= static_cast<std::size_t>(GameUtils::maxQueueWaitCount))
    mQuShowItemNode.pop_front();
  mQuShowItemNode.push_back(ShowItemNode{item ? *item : nullptr, partner ? *partner : nullptr, 1});
}

void QuickUseWindow::OnUpdate() {
  if (mQuShowItemNode.empty()) return;
  float now = engine::Time::realtimeSinceStartup();
  if (now - mLastTime < kShowSpace) return;
  mLastTime = now;
  ShowItemNode node = std::move(mQuShowItemNode.front());
  mQuShowItemNode.pop_front();
  QuickShowUI* card = GetQuickShowUI();
  if (!card) return;
  mListShow.emplace_back(card);
  UIManager* ui = UIManager::TryGetInstance();
  // Starting from mMaxDepth keeps a new card above the earlier ones: with mMaxDepth 40 and 35 as
  // the highest open depth, it gets 41.
  int depth = std::max(mMaxDepth, ui ? ui->GetTheHighestDepth(nullptr) : 0) + 1;
  mMaxDepth = depth;
  card->RefreshData(node, depth);
}

QuickShowUI* QuickUseWindow::GetQuickShowUI() {
  ++mShowingCount;
  // Pooled references that no longer yield a card are dropped along the way.
  while (!mQuQuickShowUI.empty()) {
    engine::Ref<QuickShowUI> idle = mQuQuickShowUI.front();
    mQuQuickShowUI.pop_front();
    if (QuickShowUI* card = idle.get()) {
      card->gameObject()->SetActive(true);
      return card;
    }
  }
  engine::Transform* root = mTrRoot ? mTrRoot.get() : transform();
  QuickShowUI* card = GameUtils::GetNewUI<QuickShowUI>(root, kCardTemplate);
  if (!card) {
    --mShowingCount;
    return nullptr;
  }
  engine::Ref<QuickUseWindow> self(this);
  card->actionOnFinished = [self](QuickShowUI* done) {
    if (QuickUseWindow* w = self.get()) w->OnFinish(done);
  };
  return card;
}

void QuickUseWindow::OnFinish(QuickShowUI* card) {
  auto it = std::find_if(mListShow.begin(), mListShow.end(),
                         [card](const engine::Ref<QuickShowUI>& c) { return c.get() == card; });
  // A card not listed as shown is ignored, so finishing twice cannot pool it twice or lower the
  // count twice.
  if (it != mListShow.end()) {
    mListShow.erase(it);
    card->gameObject()->SetActive(false);
    mQuQuickShowUI.emplace_back(card);
    --mShowingCount;
  }
  if (hasOpen() && mListShow.empty() && mQuShowItemNode.empty()) {
    if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
  }
}

void QuickUseWindow::OnCloseWindow() {
  // Iterates over a copy, because each card's OnFinish leads back to OnFinish above, which erases
  // from mListShow.
  std::vector<engine::Ref<QuickShowUI>> shown = mListShow;
  for (const auto& ref : shown)
    if (QuickShowUI* card = ref.get()) card->OnFinish();
  mQuShowItemNode.clear();
  mMaxDepth = 0;
}

}  // namespace varnos
