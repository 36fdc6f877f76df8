/*
 * Holds the tables of sample sprites, clips and sounds and writes them out as atlases, JSON and
 * WAV files. Write makes the folders, then goes through the tables, and stops at the first
 * failure. For a collection, Paint draws each sprite into its cell of one atlas while the matching
 * definition is built with the same cell's texture coordinates. Clips name sprites by text and are
 * resolved to positions in the collection tables, so those positions act as the sprite ids.
 * Nothing random is used: noise comes from a fixed hash.
 */
#include "tools/samplegen/SampleContent.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "tools/samplegen/ActorArt.h"
#include "tools/samplegen/Canvas.h"
#include "tools/samplegen/ToolkitArt.h"
#include "tools/samplegen/UiAtlasArt.h"

namespace varnos::tools {

namespace {

using Rgba = Canvas::Rgba;

// These values must stay below ActorArt::kFirstLook, because Paint passes whatever it has no case
// for to ActorArt.
enum Look {
  kFloorStone,
  kFloorGrass,
  kWallRock,
  kWallCrate,
  kWallDoor,
  kWater,
  kPortal,
  kTrap,
  kHero,
  kSlime,
  kSword,
  kStaff,
  kPath,
};

// Paints, in each cell of a 4 x 4 grid over (x0, y0, size), the quarters of that cell's corner
// key in `on` and the rest in `off` (rows top first, as the picture stores them).
void CornerGrid(Canvas& c, int x0, int y0, int size, Rgba on, Rgba off) {
  const int cell = size / SampleContent::kGrid;
  const int half = cell / 2;
  for (int key = 0; key < 16; ++key) {
    // Key 6 stands in column 6 / 4 = 1 and row 6 % 4 = 2 from the top.
    int cx = x0 + key / 4 * cell;
    int cy = y0 + key % 4 * cell;  // row 3 - key % 4 from the bottom
    // Offsets by bit: 0 is the bottom left quarter, 1 bottom right, 2 top left, 3 top right. Key 6
    // has bits 1 and 2, so its bottom right and top left quarters are on.
    const int quarters[4][2] = {{0, half}, {half, half}, {0, 0}, {half, 0}};
    for (int bit = 0; bit < 4; ++bit)
      c.Fill(cx + quarters[bit][0], cy + quarters[bit][1], half, half, key & (1 << bit) ? on : off);
  }
}

// A cheap fixed hash for speckles, so the pictures are the same on every run.
unsigned Speck(int x, int y, int salt) {
  // The sums and products are unsigned, so they may wrap without harm.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(salt) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Draws one look into the cell at (x0, y0). `frame` matters only to the animated looks. The canvas
// clips at the picture's edge and not at the cell's, so each drawing has to keep within its n by n
// pixels by itself or it spills into a neighbour.
void Paint(Canvas& c, int x0, int y0, int look, int frame) {
  const int n = SampleContent::kCell;
  const Rgba clear{0, 0, 0, 0};
  c.Fill(x0, y0, n, n, clear);
  switch (look) {
    case kFloorStone:
      c.Fill(x0, y0, n, n, {150, 150, 140, 255});
      for (int i = 0; i < n; i += 16) {
        c.Fill(x0, y0 + i, n, 1, {110, 110, 100, 255});
        // Every second seam is pushed 8 pixels right: i = 0, 16, 32, 48 puts them at 0, 24, 32,
        // 56.
        c.Fill(x0 + i + (i / 16 % 2) * 8, y0, 1, n, {110, 110, 100, 255});
      }
      break;
    case kFloorGrass:
      c.Fill(x0, y0, n, n, {70, 140, 60, 255});
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
          if (Speck(x, y, 1) % 23 == 0) c.Set(x0 + x, y0 + y, {40, 100, 35, 255});
      break;
    case kWallRock:
      c.Fill(x0, y0, n, n, {105, 80, 60, 255});
      for (int row = 0; row < n; row += 12) {
        c.Fill(x0, y0 + row, n, 2, {60, 45, 35, 255});
        // Courses are 12 pixels high. Even ones have joints at 0, 24, 48 and odd ones at 12, 36,
        // 60, which gives the brick bond.
        for (int x = (row / 12 % 2) * 12; x < n; x += 24)
          c.Fill(x0 + x, y0 + row, 2, 12, {60, 45, 35, 255});
      }
      break;
    case kWallCrate:
      c.Fill(x0 + 4, y0 + 4, n - 8, n - 8, {170, 120, 60, 255});
      c.Frame(x0 + 4, y0 + 4, n - 8, n - 8, 4, {110, 70, 30, 255});
      // Both diagonals are drawn in one pass as 3 pixel squares, one running right and its mirror
      // image running left.
      for (int i = 8; i < n - 8; ++i) {
        c.Fill(x0 + i, y0 + i, 3, 3, {110, 70, 30, 255});
        c.Fill(x0 + n - i - 3, y0 + i, 3, 3, {110, 70, 30, 255});
      }
      break;
    case kWallDoor:
      c.Fill(x0, y0, n, n, {105, 80, 60, 255});
      c.Fill(x0 + 14, y0 + 8, n - 28, n - 8, {140, 90, 40, 255});
      c.Frame(x0 + 14, y0 + 8, n - 28, n - 8, 3, {70, 45, 20, 255});
      c.Disc(x0 + n - 22, y0 + n / 2 + 4, 2, {230, 200, 60, 255});
      break;
    case kWater:
      c.Fill(x0, y0, n, n, {40, 90, 190, 255});
      for (int row = 6; row < n; row += 14)
        for (int x = 0; x < n; ++x) {
          // The crest swings 2 pixels up and down around `row`, and each frame shifts the wave 8
          // pixels to the left.
          int y = row + static_cast<int>(std::lround(2 * std::sin((x + frame * 8) * 0.2)));
          c.Set(x0 + x, y0 + y, {170, 210, 250, 255});
        }
      break;
    case kPortal:
      c.Disc(x0 + n / 2, y0 + n / 2, n / 2 - 4, {120, 50, 170, 255});
      c.Disc(x0 + n / 2, y0 + n / 2, n / 2 - 12, {200, 150, 240, 255});
      break;
    case kTrap:
      c.Fill(x0, y0, n, n, {150, 150, 140, 255});
      // Four spikes stand 14 pixels apart. Row h above the base is 12 - h wide and moved in by h /
      // 2, so a spike narrows from 12 pixels to 1.
      for (int k = 0; k < 4; ++k)
        for (int h = 0; h < 12; ++h)
          c.Fill(x0 + 6 + k * 14 + h / 2, y0 + 40 - h, 12 - h, 1, {90, 90, 95, 255});
      break;
    case kHero: {
      int bob = frame % 2;
      // Frames 0 and 1 give 4 and draw the legs together; frames 2 and 3 give -4 and spread them.
      // The head and body bob on every odd frame.
      int step = frame % 4 < 2 ? 4 : -4;
      c.Disc(x0 + n / 2, y0 + 14 + bob, 8, {240, 200, 160, 255});
      c.Fill(x0 + n / 2 - 8, y0 + 22 + bob, 16, 18, {50, 90, 200, 255});
      c.Fill(x0 + n / 2 - 7 + step, y0 + 40, 5, 12, {60, 50, 40, 255});
      c.Fill(x0 + n / 2 + 2 - step, y0 + 40, 5, 12, {60, 50, 40, 255});
      break;
    }
    case kSlime: {
      int squash = frame % 2 * 4;
      // On odd frames the body grows 4 pixels to each side and loses 4 in height from the top. Its
      // lower edge stays at y0 + 26 + 24 = y0 + 50, so the slime does not leave the ground.
      c.Fill(x0 + 10 - squash, y0 + 26 + squash, n - 20 + 2 * squash, 24 - squash,
             {90, 200, 90, 255});
      c.Disc(x0 + n / 2, y0 + 28 + squash, 16 - squash / 2, {90, 200, 90, 255});
      c.Fill(x0 + 24, y0 + 30 + squash, 4, 4, {20, 40, 20, 255});
      c.Fill(x0 + 36, y0 + 30 + squash, 4, 4, {20, 40, 20, 255});
      break;
    }
    case kSword: {
      // Held in a walk, the sword bobs with the step.
      int bob = frame % 2 * 3;
      for (int i = 8; i < 44; ++i) c.Fill(x0 + i, y0 + n - i - 4 - bob, 4, 4, {210, 215, 225, 255});
      c.Fill(x0 + 6, y0 + 40 - bob, 16, 4, {150, 110, 40, 255});
      break;
    }
    case kPath:
      // The off quarters stay clear, so only the path itself is drawn.
      CornerGrid(c, x0, y0, n, {200, 170, 110, 255}, clear);
      break;
    case kStaff:
      for (int i = 8; i < 50; ++i) c.Fill(x0 + i, y0 + n - i - 4, 3, 3, {120, 80, 40, 255});
      c.Disc(x0 + 50, y0 + 12, 6, {80, 200, 240, 255});
      break;
    default:
      ActorArt::Paint(c, x0, y0, look);
      break;
  }
}

// The name in a light band at the bottom of the cell, shrunk to fit.
void Label(Canvas& c, int x0, int y0, const std::string& name) {
  const int n = SampleContent::kCell;
  // Measured on the whole name: one wider than the cell gives a negative margin, and the text then
  // starts at 1.
  int w = Canvas::TextWidth(name, 1);
  c.Fill(x0, y0 + n - 8, n, 8, {255, 255, 255, 200});
  // The name is cut to 15 letters, 15 * 4 - 1 = 59 pixels, since Text would not stop at the cell's
  // edge.
  c.Text(x0 + std::max(1, (n - w) / 2), y0 + n - 7, name.substr(0, 15), 1, {0, 0, 0, 255});
}

nlohmann::json Vec(float x, float y, float z) { return nlohmann::json::array({x, y, z}); }
nlohmann::json Vec(float x, float y) { return nlohmann::json::array({x, y}); }

// Short sounds at 22050 frames a second, mono.
constexpr int kRate = 22050;

// Builds the samples of one sound, picked by name. A name without a branch of its own falls
// through to the music, where anything but "bgm_dungeon" gets the town tune, so a new effect must
// have its branch here.
std::vector<short> Synthesise(const std::string& name) {
  std::vector<short> out;
  // Appends to `out`, so calls in a row play one after another.
  auto tone = [&out](double seconds, double freq, double volume, double decay) {
    auto count = static_cast<int>(seconds * kRate);
    for (int i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / kRate;
      // A decay from the start, times a straight fade over the last 200 samples, about 9 ms. The
      // fade brings the tone close to zero at its end, so that no click is heard where the next
      // one starts.
      double env = std::exp(-decay * t) * std::min(1.0, (count - i) / 200.0);
      // The octave above is mixed in at 0.3. The sum stays below 1.3, so at volume 1 a sample
      // stays below 26000 and fits a short.
      double s = std::sin(2 * std::numbers::pi * freq * t) +
                 0.3 * std::sin(4 * std::numbers::pi * freq * t);
      out.push_back(static_cast<short>(std::lround(s * env * volume * 20000)));
    }
  };
  if (name == "click") {
    tone(0.04, 2200, 1, 80);
  } else if (name == "page") {
    tone(0.03, 900, 0.8, 40);
    tone(0.05, 1400, 0.8, 40);
  } else if (name == "reward") {
    for (double f : {523.3, 659.3, 784.0, 1046.5}) tone(0.09, f, 0.7, 12);
  } else if (name == "caijiguocheng") {
    // The gathering loop: two soft scratches, played looping.
    for (int i = 0; i < kRate * 2 / 5; ++i) {
      double env = std::exp(-14.0 * ((i % (kRate / 5)) / static_cast<double>(kRate)));
      // The remainder by 2001 less 1000 gives whole numbers from -1000 to 1000; times 6 the
      // scratches peak at 6000.
      int noise = static_cast<int>(Speck(i, 11, 5) % 2001) - 1000;
      out.push_back(static_cast<short>(noise * 6 * env));
    }
  } else if (name == "huodeziyuan") {
    // A gathered resource: a short rising pair.
    tone(0.07, 784.0, 0.7, 14);
    tone(0.1, 1174.7, 0.7, 14);
  } else if (name == "zhadan" || name == "zhadan1" || name == "wallcrash14") {
    // Blasts and a crack: a burst of noise, the bombs' lower and longer.
    const bool blast = name != "wallcrash14";
    const int count = blast ? kRate / 3 : kRate / 8;
    for (int i = 0; i < count; ++i) {
      // The minus constants are doubles and come first, so i / kRate is not cut to a whole number.
      double env = std::exp((blast ? -9.0 : -25.0) * i / kRate);
      int noise = static_cast<int>(Speck(i, blast ? 13 : 17, 5) % 2001) - 1000;
      // The peaks are 24000 for a blast and 16000 for the crack, both within a short.
      out.push_back(static_cast<short>(noise * (blast ? 24 : 16) * env));
    }
  } else if (name == "floor") {
    // A placed floor: a low thud.
    tone(0.12, 110.0, 0.9, 30);
  } else if (name == "attack_sword") {
    for (int i = 0; i < kRate / 6; ++i) {
      // Over the sixth of a second the exponent reaches -3, so the swing ends at about 5 percent
      // of its start.
      double env = std::exp(-18.0 * i / kRate);
      int noise = static_cast<int>(Speck(i, 7, 3) % 2001) - 1000;
      out.push_back(static_cast<short>(noise * 18 * env));
    }
  } else {
    // Music loops: two bars of eight notes, ending where they began so the loop is seamless.
    static const double town[] = {523.3, 659.3, 784.0, 659.3, 587.3, 698.5, 880.0, 698.5};
    static const double dungeon[] = {220.0, 261.6, 246.9, 196.0, 220.0, 174.6, 164.8, 196.0};
    const double* notes = name == "bgm_dungeon" ? dungeon : town;
    // Each note is cut to 5512 samples, so the loop lasts 44096 samples, just under 2 seconds.
    for (int i = 0; i < 8; ++i) tone(0.25, notes[i], 0.5, 3);
  }
  return out;
}

}  // namespace

// A sprite's position in its collection is the id that WriteLibrary puts into the clips, so an
// entry inserted or removed in the middle renumbers those after it. The table is built on the
// first call and the same one is returned from then on.
const std::vector<SampleContent::Collection>& SampleContent::Collections() {
  // After the name stand the look and frame for Paint, then whether the sprite gets a collider
  // and, for the path, that it is a joined tile.
  static const std::vector<Collection> list = ActorArt::WithActorSprites({
      // The map tiles; the layout tables name them by id.
      {"newsence",
       {{"wall_rock", kWallRock, 0, true},
        {"water_0", kWater, 0, false},
        {"floor_stone", kFloorStone, 0, false},
        {"wall_crate", kWallCrate, 0, true},
        {"wall_door", kWallDoor, 0, true},
        {"floor_grass", kFloorGrass, 0, false},
        {"portal", kPortal, 0, false},
        {"trap_spike", kTrap, 0, false},
        {"water_1", kWater, 1, false},
        {"water_2", kWater, 2, false},
        {"path_joined", kPath, 0, false, true}}},
      {"Actors",
       {{"hero_walk_0", kHero, 0, false},
        {"hero_walk_1", kHero, 1, false},
        {"hero_walk_2", kHero, 2, false},
        {"hero_walk_3", kHero, 3, false},
        {"slime_idle_0", kSlime, 0, false},
        {"slime_idle_1", kSlime, 1, false}}},
      // The swords held in the hero's walk, laid over it by the sprite preview.
      {"Weapon",
       {{"sword", kSword, 0, false},
        {"staff", kStaff, 0, false},
        {"sword_hero_walk_0", kSword, 0, false},
        {"sword_hero_walk_1", kSword, 1, false},
        {"sword_hero_walk_2", kSword, 2, false},
        {"sword_hero_walk_3", kSword, 3, false}}},
  });
  return list;
}

const std::vector<SampleContent::Library>& SampleContent::Libraries() {
  // The last number of a clip is the frame that carries the trigger event, counted from 0; -1
  // matches no frame. Sprite names must exist in the named collection, or WriteLibrary fails.
  static const std::vector<Library> list = {
      {"Actors",
       {{"hero_walk",
         "Actors",
         {"hero_walk_0", "hero_walk_1", "hero_walk_2", "hero_walk_3"},
         8,
         "Loop",
         2},
        {"slime_idle", "Actors", {"slime_idle_0", "slime_idle_1"}, 3, "PingPong", -1}}},
      {"Tiles", {{"water", "newsence", {"water_0", "water_1", "water_2"}, 4, "Loop", -1}}},
  };
  return list;
}

const std::vector<std::string>& SampleContent::Sounds() {
  // Each name is both the WAV file's name and the key by which Synthesise picks the sound;
  // "bgm_town" relies on its fallback.
  static const std::vector<std::string> list = {
      "click", "page", "reward", "caijiguocheng", "attack_sword", "bgm_town", "bgm_dungeon",
      // The action nodes' and buff effects' sounds.
      "huodeziyuan", "zhadan", "zhadan1", "wallcrash14", "floor"};
  return list;
}

// Returns false in every case, so that a caller can report and give up in one return statement.
bool SampleContent::Fail(const std::string& message) {
  std::fprintf(stderr, "samplegen: %s\n", message.c_str());
  return false;
}

bool SampleContent::WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test, because buffered text may reach the disk only now and a failure then
  // shows in the stream's state. A file that could not be opened is caught by the same test.
  out.close();
  return out ? true : Fail("cannot write " + file.string());
}

// Lays the sprites out in rows of eight and writes the atlas before the JSON that names it, so a
// failed atlas leaves the JSON untouched.
bool SampleContent::WriteCollection(const std::filesystem::path& folder, const Collection& c) {
  const int columns = 8;
  // Rounded up: 212 sprites give (212 + 7) / 8 = 27 rows.
  int rows = static_cast<int>((c.sprites.size() + columns - 1) / columns);
  int width = columns * kCell, height = 1;
  while (height < rows * kCell) height *= 2;
  Canvas atlas(width, height);
  // Half a cell's side in metres. Each quad runs from -half to half, so the sprite is centred on
  // its origin.
  const float half = kCell / kPixelsPerMeter / 2;
  nlohmann::json defs = nlohmann::json::array();
  for (std::size_t i = 0; i < c.sprites.size(); ++i) {
    const Sprite& s = c.sprites[i];
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    int x0 = col * kCell, y0 = row * kCell;
    // Must come before the label, as Paint clears the whole cell first.
    Paint(atlas, x0, y0, s.look, s.frame);
    // A joined sprite's grid fills its cell; a name would spoil its shapes.
    if (!s.joined) Label(atlas, x0, y0, s.name);
    // Texture coordinates run from the bottom row up.
    float u0 = static_cast<float>(x0) / width, u1 = static_cast<float>(x0 + kCell) / width;
    // Pixel rows count from the top, hence the subtraction from 1: the first row of cells has v1 =
    // 1. The divisor is the full atlas height, with the unused rows below the sprites included.
    float v1 = 1 - static_cast<float>(y0) / height,
          v0 = 1 - static_cast<float>(y0 + kCell) / height;
    // Positions and texture coordinates list the corners in one order: bottom left, bottom right,
    // top left, top right. The indices split the quad into two triangles that wind the same way,
    // so a change of corner order must be made in all three.
    nlohmann::json d = {
        {"name", s.name},
        {"positions",
         {Vec(-half, -half, 0), Vec(half, -half, 0), Vec(-half, half, 0), Vec(half, half, 0)}},
        {"uvs", {Vec(u0, v0), Vec(u1, v0), Vec(u0, v1), Vec(u1, v1)}},
        {"indices", {0, 2, 1, 1, 2, 3}},
        {"boundsCenter", Vec(0, 0, 0)},
        {"boundsSize", Vec(2 * half, 2 * half, 0)},
        {"untrimmedBoundsCenter", Vec(0, 0, 0)},
        {"untrimmedBoundsSize", Vec(2 * half, 2 * half, 0)},
        {"materialId", 0},
    };
    if (s.joined) {
      // The game's fields of a joined tile: the grid's texture rectangle.
      d["metafile"] = true;
      d["uv0"] = Vec(u0, v0);
      d["uv1"] = Vec(u1, v1);
    }
    if (s.collider) {
      d["colliderType"] = "Box";
      // The box's centre and its half sizes, which cover the whole quad.
      d["colliderVertices"] = {Vec(0, 0, 0), Vec(half, half, half)};
      // The game's own definition field, read beside the toolkit's: walls block the way.
      d["canWalkable"] = false;
    }
    // Added in table order, so the index in this array equals the sprite's id.
    defs.push_back(std::move(d));
  }
  std::string atlasName = c.name + "_atlas";
  if (!atlas.WritePng(folder / (atlasName + ".png")))
    return Fail("cannot write the atlas of " + c.name);
  nlohmann::json json = {
      {"name", c.name},
      {"materials",
       {{{"shader", "Sprite/BlendVertexColor"},
         {"mainTexture", std::string("SpriteCollection/") + atlasName}}}},
      {"spriteDefinitions", std::move(defs)},
  };
  // The JSON names the texture by its path under the resources folder and without the ".png"
  // ending.
  return WriteText(folder / (c.name + ".json"), json.dump(1) + "\n");
}

// Turns the sprite names of each clip into ids. An unknown collection or sprite ends the work
// before anything is written, so no library file comes out with a missing frame.
bool SampleContent::WriteLibrary(const std::filesystem::path& folder, const Library& l) {
  nlohmann::json clips = nlohmann::json::array();
  for (const Clip& clip : l.clips) {
    const Collection* owner = nullptr;
    for (const Collection& c : Collections())
      if (c.name == clip.collection) owner = &c;
    if (!owner) return Fail("clip " + clip.name + ": no collection " + clip.collection);
    nlohmann::json frames = nlohmann::json::array();
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
      auto it = std::find_if(owner->sprites.begin(), owner->sprites.end(),
                             [&](const Sprite& s) { return s.name == clip.frames[i]; });
      if (it == owner->sprites.end())
        return Fail("clip " + clip.name + ": no sprite " + clip.frames[i]);
      nlohmann::json f = {{"collection", clip.collection},
                          {"spriteId", static_cast<int>(it - owner->sprites.begin())}};
      // The key is present only on the trigger frame and is left out of the others.
      if (static_cast<int>(i) == clip.triggerFrame) f["triggerEvent"] = true;
      frames.push_back(std::move(f));
    }
    clips.push_back({{"name", clip.name},
                     {"fps", clip.fps},
                     {"wrapMode", clip.wrapMode},
                     {"frames", std::move(frames)}});
  }
  nlohmann::json json = {{"clips", std::move(clips)}};
  return WriteText(folder / (l.name + ".json"), json.dump(1) + "\n");
}

bool SampleContent::WriteSound(const std::filesystem::path& folder, const std::string& name) {
  std::vector<short> frames = Synthesise(name);
  // Zeroed first, since libsndfile reads the fields when it opens a file for writing.
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::string file = (folder / (name + ".wav")).string();
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  // With no handle to ask, the null argument fetches the error of the failed open.
  if (!sf) return Fail("cannot write " + file + ": " + sf_strerror(nullptr));
  // Counts in frames, which equal samples here because the sound is mono.
  sf_count_t written = sf_writef_short(sf, frames.data(), static_cast<sf_count_t>(frames.size()));
  // Closed before the count is compared, so the handle is released on a short write too.
  sf_close(sf);
  return written == static_cast<sf_count_t>(frames.size()) ? true : Fail("short write of " + file);
}

// One picture of 4 by 4 cells, each a full kCell wide, with the corner keys in the same places as
// in the joined path tile.
bool SampleContent::WriteMaskAtlas(const std::filesystem::path& folder) {
  const int size = kGrid * kCell;
  Canvas atlas(size, size);
  // Open corners are clear; closed ones keep the fog.
  CornerGrid(atlas, 0, 0, size, {0, 0, 0, 0}, {0, 0, 0, 255});
  if (!atlas.WritePng(folder / "MaskAtlas.png")) return Fail("cannot write the mask atlas");
  return true;
}

// The folders come first because the writers below open files in them without making any. On a
// failure the files written so far stay where they are.
bool SampleContent::Write(const std::filesystem::path& resources) {
  std::error_code ec;
  for (const char* sub : {"SpriteCollection", "SpriteAnimation", "Music", "Textures"}) {
    // With an error code the call does not throw on a file system error, and a folder that already
    // exists counts as success, so a second run simply overwrites the files.
    std::filesystem::create_directories(resources / sub, ec);
    if (ec) return Fail("cannot make " + (resources / sub).string());
  }
  for (const Collection& c : Collections())
    if (!WriteCollection(resources / "SpriteCollection", c)) return false;
  for (const Library& l : Libraries())
    if (!WriteLibrary(resources / "SpriteAnimation", l)) return false;
  for (const std::string& s : Sounds())
    if (!WriteSound(resources / "Music", s)) return false;
  if (!WriteMaskAtlas(resources / "Textures")) return false;
  if (!ToolkitArt::Write(resources)) return false;
  return UiAtlasArt::WriteAll(resources);
}

}  // namespace varnos::tools
