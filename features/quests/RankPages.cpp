/*
 * Serves a ranking list from the shared cache or asks the server for it, then fills the scroll
 * view and the own-place label. Refresh either draws at once or sends a query; OnRankUpdate has to
 * be called once the reply is in the cache, and draws it through Show.
 */
#include "features/quests/RankPages.h"

#include "core/text/LanguageManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/IRankCache.h"
#include "net/messages/RankQueryReq.h"
#include "platform/objects/Time.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos {

void RankPages::Refresh(ServerRankType type) {
  const IRankCache* cache = IRankCache::current();
  const RankFullData* data = cache ? cache->GetRankFullData(type) : nullptr;
  // A list stored at 100 s is fresh until just before 220 s; at an age of exactly 120 s it is
  // asked for again.
  if (data && engine::Time::realtimeSinceStartup() - data->lastQueryTime < kFreshSeconds) {
    Show(*data);
    return;
  }
  ItemWindowUtils::Send(Message::RankQueryReq(static_cast<std::int32_t>(type)));
  WaitForLoadingWindow::Open(false);
}

void RankPages::OnRankUpdate(ServerRankType type, ServerRankType shown) {
  CloseWait();
  if (type != shown) return;
  const IRankCache* cache = IRankCache::current();
  if (const RankFullData* data = cache ? cache->GetRankFullData(type) : nullptr) Show(*data);
}

void RankPages::Show(const RankFullData& data) {
  mRows = data.rankInfo;
  if (BetterScrollView* view = scroll.get()) {
    view->ClearData();
    std::vector<const void*> items;
    items.reserve(mRows.size());
    // The items are addresses inside mRows, so they hold only until mRows is next assigned.
    for (const MsgRank& row : mRows) items.push_back(&row);
    view->AddItemList(&items);
    view->ResetPosition();
  }
  const LanguageManager& texts = LanguageManager::Instance();
  const std::string place =
      data.myRank >= 1 ? std::to_string(data.myRank) : texts.GetLanguage(kNoneText);
  ItemWindowUtils::SetText(myRank.get(), texts.GetLanguage(kMyRankText, {place}));
}

void RankPages::CloseWait() { WaitForLoadingWindow::Close(); }

}  // namespace varnos
