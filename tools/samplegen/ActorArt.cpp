/*
 * Adds the actors' sprites to the map collection and draws them. WithActorSprites gives each added
 * sprite a look number from kFirstLook up, and the painter in SampleContent.cpp hands the looks it
 * has no case for to Paint here, so the two halves meet only through the Look values. A sprite's
 * id is its position in the list, so the order of appending counts.
 */
#include "tools/samplegen/ActorArt.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace varnos::tools {

namespace {

// A new look needs its own case in Paint, whose default draws nothing and so leaves the cell
// clear.
enum Look {
  kShadow = ActorArt::kFirstLook,
  kHeroMark,
  kBossMark,
  kNpcMark,
  kTaskAccept,
  kTaskSubmit,
  kTaskPending,
  kBody,
  kSpare,
};

using Rgba = Canvas::Rgba;

// A bold "!" or "?" over a disc, as the task marks show.
void Mark(Canvas& c, int x0, int y0, Rgba disc, const char* sign) {
  const int n = SampleContent::kCell;
  c.Disc(x0 + n / 2, y0 + n / 2, n / 2 - 6, disc);
  c.Text(x0 + n / 2 - Canvas::TextWidth(sign, 4) / 2, y0 + n / 2 - 14, sign, 4, {40, 30, 10, 255});
}

}  // namespace

std::vector<SampleContent::Collection> ActorArt::WithActorSprites(
    std::vector<SampleContent::Collection> list) {
  for (SampleContent::Collection& c : list) {
    if (c.name != "newsence") continue;
    for (auto [name, look] :
         {std::pair{"shadow", kShadow}, std::pair{"renwu", kHeroMark}, std::pair{"boss", kBossMark},
          std::pair{"npc", kNpcMark}, std::pair{"tanhaoNPC", kTaskAccept},
          std::pair{"wenhaoNPC", kTaskSubmit}, std::pair{"wenhaoNPC2", kTaskPending}})
      c.sprites.push_back({name, look, 0, false});
    // Eleven map tiles and seven marks take ids 0 to 17, so the spares run from 18 to 210 and the
    // body lands on 211.
    while (static_cast<int>(c.sprites.size()) < kSpuriousIndex)
      c.sprites.push_back({"spare_" + std::to_string(c.sprites.size()), kSpare, 0, false});
    c.sprites.push_back({"spurious_body", kBody, 0, false});
  }
  return list;
}

void ActorArt::Paint(Canvas& c, int x0, int y0, int look) {
  const int n = SampleContent::kCell;
  switch (look) {
    case kShadow:
      for (int y = 0; y < n / 3; ++y) {
        // The half width loses 3 pixels with each row away from the band's middle, which gives a
        // flat diamond; rows with no width left are skipped.
        int half = n / 2 - std::abs(y - n / 6) * 3;
        if (half > 0) c.Fill(x0 + n / 2 - half, y0 + n - n / 3 + y, 2 * half, 1, {0, 0, 0, 160});
      }
      break;
    case kHeroMark:
      c.Disc(x0 + n / 2, y0 + n / 2, n / 4, {60, 200, 90, 255});
      break;
    case kBossMark:
      c.Disc(x0 + n / 2, y0 + n / 2, n / 4, {220, 60, 50, 255});
      break;
    case kNpcMark:
      c.Disc(x0 + n / 2, y0 + n / 2, n / 4, {240, 200, 60, 255});
      break;
    case kTaskAccept:
      Mark(c, x0, y0, {250, 210, 60, 255}, "!");
      break;
    case kTaskSubmit:
      Mark(c, x0, y0, {250, 210, 60, 255}, "?");
      break;
    case kTaskPending:
      Mark(c, x0, y0, {170, 170, 170, 255}, "?");
      break;
    case kBody:
      c.Fill(x0 + 10, y0 + n - 22, n - 20, 14, {120, 110, 100, 255});
      c.Disc(x0 + 18, y0 + n - 18, 7, {200, 190, 170, 255});
      break;
    case kSpare:
      // A plain grey tile, so that an unused cell still shows as drawn.
      c.Fill(x0 + 12, y0 + 12, n - 24, n - 24, {150, 150, 150, 255});
      break;
    default:
      break;
  }
}

}  // namespace varnos::tools
