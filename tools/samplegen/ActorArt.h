#pragma once

#include <vector>

#include "tools/samplegen/Canvas.h"
#include "tools/samplegen/SampleContent.h"

namespace varnos::tools {

// The map sprites of the actors: shadows, mini-map marks, task marks over NPCs and the body a
// mob leaves while it feigns death, all in the map collection "newsence" after its tiles. The
// body stands at the index the mobs ask for, spare cells filling the way there.
class ActorArt {
 public:
  static constexpr int kSpuriousIndex = 211;
  // Drawings of their own, above every other look.
  static constexpr int kFirstLook = 1000;

  // The collections with the actor sprites appended to "newsence".
  static std::vector<SampleContent::Collection> WithActorSprites(
      std::vector<SampleContent::Collection> list);
  // Paints one of the looks above kFirstLook; other looks are left alone.
  static void Paint(Canvas& c, int x0, int y0, int look);
};

}  // namespace varnos::tools
