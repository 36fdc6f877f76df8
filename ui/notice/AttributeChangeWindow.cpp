/*
 * Drains the notice service's attribute queue and shows its entries as toast items that are reused
 * once they have finished. OnUpdate takes at most one entry per frame and passes it to
 * ShowAchieveUI, which picks the parent, finds or makes an item and starts it. A finished item
 * comes back through its actionFinish callback, which hides it and puts it at the end of the pool
 * that later calls draw from.
 */
#include "ui/notice/AttributeChangeWindow.h"

#include "data/assets/LoaderManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "ui/notice/GameNotice.h"

namespace varnos {

void AttributeChangeWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrPartnerRoot", mTrPartnerRoot);
  f("mTrCenterRoot", mTrCenterRoot);
}

void AttributeChangeWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
}

// Restarts the spacing clock, so an entry already queued waits too: opened at 10.0 s, the first
// shows in the first frame at or after 10.4 s.
void AttributeChangeWindow::OnOpenWindow() { mLastShowTime = engine::Time::realtimeSinceStartup(); }

void AttributeChangeWindow::OnUpdate() {
  std::deque<AttributeNoticeNode>& queue = GameNotice::attributeNoticeQueue();
  float now = engine::Time::realtimeSinceStartup();
  if (queue.empty() || now - mLastShowTime < showTimeSpace) return;
  mLastShowTime = now;
  AttributeNoticeNode info = std::move(queue.front());
  queue.pop_front();
  ShowAchieveUI(info);
}

void AttributeChangeWindow::ShowAchieveUI(const AttributeNoticeNode& info) {
  engine::Transform* place =
      GameNotice::isPartnerMode() ? mTrPartnerRoot.get() : mTrCenterRoot.get();
  engine::Ref<AttributeChangeUI> item;
  // A pooled item may have been destroyed meanwhile, which leaves its Ref empty; such entries are
  // dropped until a live one turns up.
  while (!item && !mQuAttributeChangeUI.empty()) {
    item = mQuAttributeChangeUI.front();
    mQuAttributeChangeUI.pop_front();
  }
  if (item) {
    // The item may last have played under the other root, so it is reparented and its local
    // transform reset.
    engine::Transform* t = item->transform();
    t->SetParent(place, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
  } else {
    engine::GameObject* go = LoaderManager::InstantiateUIPrefab(kItemTemplate, place);
    AttributeChangeUI* made = go ? go->GetComponent<AttributeChangeUI>() : nullptr;
    if (!made) {
      if (go) engine::Object::Destroy(go);
      return;
    }
    // Set once, at creation, and kept through every reuse of the item; the Ref is tested because
    // the item may finish after the window is gone.
    engine::Ref<AttributeChangeWindow> self(this);
    made->actionFinish = [self](AttributeChangeUI* done) {
      AttributeChangeWindow* wnd = self.get();
      if (!wnd || !done) return;
      done->gameObject()->SetActive(false);
      wnd->mQuAttributeChangeUI.emplace_back(done);
    };
    item = engine::Ref<AttributeChangeUI>(made);
  }
  item->StartShow(info.str, info.soundName, kShowSeconds, kStartScale);
}

}  // namespace varnos
