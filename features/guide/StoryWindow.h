#pragma once

#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

class BetterScrollView;
class GameEventInfo;
class GameEventItemUI;
class LabelWidget;
class StoryData;
class StoryItemUI;

// The story book: the chapters of the story table on one side, the game events of the chosen
// chapter on the other, and the chosen event's name and text. A chapter opens once its first
// event is finished; only a finished event of an open chapter is ever chosen, so the detail
// never tells an event the player has not seen. Opened from the team window without parameters.
class StoryWindow : public MyWindow {
  ENGINE_COMPONENT(StoryWindow, MyWindow)

 public:
  // Events a chapter can own before they would run into the next chapter's ids.
  static constexpr std::int32_t kMaxEvents = 999;

  engine::Ref<engine::Transform> mTrStorySelect;
  engine::Ref<BetterScrollView> mScrollStory;
  engine::Ref<BetterScrollView> mScrollGameEvent;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabDes;

  const StoryData* storyData() const { return mStoryData.get(); }
  const GameEventInfo* gameEvent() const { return mGameEvent.get(); }
  const std::vector<engine::Ref<StoryItemUI>>& storyCells() const { return mListStoryItemUI; }
  const std::vector<engine::Ref<GameEventItemUI>>& eventCells() const {
    return mListGameEventItemUI;
  }

  void OnClickChooseStory(const StoryData* data);
  void OnClickGameEvent(const GameEventInfo* info);
  void OnClickClose();
  // The chapter list from the story table, then the chosen chapter's events.
  void RefreshStory();
  // The chosen chapter's events, then the chosen event's detail.
  void RefreshGameEvent();
  // The chosen event's name and text; its new flag is cleared.
  void RefreshCurInfo();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;

 private:
  void MoveMarker(StoryItemUI* cell);

  std::shared_ptr<const StoryData> mStoryData;
  std::shared_ptr<GameEventInfo> mGameEvent;
  std::vector<engine::Ref<StoryItemUI>> mListStoryItemUI;
  std::vector<engine::Ref<GameEventItemUI>> mListGameEventItemUI;
  // The rows and records the lists' cells point at, kept while they are shown.
  std::vector<std::shared_ptr<const StoryData>> mRows;
  std::vector<std::shared_ptr<GameEventInfo>> mEvents;
};

}  // namespace varnos
