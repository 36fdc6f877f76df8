/*
 * Hides or shows one tile through its chunk; the hide flag makes repeated calls harmless, even
 * without a chunk.
 */
#include "world/tilemap/TileTriggerEvent.h"

#include "world/tilemap/TileMapChunk.h"

namespace varnos {

void TileTriggerEvent::ClearTile() {
  if (hide) return;
  if (spriteChunk) spriteChunk->SetTileHide(offset, true);
  hide = true;
}

void TileTriggerEvent::RestoreTile() {
  if (!hide) return;
  if (spriteChunk) spriteChunk->SetTileHide(offset, false);
  hide = false;
}

}  // namespace varnos
