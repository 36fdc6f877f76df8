/*
 * Takes in the client's notices, keeps those that must wait in the runtime's State and hands them
 * to the windows that show them. Row notices go straight to NoticeWindow or ConfirmWindow, while
 * resource and attribute toasts go into bounded queues whose windows are then opened. Unlock
 * pop-ups pass through a queue, a stop gate and a showing flag, and the closing of one can start
 * the next. State also acts as the IGameNotice service, turning that interface's plain callbacks
 * and strings into the forms the static methods take.
 */
#include "ui/notice/GameNotice.h"

#include <utility>

#include "core/Stage.h"
#include "core/base/Debuger.h"
#include "core/base/Format.h"
#include "core/base/FormatError.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "ui/notice/AttributeChangeWindow.h"
#include "ui/notice/ConfirmWindow.h"
#include "ui/notice/NoticeWindow.h"
#include "ui/notice/ResourcesAchieveWindow.h"
#include "ui/window/UIManager.h"

namespace varnos {

// Takes the service slot only if it is free, and the destructor empties it only if it still holds
// this object, so a service installed by other code stays in place.
GameNotice::State::State() {
  if (!IGameNotice::current()) IGameNotice::SetCurrent(this);
}

GameNotice::State::~State() {
  if (IGameNotice::current() == this) IGameNotice::SetCurrent(nullptr);
}

void GameNotice::State::QueueVoiceover(std::shared_ptr<GameEventInfo> event) {
  if (event) voiceoverEvent.push_back(std::move(event));
}

void GameNotice::State::ShowConfrimWindow(std::int32_t noticeId, std::function<void()> confirm) {
  NoticeAction ok;
  // An empty confirm must leave ok empty: a wrapper around it would test as callable and then
  // throw std::bad_function_call when the button is pressed.
  if (confirm) ok = [confirm = std::move(confirm)](const std::any&) { confirm(); };
  GameNotice::ShowConfrimWindow(noticeId, std::move(ok), nullptr);
}

void GameNotice::State::ShowConfrimWindow(std::int32_t noticeId, std::function<void()> confirm,
                                          std::function<void()> cancel,
                                          const std::vector<std::string>& formatArgs) {
  NoticeAction ok;
  if (confirm) ok = [confirm = std::move(confirm)](const std::any&) { confirm(); };
  NoticeAction no;
  if (cancel) no = [cancel = std::move(cancel)](const std::any&) { cancel(); };
  // The span passed below only points into this vector, so the vector has to live until the call
  // returns.
  std::vector<FormatArg> args(formatArgs.begin(), formatArgs.end());
  GameNotice::ShowConfrimWindow(noticeId, std::move(ok), std::move(no), {},
                                std::span<const FormatArg>(args.data(), args.size()));
}

void GameNotice::State::ShowNotcie(std::int32_t noticeId, const std::vector<std::string>& params) {
  std::vector<FormatArg> args(params.begin(), params.end());
  GameNotice::ShowNotcie(noticeId, std::span<const FormatArg>(args.data(), args.size()));
}

void GameNotice::Init() { S(); }

std::string GameNotice::FormatInfo(const GameNoticeData& row, std::span<const FormatArg> params) {
  // Without arguments the text skips the formatter, so braces in it show as written and cannot
  // raise a format error.
  if (params.empty()) return row.info;
  try {
    return Format::Composite(row.info, params);
  } catch (const FormatError& e) {
    // A text that does not fit its arguments shows as written rather than not at all.
    Debuger::LogError("Notice id = " + std::to_string(row.id) + ": " + e.what(), 0);
    return row.info;
  }
}

void GameNotice::ShowText(const std::shared_ptr<const GameNoticeData>& row, std::string text) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (NoticeWindow* wnd = ui->OpenWindow<NoticeWindow>(false))
    wnd->ShowNotcie(row, std::move(text));
}

void GameNotice::ShowNotcie(std::int32_t id, std::span<const FormatArg> params) {
  S();
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<GameNoticeData>(id) : nullptr;
  if (!row) return;
  ShowText(row, FormatInfo(*row, params));
}

void GameNotice::ShowConfrimWindow(std::int32_t noticeId, NoticeAction confirmAC,
                                   NoticeAction cancelAC, std::any actionParams,
                                   std::span<const FormatArg> formatParams) {
  S();
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<GameNoticeData>(noticeId) : nullptr;
  if (!row) {
    Debuger::LogError(kConfirmMissing + std::to_string(noticeId), 0);
    return;
  }
  std::string text = FormatInfo(*row, formatParams);
  // notice and popnotice pass; none (-1) taken unsigned is large and opens the dialog.
  if (static_cast<std::uint32_t>(row->type) <= 1u) {
    ShowText(row, std::move(text));
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (ConfirmWindow* wnd = ui->OpenWindow<ConfirmWindow>(false))
    wnd->ShowConfirm(row, std::move(text), std::move(confirmAC), std::move(cancelAC),
                     std::move(actionParams));
}

// Drops the oldest entries until there is room, then appends: with a limit of 3, a queue of A, B,
// C that receives D ends as B, C, D. The limit must be at least 1, since with 0 the loop would go
// on popping an empty queue.
template <class Node>
void GameNotice::Push(std::deque<Node>& queue, Node node) {
  while (queue.size() >= static_cast<std::size_t>(GameUtils::maxQueueWaitCount)) queue.pop_front();
  queue.push_back(std::move(node));
}

void GameNotice::ShowAchieve(std::string icon, std::string name, std::int32_t count,
                             ItemQualityType qtype) {
  // Queued before the window opens, so the entry is already there when the window starts; without
  // a UIManager it stays queued.
  Push(S().achieveInfoQueue, AchieveInfoNode(std::move(icon), std::move(name), count, qtype));
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<ResourcesAchieveWindow>(false);
}

void GameNotice::ShowAttributeNotice(std::string text, std::string sound) {
  Push(S().attributeNoticeQueue, AttributeNoticeNode(std::move(text), std::move(sound)));
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<AttributeChangeWindow>(false);
}

void GameNotice::ShowGameVoiceover(VoiceoverDone callback) {
  State& s = S();
  if (!s.voiceoverEvent.empty()) {
    // The event leaves the queue before the open is tried, so a failed open uses it up. The window
    // gets a copy of the callback, which keeps the original for the direct call at the end.
    std::shared_ptr<GameEventInfo> event = std::move(s.voiceoverEvent.front());
    s.voiceoverEvent.pop_front();
    UIManager* ui = UIManager::Instance();
    if (ui &&
        ui->OpenWindowByName(kVoiceoverWindow, UIManager::ParamList{event->des(), callback}, false))
      return;
    // No window will call back: the caller's flow (a stage waiting for it) goes on.
  }
  if (callback) callback();
}

const char* GameNotice::PopShowWindowName(PopShowType type) {
  switch (type) {
    case PopShowType::handBook:
      return "HandBookOpenWindow";
    case PopShowType::achievement:
      return "AchievementOpenWindow";
    case PopShowType::title:
      return "TitleOpenWindow";
  }
  // Reached by a value outside the enumerators; OnShowPopShowWnd takes null as nothing to open.
  return nullptr;
}

// A finder given for title is ignored, because titles are looked up through TeamManager.
void GameNotice::SetPopShowRecordFinder(PopShowType type, PopShowRecordFinder finder) {
  State& s = S();
  if (type == PopShowType::handBook) s.handBookFinder = std::move(finder);
  if (type == PopShowType::achievement) s.achievementFinder = std::move(finder);
}

void GameNotice::ShowPopShowWnd(PopShowType type, std::int32_t param) {
  State& s = S();
  // Queued first, so that a pop-up left waiting while nothing drained the queue keeps its turn.
  s.popShowWndNodeQu.push_back({type, param});
  if (!s.mbStopNotice && !s.isShowPopShowWnd) ShowPopShowWnd();
}

void GameNotice::ShowPopShowWnd() {
  State& s = S();
  // One pop-up at a time: the one showing brings on the next when it closes.
  while (!s.isShowPopShowWnd && !s.popShowWndNodeQu.empty()) {
    // An entry that opens nothing, for want of a record or a window, leaves the flag down and the
    // loop goes on: if A has no record and B has one, a single call drops A and shows B.
    PopShowWndNode node = s.popShowWndNodeQu.front();
    s.popShowWndNodeQu.pop_front();
    OnShowPopShowWnd(node.psType, node.param);
  }
}

void GameNotice::OnShowPopShowWnd(PopShowType type, std::int32_t param) {
  State& s = S();
  const char* window = PopShowWindowName(type);
  if (!window) return;
  std::any record;
  if (type == PopShowType::title) {
    if (TeamManager* team = TeamManager::Instance())
      if (auto title = team->GetTitleInfo(param)) record = std::move(title);
  } else {
    const PopShowRecordFinder& find =
        type == PopShowType::handBook ? s.handBookFinder : s.achievementFinder;
    if (find) record = find(param);
  }
  // An unset finder and a finder that returns an empty value both end here, before the flag or the
  // serial changes.
  if (!record.has_value()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Raised before the open, so that a close arriving while the window is still opening finds the
  // flag up and can lower it.
  s.isShowPopShowWnd = true;
  // The number ties the close callback to this pop-up: if number 4 is open when Clear() runs and
  // number 5 opens after it, a late close of 4 does not match 5 and is ignored.
  std::uint64_t serial = ++s.popShowSerial;
  std::function<void()> closed = [serial] { OnPopShowClosed(serial); };
  if (!ui->OpenWindowByName(window, UIManager::ParamList{std::move(record), std::move(closed)},
                            false))
    s.isShowPopShowWnd = false;
}

void GameNotice::OnPopShowClosed(std::uint64_t serial) {
  // A close that arrives when the runtime holds no notice state is ignored.
  State* s = engine::Runtime::FindService<State>();
  // A pop-up that closes after Clear() or a later pop-up opened no longer holds the flag.
  if (!s || serial != s->popShowSerial || !s->isShowPopShowWnd) return;
  s->isShowPopShowWnd = false;
  // Outside a map stage the next waits for the gate to be lowered.
  if (Stage::mapStage()) ShowPopShowWnd();
}

void GameNotice::set_stopNotice(bool value) {
  State& s = S();
  if (s.mbStopNotice == value) return;
  s.mbStopNotice = value;
  if (!value) ShowPopShowWnd();
}

void GameNotice::Clear() {
  State& s = S();
  s.achieveInfoQueue.clear();
  s.voiceoverEvent.clear();
  s.popShowWndNodeQu.clear();
  // popShowSerial keeps counting: restarting it could give a new pop-up the number of one opened
  // earlier, whose late close would then lower the new one's flag. The gate, partner mode and
  // record finders are kept as well.
  s.isShowPopShowWnd = false;
}

}  // namespace varnos
