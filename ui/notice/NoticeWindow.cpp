/*
 * Shows notice rows in two independent streams, a stack of toast lines and a single pop line.
 * ShowNotcie only queues; OnUpdate starts at most one entry of each stream per frame, spacing
 * toasts by kToastSpace and holding a pop until the last one has ended. Toast lines move between
 * the mQuNotice pool and mListShowingNotice, which keeps the newest in front and gives Layout its
 * order. When a line or a pop ends, CheckClose closes the window if nothing is showing or waiting.
 */
#include "ui/notice/NoticeWindow.h"

#include <algorithm>

#include "core/curves/Curve.h"
#include "data/tables/GameNoticeType.h"
#include "data/tables/TextRows.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

void SetWidgetsAlpha(engine::Transform* t, float alpha) {
  if (!t) return;
  for (engine::Widget* w : t->gameObject()->GetComponentsInChildren<engine::Widget>(true))
    w->SetAlpha(alpha);
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void NoticeWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrNotice", mTrNotice);
  f("mGoNoticeNode", mGoNoticeNode);
  f("mTrPop", mTrPop);
  f("mLabPopInfo", mLabPopInfo);
}

void NoticeWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
  if (NoticeNodeUI* line = mGoNoticeNode.get()) {
    SetShown(line, false);
    // The line built into the window serves twice: as the first pooled line and as the pattern
    // ShowNotice clones.
    mQuNotice.push_back(mGoNoticeNode);
  }
  SetShown(mTrPop.get(), false);
}

void NoticeWindow::ShowNotcie(std::shared_ptr<const GameNoticeData> data, std::string str) {
  if (!data) return;
  // Read before data is moved into the queue; every type other than notice goes to the pop queue.
  bool toast = data->noticeType() == GameNoticeType::notice;
  std::deque<NoticeStData>& queue = toast ? mQu : mPopQu;
  queue.push_back({std::move(data), std::move(str)});
  while (queue.size() >= maxNoticeCount) queue.pop_front();
}

void NoticeWindow::OnUpdate() {
  float now = engine::Time::realtimeSinceStartup();
  if (!mQu.empty() && now - mUpdateLastTime > kToastSpace) {
    mUpdateLastTime = now;
    NoticeStData next = std::move(mQu.front());
    mQu.pop_front();
    ShowNotice(next);
  }
  if (!mPopQu.empty() && !mIsShowPop) {
    NoticeStData next = std::move(mPopQu.front());
    mPopQu.pop_front();
    ShowPop(next);
  }
}

// Looks for a line in three places: the pool, then a clone while fewer than maxShowCount lines
// show, then the oldest showing line. With a limit of 3 and C, B, A showing, a fourth toast takes
// over the line of A and moves to the front.
void NoticeWindow::ShowNotice(const NoticeStData& data) {
  engine::Ref<NoticeNodeUI> line;
  while (!line && !mQuNotice.empty()) {
    line = mQuNotice.front();
    mQuNotice.pop_front();
  }
  if (!line) {
    // Dead entries would count against the limit, and the line taken from the back below is used
    // without a null test.
    std::erase_if(mListShowingNotice, [](const auto& l) { return !l; });
    if (mListShowingNotice.size() < static_cast<std::size_t>(maxShowCount)) {
      if (NoticeNodeUI* pattern = mGoNoticeNode.get())
        line = engine::GameObject::Instantiate(pattern, mTrNotice.get());
    } else {
      line = mListShowingNotice.back();
      mListShowingNotice.pop_back();
      // Without this the old fade's end would hide the line and pool it while it shows the new
      // text.
      line->RemoveShow();
    }
  }
  NoticeNodeUI* node = line.get();
  if (!node) return;
  if (engine::TextLabel* label = node->mLabInfo.get()) label->SetText(data.mStrInfo);
  SetShown(node, true);
  engine::Ref<NoticeWindow> self(this);
  node->ShowNormalAni([self](NoticeNodeUI* ended) {
    if (NoticeWindow* wnd = self.get()) wnd->OnLineEnd(ended);
  });
  mListShowingNotice.insert(mListShowingNotice.begin(), line);
  Layout();
}

void NoticeWindow::Layout() {
  int i = 0;
  for (const auto& ref : mListShowingNotice) {
    NoticeNodeUI* line = ref.get();
    if (!line) continue;
    engine::AtlasSprite* bk = line->mSprBk.get();
    engine::Vector3 p = line->transform()->localPosition();
    p.y = static_cast<float>(LineY(i, bk ? bk->height() : 0));
    line->transform()->SetLocalPosition(p);
    // Counts live lines only, so a dead entry leaves no gap in the stack.
    ++i;
  }
}

void NoticeWindow::OnLineEnd(NoticeNodeUI* line) {
  std::erase_if(mListShowingNotice, [line](const auto& l) { return !l || l.get() == line; });
  SetShown(line, false);
  mQuNotice.emplace_back(line);
  CheckClose();
}

void NoticeWindow::ShowPop(const NoticeStData& data) {
  // Stays set until OnPopEnd, which keeps OnUpdate from starting another pop on the same label.
  mIsShowPop = true;
  engine::Transform* pop = mTrPop.get();
  if (pop) pop->gameObject()->SetActive(true);
  SetWidgetsAlpha(pop, 1);
  if (engine::TextLabel* label = mLabPopInfo.get()) label->SetText(data.mStrInfo);
  engine::Ref<NoticeWindow> self(this);
  Curve::StartCurve(
      Ease::Type::QuadIn, 1.0f, 0.0f, kPopFade,
      [self](float a) {
        if (NoticeWindow* wnd = self.get()) SetWidgetsAlpha(wnd->mTrPop.get(), a);
      },
      [self] {
        if (NoticeWindow* wnd = self.get()) wnd->OnPopEnd();
      },
      kPopDelay);
}

void NoticeWindow::OnPopEnd() {
  SetShown(mTrPop.get(), false);
  // Lowered before CheckClose, which would otherwise count this pop as showing and leave the
  // window open.
  mIsShowPop = false;
  CheckClose();
}

void NoticeWindow::CheckClose() {
  bool showing = std::any_of(mListShowingNotice.begin(), mListShowingNotice.end(),
                             [](const auto& l) { return static_cast<bool>(l); });
  if (showing || !mQu.empty() || !mPopQu.empty() || mIsShowPop) return;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<NoticeWindow>(false);
}

}  // namespace varnos
