#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/notice/NoticeNodeUI.h"
#include "ui/window/MyWindow.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

class GameNoticeData;

// Notice-table texts as a stack of fading toast lines (newest at the bottom) and one centred pop
// line. It takes no input, stays at its template depth and closes itself once nothing shows or
// waits.
class NoticeWindow : public MyWindow {
  ENGINE_COMPONENT(NoticeWindow, MyWindow)

 public:
  struct NoticeStData {
    std::shared_ptr<const GameNoticeData> mData;
    std::string mStrInfo;
  };

  static constexpr int maxShowCount = 5;
  static constexpr int notiperYSpace = 40;
  // A waiting queue is cut back below this.
  static constexpr std::size_t maxNoticeCount = 12;
  static constexpr float kToastSpace = 0.25f;
  static constexpr float kPopDelay = 1.0f;
  static constexpr float kPopFade = 4.0f;

  engine::Ref<engine::Transform> mTrNotice;
  engine::Ref<NoticeNodeUI> mGoNoticeNode;
  engine::Ref<engine::Transform> mTrPop;
  engine::Ref<engine::TextLabel> mLabPopInfo;

  // Queues one text: a toast for rows of type notice, a pop line for every other type.
  void ShowNotcie(std::shared_ptr<const GameNoticeData> data, std::string str);

  const std::vector<engine::Ref<NoticeNodeUI>>& showingNotice() const { return mListShowingNotice; }
  const std::deque<NoticeStData>& waitingNotice() const { return mQu; }
  const std::deque<NoticeStData>& waitingPop() const { return mPopQu; }
  bool isShowPop() const { return mIsShowPop; }
  std::size_t poolCount() const { return mQuNotice.size(); }

  // Local y of the line at list index i (0 the newest) whose background is `bkHeight` high.
  static int LineY(int index, int bkHeight) { return index * (notiperYSpace + bkHeight / 2); }

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnUpdate() override;

 private:
  void ShowNotice(const NoticeStData& data);
  void OnLineEnd(NoticeNodeUI* line);
  void Layout();
  void ShowPop(const NoticeStData& data);
  void OnPopEnd();
  void CheckClose();

  std::deque<engine::Ref<NoticeNodeUI>> mQuNotice;
  std::vector<engine::Ref<NoticeNodeUI>> mListShowingNotice;
  std::deque<NoticeStData> mQu;
  std::deque<NoticeStData> mPopQu;
  // Far in the past, so that the first toast shows at once.
  float mUpdateLastTime = -1.0e9f;
  bool mIsShowPop = false;
};

}  // namespace varnos
