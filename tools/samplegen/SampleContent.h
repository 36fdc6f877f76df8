#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnos::tools {

// The sample art and sound, drawn and synthesised in code so that nothing generated is kept in
// the repository. Under a resources folder it writes
//   SpriteCollection/<name>.json and <name>_atlas.png   sprite collections (one atlas each)
//   SpriteAnimation/<name>.json                         clip libraries over those collections
//   Music/<name>.wav                                    sound effects and music loops
//   Textures/MaskAtlas.png                              the fog-of-war shapes of the 16 corner
//                                                       keys (opaque where a corner is closed)
//   the "texture" of every UIAtlas/<name>.json          the UI atlases' pictures (UiAtlasArt)
// Every sprite shows its name in the built-in font. The same bytes come out on every run.
class SampleContent {
 public:
  static constexpr int kCell = 64;               // pixels a sprite
  static constexpr float kPixelsPerMeter = 100;  // sprite size in world units: kCell / 100

  struct Sprite {
    std::string name;
    int look;  // which drawing
    int frame;
    bool collider;
    // A joined tile: a 4 x 4 grid of the 16 corner shapes instead of one picture.
    bool joined = false;
  };
  // The sub-image of corner key k in a joined sprite or the mask atlas lies in grid column k / 4
  // and row 3 - k % 4 counted from the bottom; bit 1 is its lower-left quarter, 2 lower-right,
  // 4 upper-left, 8 upper-right.
  static constexpr int kGrid = 4;
  struct Collection {
    std::string name;
    std::vector<Sprite> sprites;
  };
  struct Clip {
    std::string name;
    std::string collection;
    std::vector<std::string> frames;  // sprite names
    float fps;
    std::string wrapMode;
    int triggerFrame;  // -1: none
  };
  struct Library {
    std::string name;
    std::vector<Clip> clips;
  };

  static const std::vector<Collection>& Collections();
  static const std::vector<Library>& Libraries();
  static const std::vector<std::string>& Sounds();

  // False (with a message on stderr) when something could not be written.
  bool Write(const std::filesystem::path& resources);

 private:
  bool WriteCollection(const std::filesystem::path& folder, const Collection& c);
  bool WriteLibrary(const std::filesystem::path& folder, const Library& l);
  bool WriteSound(const std::filesystem::path& folder, const std::string& name);
  bool WriteMaskAtlas(const std::filesystem::path& folder);
  bool WriteText(const std::filesystem::path& file, const std::string& text);
  bool Fail(const std::string& message);
};

}  // namespace varnos::tools
