#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/base/FormatArg.h"
#include "data/team/IGameNotice.h"
#include "data/team/ItemQualityType.h"
#include "platform/objects/Runtime.h"
#include "ui/notice/AchieveInfoNode.h"
#include "ui/notice/AttributeNoticeNode.h"
#include "ui/notice/PopShowWndNode.h"

namespace varnos {

class GameEventInfo;
class GameNoticeData;

// The one entry through which the client tells the player something: notice-table rows shown as
// toasts, pop lines or confirmation dialogs, the queues of gained-resource and attribute toasts
// that their windows play out at their own pace, the story voice-overs, and the unlock pop-ups,
// shown one at a time and held back while `stopNotice` is raised. The state lives in the current
// runtime and installs itself as the runtime's IGameNotice when first touched (Init at start-up).
// Main thread only.
class GameNotice {
 public:
  // A dialog button's callback, handed the caller's value.
  using NoticeAction = std::function<void(const std::any& param)>;
  using VoiceoverDone = std::function<void()>;
  // The record an unlock pop-up shows for an id (a handbook entry, achievement or title), or an
  // empty value when there is none.
  using PopShowRecordFinder = std::function<std::any(std::int32_t param)>;

  static constexpr const char* kConfirmMissing = "ConfirmNotice Can not find Language ID: ";

  // Makes the state and installs it as the runtime's notice service.
  static void Init();

  // Row `id` with its text formatted by `params`, as a toast or pop line whatever its type. A
  // missing row shows nothing.
  static void ShowNotcie(std::int32_t id, std::span<const FormatArg> params = {});
  static void ShowNotcie(std::int32_t id, std::initializer_list<FormatArg> params) {
    ShowNotcie(id, std::span<const FormatArg>(params.begin(), params.size()));
  }
  // Rows of type notice and popnotice show as ShowNotcie and drop the callbacks; every other
  // type opens the confirmation dialog, whose OK and Cancel call `confirmAC` or `cancelAC` with
  // `actionParams`. A missing row is logged and shows nothing.
  static void ShowConfrimWindow(std::int32_t noticeId, NoticeAction confirmAC,
                                NoticeAction cancelAC, std::any actionParams = {},
                                std::span<const FormatArg> formatParams = {});
  static void ShowConfrimWindow(std::int32_t noticeId, NoticeAction confirmAC,
                                NoticeAction cancelAC, std::any actionParams,
                                std::initializer_list<FormatArg> formatParams) {
    ShowConfrimWindow(noticeId, std::move(confirmAC), std::move(cancelAC), std::move(actionParams),
                      std::span<const FormatArg>(formatParams.begin(), formatParams.size()));
  }

  // Queue a toast (dropping the oldest past maxQueueWaitCount) and open its window.
  static void ShowAchieve(std::string icon, std::string name, std::int32_t count,
                          ItemQualityType qtype);
  static void ShowAttributeNotice(std::string text, std::string sound);

  // The voice-over of the oldest queued story event; `callback` runs when its window closes, or
  // at once when none is queued or the window cannot open.
  static void ShowGameVoiceover(VoiceoverDone callback);

  // Shows an unlock pop-up now, or queues it while the gate is raised or another one shows.
  static void ShowPopShowWnd(PopShowType type, std::int32_t param);
  // Shows the oldest queued unlock pop-up unless one is showing.
  static void ShowPopShowWnd();
  // Opens the pop-up window of one unlock; an unknown type or a missing record drops it.
  static void OnShowPopShowWnd(PopShowType type, std::int32_t param);
  // Where the handbook entries and achievements are found; titles come from the team state.
  static void SetPopShowRecordFinder(PopShowType type, PopShowRecordFinder finder);

  static bool stopNotice() { return S().mbStopNotice; }
  // Lowering the gate shows the next queued pop-up; writing the current value does nothing.
  static void set_stopNotice(bool value);

  static bool isPartnerMode() { return S().isPartnerMode; }
  static void set_isPartnerMode(bool value) { S().isPartnerMode = value; }
  static bool isShowPopShowWnd() { return S().isShowPopShowWnd; }

  static std::deque<AchieveInfoNode>& achieveInfoQueue() { return S().achieveInfoQueue; }
  static std::deque<AttributeNoticeNode>& attributeNoticeQueue() {
    return S().attributeNoticeQueue;
  }
  static std::deque<std::shared_ptr<GameEventInfo>>& voiceoverEvent() { return S().voiceoverEvent; }
  static std::deque<PopShowWndNode>& popShowWndNodeQu() { return S().popShowWndNodeQu; }

  // At the end of each login load: empties the resource-toast, voice-over and pop-up queues and
  // the showing flag; the attribute toasts stay.
  static void Clear();

  // The window type names of the unlock pop-ups and the voice-over.
  static const char* PopShowWindowName(PopShowType type);
  static constexpr const char* kVoiceoverWindow = "VoiceoverWindow";

 private:
  // The runtime's notice state, also what the team state reaches through IGameNotice.
  struct State : IGameNotice {
    State();
    ~State() override;
    void SetStopNotice(bool stop) override { GameNotice::set_stopNotice(stop); }
    void QueueVoiceover(std::shared_ptr<GameEventInfo> event) override;
    void ShowConfrimWindow(std::int32_t noticeId, std::function<void()> confirm) override;
    void ShowConfrimWindow(std::int32_t noticeId, std::function<void()> confirm,
                           std::function<void()> cancel,
                           const std::vector<std::string>& formatArgs) override;
    void ShowNotcie(std::int32_t noticeId, const std::vector<std::string>& params) override;
    void Clear() override { GameNotice::Clear(); }

    bool isPartnerMode = false;
    bool mbStopNotice = true;
    std::deque<AchieveInfoNode> achieveInfoQueue;
    std::deque<AttributeNoticeNode> attributeNoticeQueue;
    std::deque<std::shared_ptr<GameEventInfo>> voiceoverEvent;
    std::deque<PopShowWndNode> popShowWndNodeQu;
    bool isShowPopShowWnd = false;
    // Counts opened pop-ups, so that a close callback answers only the pop-up it was given to.
    std::uint64_t popShowSerial = 0;
    PopShowRecordFinder handBookFinder;
    PopShowRecordFinder achievementFinder;
  };
  static State& S() { return engine::Runtime::Service<State>(); }

  static std::string FormatInfo(const GameNoticeData& row, std::span<const FormatArg> params);
  static void ShowText(const std::shared_ptr<const GameNoticeData>& row, std::string text);
  static void OnPopShowClosed(std::uint64_t serial);
  template <class Node>
  static void Push(std::deque<Node>& queue, Node node);
};

}  // namespace varnos
