/*
 * Fills two linked lists, chapters and the events of the chosen chapter, and shows the text of the
 * chosen event. Opening runs RefreshStory, which leads to RefreshGameEvent and then
 * RefreshCurInfo; a click enters the same chain at its own level. The cells ask the window through
 * callbacks which row is chosen, so a changed choice must be stored before the cells are
 * refreshed. The lists work on raw pointers, while mRows and mEvents hold the owning ones.
 */
#include "features/guide/StoryWindow.h"

#include <algorithm>
#include <string>

#include "data/assets/LoaderManager.h"
#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "features/guide/StoryItemUI.h"
#include "features/quests/GameEventItemUI.h"
#include "platform/base/Log.h"
#include "platform/objects/Transform.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

void PlaySound(const char* clip) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, false);
}

// The "&" joins the lines of a voice-over; read as a text they run together.
std::string WithoutLineJoins(std::string text) {
  // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

// Event i of a chapter, wrapping in 32 bits as the chapter's open test does.
std::int32_t EventId(std::int32_t chapter, std::int32_t i) {
  // Chapter 12 and event 3 give 12003. The sum is done unsigned because signed overflow would be
  // undefined.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(chapter) * 1000u +
                                   static_cast<std::uint32_t>(i));
}

}  // namespace

void StoryWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrStorySelect", mTrStorySelect)("mScrollStory", mScrollStory);
  f("mScrollGameEvent", mScrollGameEvent)("mLabName", mLabName)("mLabDes", mLabDes);
}

void StoryWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void StoryWindow::OnInitWindow() {
  // The callbacks outlive this call, so they hold a Ref and test it on each run instead of
  // capturing `this`.
  engine::Ref<StoryWindow> self(this);
  if (BetterScrollView* scroll = mScrollStory.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      StoryWindow* w = self.get();
      if (!w) return;
      // The callback delivers the full set of cells, so the ones remembered from an earlier run
      // are dropped first.
      w->mListStoryItemUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<StoryItemUI*>(c);
        if (!cell) continue;
        cell->actionChooseInfo = [self](const StoryData* row) {
          if (StoryWindow* win = self.get()) win->OnClickChooseStory(row);
        };
        cell->funIsSelect = [self](const StoryData* row) {
          StoryWindow* win = self.get();
          // Chosen means the same row object, compared by address and not by id.
          return win && win->mStoryData.get() == row;
        };
        cell->actionSelect = [self](StoryItemUI* chosen) {
          if (StoryWindow* win = self.get()) win->MoveMarker(chosen);
        };
        w->mListStoryItemUI.emplace_back(cell);
        // The list bound its rows before the callbacks were there.
        cell->RefreshUI();
      }
    };
  }
  if (BetterScrollView* scroll = mScrollGameEvent.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& made) {
      StoryWindow* w = self.get();
      if (!w) return;
      w->mListGameEventItemUI.clear();
      for (BetterScrollObject* c : made) {
        auto* cell = dynamic_cast<GameEventItemUI*>(c);
        if (!cell) continue;
        cell->actionChooseInfo = [self](const GameEventInfo* info) {
          if (StoryWindow* win = self.get()) win->OnClickGameEvent(info);
        };
        cell->funSelect = [self](const GameEventInfo* info) {
          StoryWindow* win = self.get();
          return win && win->mGameEvent.get() == info;
        };
        w->mListGameEventItemUI.emplace_back(cell);
        // As in the chapter list, the refresh lets the cell draw again now that it can ask which
        // event is chosen.
        cell->RefreshUI();
      }
    };
  }
}

void StoryWindow::OnOpenWindow() { RefreshStory(); }

void StoryWindow::OnClickClose() {
  PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void StoryWindow::OnClickChooseStory(const StoryData* data) {
  PlaySound("page");
  // Choosing the current chapter again plays the sound but rebuilds nothing.
  if (!data || data == mStoryData.get()) return;
  // The cell hands over a raw pointer; finding it in mRows gives the shared_ptr to keep and
  // rejects a row the window does not list.
  auto chosen = std::find_if(mRows.begin(), mRows.end(),
                             [data](const auto& row) { return row.get() == data; });
  if (chosen == mRows.end() || !GameUtils::IsOpen(**chosen)) return;
  mStoryData = *chosen;
  // Every cell is refreshed, because the old one must lose its light and the new one gains it and
  // moves the marker.
  for (const auto& cell : mListStoryItemUI)
    if (StoryItemUI* c = cell.get()) c->RefreshUI();
  RefreshGameEvent();
}

void StoryWindow::OnClickGameEvent(const GameEventInfo* info) {
  PlaySound("page");
  if (!info || info == mGameEvent.get()) return;
  auto chosen = std::find_if(mEvents.begin(), mEvents.end(),
                             [info](const auto& event) { return event.get() == info; });
  // Only finished events can be read, even if a cell passes on another one.
  if (chosen == mEvents.end() || !(*chosen)->hasFinish) return;
  mGameEvent = *chosen;
  for (const auto& cell : mListGameEventItemUI)
    if (GameEventItemUI* c = cell.get()) c->RefreshUI();
  RefreshCurInfo();
}

void StoryWindow::RefreshStory() {
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<StoryData>() : std::nullopt;
  // Without a loader or a table the list becomes empty and the window still opens.
  mRows = rows ? std::move(*rows) : std::vector<std::shared_ptr<const StoryData>>{};
  // The first open chapter, never a closed one: its events are not the player's yet.
  if (!mStoryData) {
    auto open = std::find_if(mRows.begin(), mRows.end(),
                             [](const auto& row) { return row && GameUtils::IsOpen(*row); });
    if (open != mRows.end()) mStoryData = *open;
  }
  if (BetterScrollView* scroll = mScrollStory.get()) {
    // These pointers stay valid only as long as mRows keeps its entries, so mRows must not be
    // changed without filling the list again.
    std::vector<const StoryData*> items;
    for (const auto& row : mRows)
      if (row) items.push_back(row.get());
    // Cleared before adding, or a second opening would append the chapters again.
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  if (mStoryData) RefreshGameEvent();
}

void StoryWindow::RefreshGameEvent() {
  const StoryData* chapter = mStoryData.get();
  mEvents.clear();
  if (chapter) {
    std::int32_t count = chapter->count;
    // The count comes from table data and drives the loop below, so it is checked at both ends:
    // nothing is listed for 0 or less, and a large value is cut to kMaxEvents.
    if (count <= 0) {
      engine::Log::Error("StoryWindow: chapter " + std::to_string(chapter->id) +
                         " has no events (count " + std::to_string(count) + ")");
    } else if (count > kMaxEvents) {
      engine::Log::Error("StoryWindow: chapter " + std::to_string(chapter->id) + " counts " +
                         std::to_string(count) + " events; the first " +
                         std::to_string(kMaxEvents) + " are listed");
      count = kMaxEvents;
    }
    TeamManager* team = TeamManager::Instance();
    // Events are numbered from 1: chapter 12 with a count of 3 asks for 12001, 12002 and 12003.
    // Ids the team does not know are left out, so mEvents holds no null entries and may be shorter
    // than the count.
    for (std::int32_t i = 1; team && i <= count; ++i)
      if (auto event = team->GetGameEventInfo(EventId(chapter->id, i)))
        mEvents.push_back(std::move(event));
  }
  // The first finished event, never an unfinished one.
  if (!mGameEvent) {
    // The events can be dereferenced without a test because only non-null ones were added above.
    auto finished = std::find_if(mEvents.begin(), mEvents.end(),
                                 [](const auto& event) { return event->hasFinish; });
    if (finished != mEvents.end()) mGameEvent = *finished;
  }
  if (BetterScrollView* scroll = mScrollGameEvent.get()) {
    std::vector<const GameEventInfo*> items;
    for (const auto& event : mEvents) items.push_back(event.get());
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  if (mGameEvent) RefreshCurInfo();
}

void StoryWindow::RefreshCurInfo() {
  GameEventInfo* event = mGameEvent.get();
  if (!event) return;
  // Showing the text counts as reading it, so the new mark is cleared on the shared event itself.
  event->isNew = false;
  if (LabelWidget* name = mLabName.get()) name->SetText(GameUtils::EscapeMarkup(event->name()));
  if (LabelWidget* des = mLabDes.get())
    des->SetText(GameUtils::EscapeMarkup(WithoutLineJoins(event->des())));
}

void StoryWindow::MoveMarker(StoryItemUI* cell) {
  engine::Transform* marker = mTrStorySelect.get();
  BetterScrollView* scroll = mScrollStory.get();
  if (!marker || !cell || !scroll) return;
  engine::Vector3 p = marker->localPosition();
  // The cell's height is relative to the list, so the scroll view's own offset is added: a cell at
  // -120 in a view at 200 puts the marker at 80. The marker's x and z stay as they were.
  p.y = cell->transform()->localPosition().y + scroll->transform()->localPosition().y;
  marker->SetLocalPosition(p);
}

}  // namespace varnos
