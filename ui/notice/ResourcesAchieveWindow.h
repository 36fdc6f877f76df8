#pragma once

#include <deque>
#include <string>

#include "platform/base/Ref.h"
#include "ui/notice/AchieveInfoNode.h"
#include "ui/notice/ResourcesAchieveUI.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

// Plays out the notice service's gained-resource queue, one item per 0.4 s of real time, each
// rising and fading for 2 s; closes itself when the last item ends with nothing waiting.
class ResourcesAchieveWindow : public MyWindow {
  ENGINE_COMPONENT(ResourcesAchieveWindow, MyWindow)

 public:
  static constexpr float showTimeSpace = 0.4f;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr const char* kItemTemplate = "ResourcesAchieveUI";

  engine::Ref<engine::Transform> mTrRoot;

  void ShowAchieveUI(const AchieveInfoNode& info);

  // The item's text: the name alone, a red count below 1, else " +count" in the quality colour.
  static std::string GetAchieveText(const AchieveInfoNode& info);
  // The scale an item pops from.
  static float StartScale(ItemQualityType quality) {
    return quality == ItemQualityType::Orange ? 2.2f : 1.8f;
  }

  int showCount() const { return mShowCount; }
  int createdCount() const { return mMaxDepth; }
  std::size_t poolCount() const { return mQuResourcesAchieveUI.size(); }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnUpdate() override;
  void OnUnRegisterEvent() override { mMaxDepth = 0; }

 private:
  void OnItemFinish(ResourcesAchieveUI* item);

  std::deque<engine::Ref<ResourcesAchieveUI>> mQuResourcesAchieveUI;
  // Items made since the window last dropped its registration.
  int mMaxDepth = 0;
  int mShowCount = 0;
  // Far in the past, so that the first record after creation shows at once.
  float mLastShowTime = -1.0e9f;
};

}  // namespace varnos
