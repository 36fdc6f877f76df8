#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/events/EventListener.h"
#include "data/tables/TextRows.h"

namespace engine {
class Transform;
}

namespace varnos {

class MyWindow;

// One step of the tutorial guide over its guide-step row: the shown flag and the real time it was
// shown, the bus subscriptions it made (dropped together when it is finished), and the tests and
// hooks the guide manager calls. The kinds of step fill the tests. Main thread only.
class GuideBase {
 public:
  static constexpr const char* kMainWindow = "MainWindow";

  explicit GuideBase(std::shared_ptr<const GuideData> data) : mGuideData(std::move(data)) {}
  virtual ~GuideBase() = default;
  GuideBase(const GuideBase&) = delete;
  GuideBase& operator=(const GuideBase&) = delete;

  // A step of kind T over the row with its parameters parsed (a constructor cannot reach the
  // kind's own parse).
  template <class T>
  static std::unique_ptr<GuideBase> Make(std::shared_ptr<const GuideData> row) {
    auto step = std::make_unique<T>(std::move(row));
    step->InitParam();
    return step;
  }

  const GuideData& guideData() const { return *mGuideData; }
  std::int32_t condigID() const { return mGuideData->id; }
  bool hasShow() const { return mHasShow; }
  const std::string& param() const { return mGuideData->param; }
  std::int32_t openFun() const { return mGuideData->openFun; }
  std::int32_t noticeType() const { return mGuideData->noticeType; }
  float cdTime() const { return mGuideData->cdTime; }
  float startTime() const { return mStartTime; }
  // The step's bus subscriptions; nullptr before the first one.
  const EventListener* eventListener() const { return mEventListener.get(); }

  // The notice text: the row's notice language text.
  virtual std::string noticeString() const;
  virtual void InitParam() {}
  virtual void OnShow() {}
  virtual void OnFinish() {}
  virtual bool CanShow() = 0;
  virtual bool CanFinsh() = 0;
  virtual bool CanClose() = 0;
  // The control the overlay points at: the row's uiPath under the window wndName; nullptr when
  // either is missing (a missing path is logged once).
  virtual engine::Transform* GetGuideTransform();

  // Notes the real time, sets the shown flag and runs OnShow.
  void Show();
  // Drops the bus subscriptions, runs OnFinish and clears the shown flag.
  void Finish();
  void RegisterEvent(GeneratorType eventType, EventCallback handler);

 protected:
  // The window exists, is open and settled (Opened), and no window but guide-layer ones lies
  // above it.
  static bool WindowReady(const MyWindow* window);
  // WindowReady of the main play screen.
  static bool MainScreenReady();
  // "guide id = <id> can not path in <window> uipath = <path>", once per step.
  void LogMissingTarget(std::string_view wndName, std::string_view uiPath);

  std::shared_ptr<const GuideData> mGuideData;
  bool mHasShow = false;
  std::unique_ptr<EventListener> mEventListener;
  float mStartTime = 0;

 private:
  bool mMissingLogged = false;
};

}  // namespace varnos
