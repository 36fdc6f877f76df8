/*
 * Refuses first, then fills a pooled node and books one stack before the node plays.
 */
#include "world/kinds/KindBuff.h"

#include "abilities/AddBuffNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AbilityRows.h"

namespace varnos {

PerformNodePtr KindBuff::PerformAddBuff(Actor* receiver, std::int32_t buffID) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BuffData>(buffID) : nullptr;
  if (!row || !receiver) return nullptr;
  const TallyBook& book = receiver->tallyBook;
  if (book.isDeath() || book.isSpuriousDeath()) return nullptr;
  // A resistanceBuffID of 0 means that no buff resists this one.
  if (row->resistanceBuffID != 0 && receiver->HasBuff(row->resistanceBuffID)) return nullptr;
  auto node = NodePool::GetNode<AddBuffNode>();
  node->SetBuffInfo(receiver, nullptr, buffID, nullptr, nullptr);
  // At the limit no stack is booked but the node is still returned: with maxOverlay 3, an overlay
  // of 2 books one more and an overlay of 3 books none.
  if (receiver->GetBuffOverlay(buffID) < row->maxOverlay)
    receiver->tallyBook.AddBuffProperty(buffID, 1);
  return node;
}

}  // namespace varnos
