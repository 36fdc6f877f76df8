/*
 * Keeps UI windows in one registry by name and drives their life from creation to destruction.
 * Opening finds or creates a window, hands it its parameters, raises its depth and opens it.
 * Callbacks hooked up at creation maintain the queue of closed windows, which Update trims in
 * batches. Navigation saves the open windows as a record on a shared stack and later pops it to
 * rebuild that set. Loops that close windows walk a copy of the registry or of the relation keys,
 * because hooks run by a close may change the originals.
 */
#include "ui/window/UIManager.h"

#include <algorithm>
#include <memory>

#include "core/LayerManager.h"
#include "core/MainGame.h"
#include "core/base/Debuger.h"
#include "core/curves/Curve.h"
#include "core/timers/FramesTimer.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/WidgetPanel.h"
#include "platform/ui/WidgetRoot.h"
#include "ui/window/IGuideManager.h"

namespace varnos {

namespace {

constexpr const char* kUIRootName = "UIRoot";
constexpr const char* kCameraChild = "Camera";
constexpr const char* kTopNode = "top";
const engine::Vector3 kUIRootPosition{50, 50, 50};
const engine::Vector3 kShakeAmplitude{0.01f, 0.01f, 0};
constexpr float kShakeSeconds = 0.5f;

// An empty reference counts as closed, so callers need no null check of their own.
bool IsOpen(const engine::Ref<MyWindow>& w) { return w && w->hasOpen(); }

}  // namespace

// RecoveryCurrentNode asks this by registry name to decide which open windows may stay.
bool UIManager::OpNode::Contains(std::string_view name) const {
  return std::any_of(visibleList.begin(), visibleList.end(),
                     [name](const WndSaveData& d) { return d.wndName == name; });
}

// ---- access and set-up ----------------------------------------------------------------------

UIManager* UIManager::Instance() {
  // OnDestroy empties this slot, so the first call after the manager is destroyed builds a new
  // root.
  if (UIManager* m = sInstance.get()) return m;
  return NewUIManager();
}

UIManager* UIManager::NewUIManager() {
  engine::GameObject* root = LoaderManager::InstantiateUIPrefab(kUIRootName);
  if (!root) {
    // Windows still need a parent that survives scene loads; they only lack the camera.
    Debuger::LogError(std::string("Can not find the path = ") + kUIRootName);
    root = engine::GameObject::Create(kUIRootName);
  }
  root->transform()->SetPosition(kUIRootPosition);
  auto* manager = root->AddComponent<UIManager>();
  sInstance = engine::Ref<UIManager>(manager);
  root->DontDestroyOnLoad();
  return manager;
}

void UIManager::Awake() {
  // Without this child mCamera stays empty, and RefreshSceneSize leaves the stored size untouched.
  if (engine::Transform* cam = transform()->Find(kCameraChild))
    mCamera = engine::Ref<engine::Camera>(cam->gameObject()->GetComponent<engine::Camera>());
  mUiRoot = engine::Ref<engine::WidgetRoot>(gameObject()->GetComponent<engine::WidgetRoot>());
  // OnDestroy removes the handler by the same object and method pair, so the two must stay alike.
  engine::WidgetRoot::onScreenResize() +=
      engine::Action<>::Handler(this, &UIManager::ScreenSizeChanged);
}

void UIManager::OnDestroy() {
  // Only the bookkeeping is dropped here; no window is closed or destroyed by these calls.
  mDicWnd.Clear();
  mListRemoveWnd.clear();
  mDicRelatedWnd.clear();
  // A surplus manager being destroyed must not clear the slot of the one in use.
  if (sInstance.get() == this) sInstance.reset();
  engine::WidgetRoot::onScreenResize() -=
      engine::Action<>::Handler(this, &UIManager::ScreenSizeChanged);
}

// Only the names are stored. The windows are looked up or made when CloseTopWindow needs them.
void UIManager::SetBaseScreens(std::string mainScreen, std::string companion) {
  mBaseScreen = std::move(mainScreen);
  mBaseCompanion = std::move(companion);
}

void UIManager::SetTransParent(engine::Transform* child, engine::Transform* parent) {
  if (!child) return;
  // Resetting the local pose after the move puts the child at its parent's origin, unrotated and
  // unscaled, whatever pose it came with.
  child->SetParent(parent, false);
  child->SetLocalPosition({0, 0, 0});
  child->SetLocalRotation(engine::Quaternion::identity());
  child->SetLocalScale({1, 1, 1});
}

// ---- lookup and creation --------------------------------------------------------------------

MyWindow* UIManager::FindWindow(std::string_view winName) const {
  // The result is nullptr for an unknown name and also for an entry whose reference is empty.
  // OpenWindowByName then creates the window anew.
  const engine::Ref<MyWindow>* found = mDicWnd.Find(std::string(winName));
  return found ? found->get() : nullptr;
}

// Makes and registers the window but does not open it. The MyWindow component is fetched from the
// prefab's top object, and without it nothing is registered.
MyWindow* UIManager::CreateWindow(std::string_view winName) {
  std::string name(winName);
  engine::GameObject* instance = LoaderManager::InstantiateUIPrefab(name, transform());
  if (!instance) {
    Debuger::LogError("Can not find the path = " + name);
    return nullptr;
  }
  SetTransParent(instance->transform(), transform());
  auto* window = instance->GetComponent<MyWindow>();
  if (!window) {
    Debuger::LogError("Can not find the Component = " + name);
    // Left in place it would cover the screen and take every touch.
    engine::Object::Destroy(instance);
    return nullptr;
  }
  // Hooked up before the manager first opens the window, so the closed-window queue and the guide
  // hear of that opening too.
  window->actionOpen += MyWindow::WindowAction::Handler(this, &UIManager::OnWndOpen);
  window->actionClose += MyWindow::WindowAction::Handler(this, &UIManager::OnWndClose);
  // The requested name becomes the key, and navigation records and NameOf use this same key.
  mDicWnd.Set(name, engine::Ref<MyWindow>(window));
  return window;
}

void UIManager::DistoryWindow(std::string_view winName) {
  MyWindow* window = FindWindow(winName);
  if (!window) return;
  // Taken off the waiting queue first, so Update cannot pick the same window for a second
  // destruction.
  RemoveFromRemoveList(window);
  engine::Object::Destroy(window->gameObject());
  mDicWnd.Erase(std::string(winName));
}

// Empty references are swept out in the same pass.
void UIManager::RemoveFromRemoveList(const MyWindow* wnd) {
  std::erase_if(mListRemoveWnd,
                [wnd](const engine::Ref<MyWindow>& w) { return !w || w.get() == wnd; });
}

// The registry is indexed by name only, so the way back from window to name is a scan.
std::string UIManager::NameOf(const MyWindow* wnd) const {
  for (const auto& [name, w] : mDicWnd)
    if (w.get() == wnd) return name;
  return {};
}

std::vector<MyWindow*> UIManager::removeList() const {
  std::vector<MyWindow*> out;
  for (const auto& w : mListRemoveWnd)
    if (w) out.push_back(w.get());
  return out;
}

// ---- opening --------------------------------------------------------------------------------

MyWindow* UIManager::OpenWindowByName(std::string_view winName,
                                      const std::optional<ParamList>& param, bool usenode) {
  std::string name(winName);
  // Recorded before the window opens, so the record holds the screens it covers. The stack is
  // shared between managers, so only the registered one writes to it.
  if (usenode && sInstance.get() == this) RecordCurrentNode(name);
  MyWindow* window = FindWindow(name);
  if (!window) window = CreateWindow(name);
  if (!window) return nullptr;
  // The parameters must be in place before OnOpenWndow, which opens the window.
  window->SetWndParamList(param);
  OnOpenWndow(window);
  return window;
}

void UIManager::OnOpenWndow(MyWindow* window) {
  if (window->IsFullScreen() || window->IsCloseCamera()) {
    // The callback fires a frame later, when manager or window may be gone, so it holds references
    // instead of raw pointers.
    engine::Ref<UIManager> self(this);
    engine::Ref<MyWindow> opened(window);
    // The wait lets OpenWindow below run first; the other windows are closed only after the new
    // one has opened.
    TimerManager::StartFramer(1, TimeMode::Once, [self, opened] {
      if (UIManager* m = self.get()) m->OnFullScreenOpened(opened);
    });
  }
  // The window itself is left out of the search, or reopening it would push it ever higher. With
  // nothing else open the result is 5 + 2 = 7; above a window reaching 20 it is 22.
  if (window->IsResetOpenDepth()) window->SetDepth(GetTheHighestDepth(window) + 2);
  window->OpenWindow(false);
}

void UIManager::OnFullScreenOpened(const engine::Ref<MyWindow>& opened) {
  MyWindow* window = opened.get();
  // A window closed again during the one-frame wait must not close the others.
  if (window && window->hasOpen() && window->IsFullScreen()) {
    // Openers are spared: a related window that fills the screen keeps the windows it was opened
    // from open behind it.
    std::vector<MyWindow*> openers = GetOpeners(window);
    std::vector<engine::Ref<MyWindow>> others;
    for (const auto& [name, w] : mDicWnd) others.push_back(w);
    for (const auto& w : others) {
      // Tested again for each window, as closing an earlier one may already have closed this one
      // through its hooks.
      if (!IsOpen(w) || w.get() == window || w->IsIndependent()) continue;
      if (std::find(openers.begin(), openers.end(), w.get()) != openers.end()) continue;
      w->CloseWindow();
    }
  }
  // Runs outside the full-screen test because a window that merely closes the camera comes here
  // too.
  UpdateFollowCamera();
}

MyWindow* UIManager::OpenRelatedWindowByName(std::string_view winName, MyWindow* mWnd,
                                             const std::optional<ParamList>& param) {
  // A related window closes when its last opener closes, so an opener that is not open could not
  // govern it.
  if (!mWnd || !mWnd->hasOpen()) return nullptr;
  // Related windows get no navigation record of their own; they are saved as part of the records
  // made for other windows.
  MyWindow* window = OpenWindowByName(winName, param, false);
  if (!window) return nullptr;
  std::vector<engine::Ref<MyWindow>>* openers = FindOpeners(window);
  if (!openers) {
    mDicRelatedWnd.emplace_back(engine::Ref<MyWindow>(window),
                                std::vector<engine::Ref<MyWindow>>{});
    // Taken after the append, because growing the vector moves its entries.
    openers = &mDicRelatedWnd.back().second;
  }
  // An opener is listed once. CloseWindow erases a single entry, so a duplicate would keep the
  // related window open after its opener closed.
  if (std::find(openers->begin(), openers->end(), mWnd) == openers->end())
    openers->emplace_back(mWnd);
  return window;
}

// The pointer leads into mDicRelatedWnd and goes stale when an entry is added or removed, so fetch
// it again after anything that may do so.
std::vector<engine::Ref<MyWindow>>* UIManager::FindOpeners(const MyWindow* related) {
  if (!related) return nullptr;
  for (auto& [key, openers] : mDicRelatedWnd)
    if (key.get() == related) return &openers;
  return nullptr;
}

std::vector<MyWindow*> UIManager::GetOpeners(const MyWindow* related) const {
  std::vector<MyWindow*> out;
  if (!related) return out;
  for (const auto& [key, openers] : mDicRelatedWnd) {
    if (key.get() != related) continue;
    for (const auto& o : openers)
      if (o) out.push_back(o.get());
  }
  return out;
}

// ---- closing --------------------------------------------------------------------------------

void UIManager::CloseWindow(MyWindow* gui, bool usenode) {
  // With gui null or already closed, the clean-up of relations below still runs.
  if (gui && gui->hasOpen()) gui->CloseWindow();

  // Keys first: a window closed below may close others through its hooks.
  std::vector<engine::Ref<MyWindow>> keys;
  for (const auto& entry : mDicRelatedWnd) keys.push_back(entry.first);
  std::vector<engine::Ref<MyWindow>> marked;
  for (const auto& key : keys) {
    // Looked up afresh for each key, since an earlier close may have changed the relations.
    std::vector<engine::Ref<MyWindow>>* openers = key ? FindOpeners(key.get()) : nullptr;
    if (!openers) continue;
    // Closed openers are pruned, except gui: it has just been closed, but the search below must
    // still find it to learn that this window lost an opener.
    std::erase_if(*openers, [gui](const engine::Ref<MyWindow>& o) {
      return !o || (!o->hasOpen() && o.get() != gui);
    });
    if (IsOpen(key)) {
      auto at = gui ? std::find(openers->begin(), openers->end(), gui) : openers->end();
      if (at != openers->end()) {
        openers->erase(at);
        // With two openers, closing the first leaves one in the list and the window open; closing
        // the second empties the list and closes the window too.
        if (openers->empty()) {
          marked.push_back(key);
          key->CloseWindow();
        }
      }
    } else {
      // The related window is closed already, so its relation has nothing left to govern.
      marked.push_back(key);
    }
  }
  // Entries are removed after the loop, in one pass that also drops those whose window is gone.
  std::erase_if(mDicRelatedWnd, [&marked](const auto& entry) {
    return !entry.first || std::find(marked.begin(), marked.end(), entry.first) != marked.end();
  });

  // The record is restored after the closings, so windows it brings back are not caught by the
  // relation pass above.
  if (usenode) RecoveryCurrentNode();
  UpdateFollowCamera();
}

void UIManager::CloseAllWnd(std::string_view expname) {
  std::vector<engine::Ref<MyWindow>> all;
  for (const auto& [name, w] : mDicWnd) all.push_back(w);
  // Independent windows are closed as well; the name passed in is the one exception.
  for (const auto& w : all)
    if (IsOpen(w) && w->wndName() != expname) w->CloseWindow();
  if (*sFollowCamera) (*sFollowCamera)(true);
}

MyWindow* UIManager::BaseScreenWindow(const std::string& name) {
  // An empty name means no screen was set, and returning here keeps CreateWindow from logging an
  // error for it.
  if (name.empty()) return nullptr;
  if (MyWindow* w = FindWindow(name)) return w;
  return CreateWindow(name);
}

bool UIManager::CloseTopWindow() {
  // Worked out before anything is created or closed, since the steps below change which windows
  // are open.
  bool hadOpen = false;
  for (const auto& [name, w] : mDicWnd)
    if (IsOpen(w) && !w->IsLockDepth()) hadOpen = true;

  // A missing base screen is created here but not opened; RecoveryCurrentNode opens it below.
  MyWindow* mainScreen = BaseScreenWindow(mBaseScreen);
  MyWindow* companion = BaseScreenWindow(mBaseCompanion);
  // Earlier records are dropped, so later back steps cannot return to screens from before this
  // reset.
  ClearOpStack();

  if (!mainScreen && !companion) {
    // No base screen to return to: the open window everything else stacks on stays, with its
    // companions, so that the player is never left without a screen.
    MyWindow* base = nullptr;
    // The lowest open window wins, leaving out depth-locked and guide-layer ones: of depths 7, 12
    // and 20, the one at 7 stays.
    for (const auto& [name, w] : mDicWnd) {
      if (!IsOpen(w) || w->IsLockDepth() || w->guideLayerWnd()) continue;
      if (!base || w->depth() < base->depth()) base = w.get();
    }
    if (!base) {
      Debuger::LogError("CloseTopWindow: no base screen is registered or can be made");
      return hadOpen;
    }
    std::vector<engine::Ref<MyWindow>> all;
    for (const auto& [name, w] : mDicWnd) all.push_back(w);
    for (const auto& w : all) {
      if (!IsOpen(w) || w.get() == base || w->IsLockDepth()) continue;
      std::vector<MyWindow*> openers = GetOpeners(w.get());
      if (std::find(openers.begin(), openers.end(), base) != openers.end()) continue;
      w->CloseWindow();
    }
    UpdateFollowCamera();
    return hadOpen;
  }

  // The return is phrased as a hand-made record, so RecoveryCurrentNode does the closing, opening
  // and depth setting as for any other. Its forceClose makes independent windows close too.
  OpNode node;
  node.mainGui = kTopNode;
  node.forceClose = true;
  if (mainScreen) {
    WndSaveData entry;
    entry.wndName = mBaseScreen;
    // The main screen at -1 lies under the companion at 0, and both lie under windows given a
    // fresh depth on opening, which start at 7.
    entry.depth = -1;
    if (companion) entry.relatedWnd = std::vector<std::string>{mBaseCompanion};
    node.visibleList.push_back(std::move(entry));
  }
  if (companion) {
    WndSaveData entry;
    entry.wndName = mBaseCompanion;
    entry.depth = 0;
    node.visibleList.push_back(std::move(entry));
  }
  sOpStack->push_back(std::move(node));
  RecoveryCurrentNode();
  return hadOpen;
}

void UIManager::DestoryWnds() {
  std::vector<engine::Ref<MyWindow>> all;
  for (const auto& [name, w] : mDicWnd) all.push_back(w);
  // Closing first lets the close callbacks run, which DistoryWindow skips.
  for (const auto& w : all)
    if (IsOpen(w)) w->CloseWindow();
  for (const auto& w : all)
    if (w) engine::Object::Destroy(w->gameObject());
  // Cleared last, because the closings above put windows into the removal queue.
  mDicWnd.Clear();
  mListRemoveWnd.clear();
  mDicRelatedWnd.clear();
}

// ---- navigation -----------------------------------------------------------------------------

std::string UIManager::RecordCurrentNode(const std::string& name) {
  std::vector<OpNode>& stack = *sOpStack;
  // Opening the same screen twice in a row adds one record, not two; the empty result tells that
  // nothing was recorded.
  if (!stack.empty() && stack.back().mainGui == name) return "";
  OpNode node;
  node.mainGui = name;
  for (const auto& [key, w] : mDicWnd) {
    // Independent windows are left out, and a normal restore leaves them open in turn.
    if (!IsOpen(w) || w->IsIndependent() || w->IsLimitRecord()) continue;
    WndSaveData entry;
    entry.wndName = key;
    entry.paramList = w->GetWndParamList();
    entry.depth = w->depth();
    // A window with no relation entry keeps relatedWnd unset, and restoring it leaves relations
    // alone. An entry whose openers are all closed gives an empty list instead.
    if (const auto* openers = FindOpeners(w.get())) {
      // Openers are saved by name, since a window may be destroyed and made again before the
      // record is restored.
      std::vector<std::string> names;
      for (const auto& o : *openers)
        if (IsOpen(o)) names.push_back(NameOf(o.get()));
      entry.relatedWnd = std::move(names);
    }
    node.visibleList.push_back(std::move(entry));
  }
  // The record is pushed even with no windows in it; RecoveryCurrentNode skips such records.
  stack.push_back(std::move(node));
  return name;
}

void UIManager::RecoveryCurrentNode() {
  // Empty records on top are discarded first: restoring one would close the dependent windows and
  // bring nothing back.
  std::vector<OpNode>& stack = *sOpStack;
  while (!stack.empty() && stack.back().visibleList.empty()) stack.pop_back();
  // With no record left, the open windows stay as they are and the event tells its listener that
  // the stack has run out.
  if (stack.empty()) {
    if (actionRecoveryEvent) actionRecoveryEvent();
    return;
  }
  // Taken off the stack before any window is touched, so hooks that record or restore cannot
  // disturb the record in use.
  OpNode node = std::move(stack.back());
  stack.pop_back();

  std::vector<std::pair<std::string, engine::Ref<MyWindow>>> all(mDicWnd.begin(), mDicWnd.end());
  for (const auto& [name, w] : all) {
    // Windows that the record also holds stay open, which spares them a close and a reopening.
    if (!IsOpen(w) || node.Contains(name)) continue;
    if (node.forceClose || !w->IsIndependent()) w->CloseWindow();
  }
  for (const WndSaveData& entry : node.visibleList) {
    MyWindow* w = FindWindow(entry.wndName);
    bool created = false;
    if (!w) {
      w = CreateWindow(entry.wndName);
      created = w != nullptr;
    }
    if (!w) continue;
    // A window that stayed open keeps its current parameters and is not opened again; only its
    // depth is put back.
    if (created || !w->hasOpen()) {
      w->SetWndParamList(entry.paramList);
      w->OpenWindow(true);
    }
    // Set after the opening, so the saved depth overrides one set while opening.
    w->SetDepth(entry.depth);
  }
  // Relations need a second pass: an opener may stand later in the list and not exist until the
  // first pass has made it.
  for (const WndSaveData& entry : node.visibleList) {
    if (!entry.relatedWnd) continue;
    MyWindow* w = FindWindow(entry.wndName);
    if (!w) continue;
    std::vector<engine::Ref<MyWindow>> openers;
    for (const std::string& name : *entry.relatedWnd)
      if (MyWindow* o = FindWindow(name)) openers.emplace_back(o);
    // The saved openers replace the present ones instead of being merged with them.
    if (auto* existing = FindOpeners(w)) {
      *existing = std::move(openers);
    } else {
      mDicRelatedWnd.emplace_back(engine::Ref<MyWindow>(w), std::move(openers));
    }
  }
  UpdateFollowCamera();
}

// Drops the records above the named one, then restores that one, which shows what was open before
// that window opened. With records bag and shop, asking for bag discards shop. An unknown name
// empties the stack and ends in the recovery event.
void UIManager::RecoveryNode(std::string_view name) {
  std::vector<OpNode>& stack = *sOpStack;
  while (!stack.empty() && stack.back().mainGui != name) stack.pop_back();
  RecoveryCurrentNode();
}

// The name comes back whether or not a record was found for it.
std::string UIManager::RecoveryLastNode(const std::string& name) {
  RecoveryNode(name);
  return name;
}

// ---- queries --------------------------------------------------------------------------------

int UIManager::GetTheHighestDepth(const MyWindow* exceptWnd) const {
  // The floor of 5 applies when nothing else is open or when the open windows all lie lower, as
  // the base screens may.
  int highest = kBaseDepth;
  for (const auto& [name, w] : mDicWnd) {
    // Depth-locked windows are ignored, so one pinned high does not drag newly opened windows up
    // with it.
    if (!IsOpen(w) || w.get() == exceptWnd || w->IsLockDepth()) continue;
    highest = std::max(highest, w->maxDepth());
  }
  return highest;
}

bool UIManager::HasCloseCameraWnd() const {
  for (const auto& [name, w] : mDicWnd)
    if (IsOpen(w) && w->IsCloseCamera()) return true;
  return false;
}

// The comparison is strict, so a window at equal depth is not on top, and gui needs no exclusion
// from the scan.
bool UIManager::HasTopperWnd(const MyWindow* gui) {
  UIManager* m = sInstance.get();
  if (!m || !gui) return false;
  int own = gui->maxDepth();
  for (const auto& [name, w] : m->mDicWnd)
    if (IsOpen(w) && !w->guideLayerWnd() && w->maxDepth() > own) return true;
  return false;
}

// Asks the whole registry, not just the window that changed: with two camera-closing windows open,
// closing one leaves the follow camera off.
void UIManager::UpdateFollowCamera() const {
  if (*sFollowCamera) (*sFollowCamera)(!HasCloseCameraWnd());
}

// ---- window callbacks -----------------------------------------------------------------------

void UIManager::AskGuide(const MyWindow* wnd) const {
  // Guide-layer windows are skipped, so their own opening and closing does not set off another
  // guide update.
  if (wnd->guideLayerWnd()) return;
  if (IGuideManager* guide = IGuideManager::Instance()) guide->UpdateGuide();
}

void UIManager::OnWndOpen(MyWindow* wnd) {
  // A reopened window must leave the queue, or Update could destroy it while it is shown.
  RemoveFromRemoveList(wnd);
  AskGuide(wnd);
}

void UIManager::OnWndClose(MyWindow* wnd) {
  // Removing before appending lists the window once, at its latest closing, which keeps the queue
  // ordered from oldest to newest.
  RemoveFromRemoveList(wnd);
  mListRemoveWnd.emplace_back(wnd);
  AskGuide(wnd);
}

// ---- per frame ------------------------------------------------------------------------------

void UIManager::Update() {
  // The first frame measures the screen once, without waiting for a resize event.
  if (!mUpdated) {
    mUpdated = true;
    ScreenSizeChanged();
  }
  if (!MainGame::isUpdateFrame()) return;
  // Windows destroyed elsewhere must neither count towards the limit nor reach the batch, which
  // uses its pointers unchecked.
  std::erase_if(mListRemoveWnd, [](const engine::Ref<MyWindow>& w) { return !w; });
  // Ten waiting windows are left alone; with eleven, the eight closed longest ago are destroyed
  // and three remain for quick reopening.
  if (mListRemoveWnd.size() <= kMaxRemoveWnd) return;
  std::vector<engine::Ref<MyWindow>> batch(
      mListRemoveWnd.begin(), mListRemoveWnd.begin() + static_cast<std::ptrdiff_t>(kDestroyBatch));
  mListRemoveWnd.erase(mListRemoveWnd.begin(),
                       mListRemoveWnd.begin() + static_cast<std::ptrdiff_t>(kDestroyBatch));
  for (const auto& w : batch) {
    MyWindow* window = w.get();
    // Unregistered by the entry that holds it, whatever name it was made under.
    std::string key = NameOf(window);
    if (!key.empty()) mDicWnd.Erase(key);
    engine::Object::Destroy(window->gameObject());
  }
}

void UIManager::ScreenSizeChanged() {
  if (!isActiveAndEnabled()) return;
  engine::Ref<UIManager> self(this);
  // The measuring runs a frame later, so the manager is reached through a reference that may be
  // empty by then.
  StartRoutine(FramesTimer::Start(std::make_shared<FramesTimer>(), this,
                                  FramesTimer::MakeWaitForFrames(1), [self] {
                                    if (UIManager* m = self.get()) m->RefreshSceneSize();
                                  }));
}

void UIManager::RefreshSceneSize() {
  engine::WidgetRoot* root = mUiRoot.get();
  if (!root) return;
  auto* panel = root->gameObject()->GetComponent<engine::WidgetPanel>();
  engine::Transform* cam = transform()->Find(kCameraChild);
  if (!panel || !cam) return;
  // Corners 0 and 2 are opposite, so their difference in camera space gives the size, and the
  // root's offset in the world cancels out. For x at -640 and 640 the width is 1280.
  std::array<engine::Vector3, 4> corners = panel->worldCorners();
  engine::Vector3 bottomLeft = cam->InverseTransformPoint(corners[0]);
  engine::Vector3 topRight = cam->InverseTransformPoint(corners[2]);
  *sWidth = topRight.x - bottomLeft.x;
  *sHeight = topRight.y - bottomLeft.y;
}

// ---- input and effects ----------------------------------------------------------------------

bool UIManager::RaycastUI(const engine::Vector2& pos) {
  engine::Camera* cam = engine::EventCamera::mainCamera();
  if (!cam) return false;
  engine::RaycastHit hit;
  // No layer mask is passed here, unlike in GetRaycastPosition, and the reach is 10 units instead
  // of 1000.
  return engine::Physics::Raycast(cam->ScreenPointToRay({pos.x, pos.y, 0}), hit,
                                  kRaycastUIDistance);
}

// The zero vector is returned both without a camera and without a hit on the UI layers.
engine::Vector3 UIManager::GetRaycastPosition(const engine::Vector2& pos) {
  engine::Camera* cam = engine::EventCamera::mainCamera();
  if (!cam) return {0, 0, 0};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay({pos.x, pos.y, 0}), hit,
                                kRaycastPositionDistance,
                                static_cast<std::uint32_t>(LayerManager::uiLayerMask())))
    return {0, 0, 0};
  return hit.point;
}

engine::WidgetPanel* UIManager::EnableDragUIPanel() {
  // Made on first use, then merely switched on and off. Its depth of 10000 lies far above the
  // values opening normally hands out, which start at 7.
  if (!dragUIPanel) {
    engine::GameObject* go = engine::GameObject::Create("DragPanel");
    SetTransParent(go->transform(), transform());
    go->SetLayer(LayerManager::uiLayer());
    auto* panel = go->AddComponent<engine::WidgetPanel>();
    panel->SetDepth(kDragPanelDepth);
    dragUIPanel = engine::Ref<engine::WidgetPanel>(panel);
  }
  dragUIPanel->gameObject()->SetActive(true);
  return dragUIPanel.get();
}

void UIManager::DisableDragUIRoot() {
  if (dragUIPanel) dragUIPanel->gameObject()->SetActive(false);
}

void UIManager::ShakePosition() {
  for (engine::EventCamera* ec : engine::EventCamera::list()) {
    engine::Transform* t = ec->transform();
    // Offsets are added to this resting position, not to the current one, so the random steps do
    // not add up to a drift.
    engine::Vector3 rest = t->localPosition();
    // The curve runs for half a second, and the camera's transform may be gone before it ends.
    engine::Ref<engine::Transform> ref(t);
    Curve::StartCurve(
        ec->gameObject(), Curve::GenerInstanceID(), Ease::Type::Linear, 0.0f, 1.0f, kShakeSeconds,
        [ref, rest](float f) {
          if (!ref) return;
          // The shake dies down as the curve advances: at f = 0.5 the offset is at most 0.005 on
          // either axis, and at 1 it is zero.
          float left = 1.0f - f;
          ref->SetLocalPosition(
              rest + engine::Vector3(engine::Random::Range(-1.0f, 1.0f) * kShakeAmplitude.x * left,
                                     engine::Random::Range(-1.0f, 1.0f) * kShakeAmplitude.y * left,
                                     0));
        },
        [ref, rest] {
          // Puts the exact resting position back, whatever the last step left.
          if (ref) ref->SetLocalPosition(rest);
        });
  }
}

}  // namespace varnos
