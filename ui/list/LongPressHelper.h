#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Vector3.h"
#include "platform/objects/Object.h"
#include "platform/objects/Routine.h"

namespace engine {
class GameObject;
}

namespace varnos {

// Makes a button repeat while held: a tap calls back once with count 1; a hold of half a second
// starts calls that go on until the button is released, moved or hidden, the count growing by
// a step after each call and the interval shrinking by a frame's time per call down to the
// shortest. The helper lives in the handlers it installs on the button's pointer listener.
class LongPressHelper : public std::enable_shared_from_this<LongPressHelper> {
 public:
  using Callback = std::function<void(engine::GameObject*, std::int32_t)>;

  static constexpr float kHoldDelay = 0.5f;

  // Installs a helper on the button (replacing its click and press handlers) and returns it;
  // callers may drop the result, the handlers keep it.
  static std::shared_ptr<LongPressHelper> Get(engine::GameObject* go, Callback fun, float minSpace,
                                              float maxSpace, std::int32_t addStep);

  LongPressHelper(engine::GameObject* go, Callback fun, float minSpace, float maxSpace,
                  std::int32_t addStep);
  ~LongPressHelper();
  LongPressHelper(const LongPressHelper&) = delete;
  LongPressHelper& operator=(const LongPressHelper&) = delete;

  void ReSet();
  void OnPress(engine::GameObject* go, bool pressed);
  void OnClick(engine::GameObject* go);
  void Fun();

  bool isPressed() const { return mbPress; }
  std::int32_t nowCount() const { return mNowCount; }
  std::int32_t callCount() const { return mCallCount; }
  float space() const { return mSpace; }
  bool repeating() const { return mRoutine != 0; }

 private:
  void Install();
  void StartRepeat();
  void StopRepeat();
  bool AtStart() const;
  static engine::Routine Repeat(std::shared_ptr<LongPressHelper> self);

  engine::Ref<engine::GameObject> mGo;
  Callback mFun;
  // Per helper: one held button must not keep another one repeating, nor stop it.
  bool mbPress = false;
  float mMinSpace;
  float mMaxSpace;
  std::int32_t mAddStep;
  std::int32_t mNowCount = 1;
  float mSpace;
  float mTime = 0;
  std::int32_t mCallCount = 0;
  engine::Vector3 mStartPos;
  // The hold that just ended made calls: the click that ends it adds none.
  bool mHoldCalled = false;
  std::int64_t mTimerId = 0;
  engine::RoutineId mRoutine = 0;
  engine::Ref<engine::Component> mRoutineOwner;
};

}  // namespace varnos
