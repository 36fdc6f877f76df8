#include "ui/list/LongPressHelper.h"

#include <algorithm>

#include "core/MainGame.h"
#include "core/timers/TimerManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/PointerListener.h"

namespace varnos {

std::shared_ptr<LongPressHelper> LongPressHelper::Get(engine::GameObject* go, Callback fun,
                                                      float minSpace, float maxSpace,
                                                      std::int32_t addStep) {
  auto helper = std::make_shared<LongPressHelper>(go, std::move(fun), minSpace, maxSpace, addStep);
  helper->Install();
  return helper;
}

LongPressHelper::LongPressHelper(engine::GameObject* go, Callback fun, float minSpace,
                                 float maxSpace, std::int32_t addStep)
    : mGo(go),
      mFun(std::move(fun)),
      mMinSpace(minSpace),
      mMaxSpace(maxSpace),
      mAddStep(addStep),
      mSpace(maxSpace) {
  mNowCount = 1;
  ReSet();
}

// A pending timer holds the helper weakly and does nothing once it is gone.
LongPressHelper::~LongPressHelper() = default;

void LongPressHelper::Install() {
  engine::GameObject* go = mGo.get();
  if (!go) return;
  engine::PointerListener* listener = engine::PointerListener::Get(go);
  // The listener's handlers own the helper; the helper only watches the button.
  std::shared_ptr<LongPressHelper> self = shared_from_this();
  listener->onClick = [self](engine::GameObject* g) { self->OnClick(g); };
  listener->onPress = [self](engine::GameObject* g, bool pressed) { self->OnPress(g, pressed); };
}

void LongPressHelper::ReSet() {
  mCallCount = 0;
  mSpace = mMaxSpace;
  mTime = 0;
  mNowCount = 1;
  if (engine::GameObject* go = mGo.get()) mStartPos = go->transform()->position();
}

void LongPressHelper::OnPress(engine::GameObject* /*go*/, bool pressed) {
  mbPress = pressed;
  if (!pressed) {
    mHoldCalled = mCallCount > 0;
    StopRepeat();
    ReSet();
    return;
  }
  mHoldCalled = false;
  // The toolkit tells the click after the release: a tap's click has counted since the last
  // reset, and a hold must start from 1 all the same.
  ReSet();
  // One timer per helper: a second press restarts it instead of adding another.
  if (mTimerId == 0) mTimerId = TimerManager::GenerInstanceID();
  std::weak_ptr<LongPressHelper> weak = weak_from_this();
  TimerManager::StartTimer(mTimerId, kHoldDelay, TimeMode::Once, [weak] {
    if (auto self = weak.lock(); self && self->mbPress) self->StartRepeat();
  });
}

void LongPressHelper::OnClick(engine::GameObject* /*go*/) {
  bool endsHold = mHoldCalled;
  mHoldCalled = false;
  if (mCallCount == 0 && !endsHold) Fun();
}

void LongPressHelper::Fun() {
  ++mCallCount;
  if (mFun) mFun(mGo.get(), mNowCount);
  mNowCount += mAddStep;
}

bool LongPressHelper::AtStart() const {
  engine::GameObject* go = mGo.get();
  return go && go->transform()->position() == mStartPos;
}

void LongPressHelper::StopRepeat() {
  if (mRoutine != 0)
    if (engine::Component* owner = mRoutineOwner.get()) owner->StopRoutine(mRoutine);
  mRoutine = 0;
  mRoutineOwner.reset();
}

void LongPressHelper::StartRepeat() {
  MainGame* root = MainGame::Instance();
  if (!root) return;
  StopRepeat();
  mRoutineOwner = engine::Ref<engine::Component>(root);
  // The routine may end within its first step, before its id is known here.
  engine::RoutineId id = root->StartRoutine(Repeat(shared_from_this()));
  if (mRoutineOwner) mRoutine = id;
}

engine::Routine LongPressHelper::Repeat(std::shared_ptr<LongPressHelper> self) {
  struct Done {
    LongPressHelper* h;
    ~Done() {
      h->mRoutine = 0;
      h->mRoutineOwner.reset();
    }
  } done{self.get()};
  for (;;) {
    engine::GameObject* go = self->mGo.get();
    if (!self->mbPress || !go || !go->activeInHierarchy() || !self->AtStart()) co_return;
    for (;;) {
      go = self->mGo.get();
      if (!(self->mTime <= self->mSpace && self->mbPress && go && go->activeSelf() &&
            self->AtStart()))
        break;
      self->mTime += engine::Time::deltaTime();
      co_await engine::NextFrame();
    }
    if (!(self->mbPress && self->AtStart())) co_return;
    self->Fun();
    self->mSpace = std::clamp(self->mSpace - engine::Time::deltaTime(), self->mMinSpace,
                              std::max(self->mMinSpace, self->mMaxSpace));
    self->mTime = 0;
    co_await engine::NextFrame();
  }
}

}  // namespace varnos
