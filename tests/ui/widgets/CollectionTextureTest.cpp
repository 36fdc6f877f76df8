/*
 * Tests the path from sprite collection files to what a widget draws. UICollectionTexture turns a
 * sprite definition into quads, UITextureAnimator changes the widget's sprite id as clip time
 * passes, and SpritePreview hangs a weapon widget under the character and refits it whenever the
 * character's sprite changes. The fixtures build on one another in the same way: CollectionTest
 * writes the Hero and Weapon files, and the animator and preview fixtures add their components to
 * its widget. Clip time is mostly advanced by hand through UpdateAnimation, and otherwise through
 * world steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/sprite/SpriteAnimation.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"
#include "ui/widgets/SpritePreview.h"
#include "ui/widgets/UICollectionTexture.h"
#include "ui/widgets/UITextureAnimator.h"

namespace varnos {
namespace {

using engine::SpriteClipWrapMode;
using engine::Vector3;

// One sprite record: quads side by side, each from (x, -1) to (x + 2, 1), in definition order
// (-1, -1), (1, -1), (-1, 1), (1, 1) for the first.
std::string Def(const std::string& name, int quads, const std::string& extra = "") {
  std::string pos, uvs, idx;
  for (int q = 0; q < quads; ++q) {
    // Quad 0 spans x from -1 to 1 and quad 1 from 1 to 3, so neighbours share an edge.
    std::string x0 = std::to_string(-1 + 2 * q), x1 = std::to_string(1 + 2 * q);
    // The comma operator puts all three appends under the one if, so the first quad gets no
    // leading separator.
    if (q) pos += ",", uvs += ",", idx += ",";
    pos += "[" + x0 + ",-1,0],[" + x1 + ",-1,0],[" + x0 + ",1,0],[" + x1 + ",1,0]";
    uvs += "[0,0],[1,0],[0,1],[1,1]";
    int b = 4 * q;
    // Two triangles on the diagonal between corners 1 and 2: quad 1 starts at b = 4 and gives 4,
    // 6, 5 and 5, 6, 7.
    idx += std::to_string(b) + "," + std::to_string(b + 2) + "," + std::to_string(b + 1) + "," +
           std::to_string(b + 1) + "," + std::to_string(b + 2) + "," + std::to_string(b + 3);
  }
  // extra is pasted in after the indices, so it has to start with its own comma.
  return R"({"name": ")" + name + R"(", "positions": [)" + pos + R"(], "uvs": [)" + uvs +
         R"(], "indices": [)" + idx + "]" + extra + "}";
}

// Collections "Hero" (walk_0: one quad, untrimmed 2 x 2 about the origin; walk_1: two quads;
// walk_2: scale (2, 1), untrimmed 2 x 2 about (0.5, 0.5)) and "Weapon" (sword_walk_0 and
// sword_walk_2, fitted to their walk sprites), on one 8 x 8 texture.
class CollectionTest : public ::testing::Test {
 protected:
  CollectionTest() {
    assets.Write("Resources/Textures/Sheet.png", engine::Texture2D(8, 8).EncodeToPNG());
    const std::string material =
        R"("materials": [{"shader": "Sprite/BlendVertexColor", "mainTexture": "Textures/Sheet"}])";
    assets.Write("Resources/SpriteCollection/Hero.json",
                 R"({"name": "Hero", )" + material + R"(, "spriteDefinitions": [)" +
                     Def("walk_0", 1, R"(, "untrimmedBoundsSize": [2, 2, 0])") + "," +
                     Def("walk_1", 2) + "," +
                     Def("walk_2", 1,
                         R"(, "scale": [2, 1, 1], "untrimmedBoundsCenter": [0.5, 0.5, 0],
                            "untrimmedBoundsSize": [2, 2, 0])") +
                     "]}");
    assets.Write("Resources/SpriteCollection/Weapon.json",
                 R"({"name": "Weapon", )" + material + R"(, "spriteDefinitions": [)" +
                     Def("sword_walk_0", 1,
                         R"(, "untrimmedBoundsCenter": [0.25, 0.25, 0],
                            "untrimmedBoundsSize": [1, 1, 0])") +
                     "," +
                     Def("sword_walk_2", 1,
                         R"(, "scale": [2, 2, 1], "untrimmedBoundsCenter": [1, 0, 0],
                            "untrimmedBoundsSize": [4, 2, 0])") +
                     "]}");
    // Comes last, because the collection and its sheet must be on disk before the lookup by name.
    hero = engine::SpriteCollectionData::Find("Hero");
  }

  UICollectionTexture* Widget() {
    return engine::GameObject::Create("Character")->AddComponent<UICollectionTexture>();
  }
  struct Fill {
    std::vector<Vector3> v;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color32> c;
  };
  // Calls OnFill directly, without a draw pass, and with empty buffers each time, so the sizes
  // count one fill.
  static Fill Filled(UICollectionTexture* w) {
    Fill f;
    w->OnFill(f.v, f.uv, f.c);
    return f;
  }

  engine::testing::TempAssets assets;
  engine::testing::World world;
  std::shared_ptr<const engine::SpriteCollectionData> hero;
};

// Takes the expected value first and leaves z unchecked.
void ExpectNear(const Vector3& want, const Vector3& got) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
}

TEST_F(CollectionTest, OnlyAChangedSpriteIdRaisesTheEvent) {
  ASSERT_NE(hero, nullptr);
  UICollectionTexture* w = Widget();
  std::vector<int> events;
  w->spriteChange = [&](const engine::SpriteCollectionData*, int id) { events.push_back(id); };
  w->SetCollection(hero);
  EXPECT_TRUE(events.empty());
  ASSERT_NE(w->mainTexture(), nullptr);
  // The widget already stands at id 0, so neither taking the collection nor setting 0 again counts
  // as a change.
  w->SetSpriteId(0);
  EXPECT_TRUE(events.empty());
  w->SetSpriteId(2);
  w->SetSpriteId(2);
  EXPECT_EQ(events, std::vector<int>{2});
}

TEST_F(CollectionTest, QuadsComeInTheToolkitsCornerOrderTwentyUnitsASpriteUnit) {
  UICollectionTexture* w = Widget();
  w->SetCollection(hero);
  Fill one = Filled(w);
  ASSERT_EQ(one.v.size(), 4u);
  // A corner at -1 lands at -1 * 20 = -20. The definition lists bottom left, bottom right, top
  // left, top right; the widget wants bottom left, top left, top right, bottom right, which is
  // definition order 0, 2, 3, 1.
  ExpectNear({-20, -20, 0}, one.v[0]);
  ExpectNear({-20, 20, 0}, one.v[1]);
  ExpectNear({20, 20, 0}, one.v[2]);
  ExpectNear({20, -20, 0}, one.v[3]);
  // The widget's size and pivot do not move the sprite.
  w->SetDimensions(300, 10);
  w->SetPivot(engine::WidgetPivot::TopLeft);
  ExpectNear({-20, -20, 0}, Filled(w).v[0]);

  w->SetSpriteId(1);
  Fill two = Filled(w);
  ASSERT_EQ(two.v.size(), 8u);
  // The second quad follows the first in the same order: its left edge at x = 1 gives 20 and its
  // right edge at x = 3 gives 60.
  ExpectNear({20, -20, 0}, two.v[4]);
  ExpectNear({60, -20, 0}, two.v[7]);
  EXPECT_EQ(two.uv[1], engine::Vector2(0, 1));

  // The widget's scale over the definition's: (2, 1) on a definition scaled (2, 1) is natural.
  w->SetSpriteId(2);
  w->SetScale(2, 1);
  // Vertex 2 is the top right corner: 1 * 2 / 2 * 20 = 20 across and 1 * 1 / 1 * 20 = 20 up.
  ExpectNear({20, 20, 0}, Filled(w).v[2]);
  w->SetColor({1, 0, 0, 0.5f});
  // Half alpha is 127.5 of 255 and rounds up.
  EXPECT_EQ(Filled(w).c[0], engine::Color32(255, 0, 0, 128));
  // An id without a definition draws nothing.
  w->SetSpriteId(9);
  EXPECT_TRUE(Filled(w).v.empty());
}

TEST_F(CollectionTest, AFixedAspectFitsTheTextureInsideTheWidget) {
  UICollectionTexture* w = Widget();
  w->SetMainTexture(std::make_shared<engine::Texture2D>(101, 50));
  w->SetDimensions(200, 200);
  w->SetFixedAspect(true);
  world.Step();
  // The odd width 101 counts as 102. At 200 wide the texture is then 200 / 2.04 = 98.04 high,
  // which leaves 101.96 of the 200 free; half of that on each side puts y at about 0.255 and w at
  // 0.745.
  float y = (200 - 200 / (102.0f / 50)) / 200 * 0.5f;
  EXPECT_NEAR(w->drawRegion().y, y, 1e-5);
  EXPECT_NEAR(w->drawRegion().w, 1 - y, 1e-5);
  EXPECT_NEAR(w->drawRegion().x, 0, 1e-5);
  // Odd texture sizes lose a texel at the far edge; pixel-perfect rounds up to even.
  w->SetFixedAspect(false);
  w->SetDimensions(101, 50);
  // The right edge is at half the width, 50.5, less one texel, which is one unit at this size:
  // 49.5.
  EXPECT_NEAR(w->drawingDimensions().z, 50.5f - 1, 1e-4);
  w->MakePixelPerfect();
  EXPECT_EQ(w->width(), 102);
  EXPECT_EQ(w->height(), 50);
}

class AnimatorTest : public CollectionTest {
 protected:
  UITextureAnimator* Animator() {
    // The widget must be on the object before the animator is added, as an animator that finds
    // none disables itself.
    widget = Widget();
    auto* a = widget->gameObject()->AddComponent<UITextureAnimator>();
    a->library = library;
    a->AnimationEventTriggered = [this](UITextureAnimator*, const engine::SpriteAnimationClip*,
                                        int frame) { events.push_back(frame); };
    a->AnimationCompleted = [this](UITextureAnimator*, const engine::SpriteAnimationClip*) {
      ++completions;
    };
    return a;
  }
  // A clip of `n` frames over the Hero sprites 0, 1, 2, 0, ... at 10 frames a second.
  void Clip(const std::string& name, int n, SpriteClipWrapMode mode,
            std::vector<int> triggers = {}) {
    engine::SpriteAnimationClip c;
    c.name = name;
    c.fps = 10;
    c.wrapMode = mode;
    for (int i = 0; i < n; ++i) {
      engine::SpriteAnimationFrame f;
      f.collection = "Hero";
      // Frame and sprite numbers part ways at frame 3, which shows sprite 0 again.
      f.spriteId = i % 3;
      for (int t : triggers) f.triggerEvent |= t == i;
      c.frames.push_back(f);
    }
    // Add a test's clips before taking pointers with Get, since growing the container may move the
    // earlier ones.
    library->clips.push_back(c);
  }
  const engine::SpriteAnimationClip* Get(const std::string& name) {
    return library->GetClipByName(name);
  }
  // The frame after each step of 0.1 s.
  std::vector<int> Shown(UITextureAnimator* a, int steps) {
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
      // Slightly over a frame's 0.1 s, so rounding can't leave a step just short of the next
      // frame: three steps make 3.003 frames. The excess is far too small to skip a frame in these
      // short runs.
      a->UpdateAnimation(0.1001f);
      out.push_back(a->CurrentFrame());
    }
    return out;
  }

  std::shared_ptr<engine::SpriteAnimation> library = std::make_shared<engine::SpriteAnimation>();
  UICollectionTexture* widget = nullptr;
  std::vector<int> events;
  int completions = 0;
};

TEST_F(AnimatorTest, ClipsRunByWrapModeWithTheirFrameEvents) {
  Clip("loop", 4, SpriteClipWrapMode::Loop, {0});
  Clip("once", 3, SpriteClipWrapMode::Once);
  Clip("pingpong", 4, SpriteClipWrapMode::PingPong, {1});
  Clip("single", 1, SpriteClipWrapMode::PingPong);
  UITextureAnimator* a = Animator();

  a->Play(Get("loop"));
  EXPECT_EQ(events, std::vector<int>{0});  // the warp to frame 0
  EXPECT_EQ(Shown(a, 5), (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_EQ(events, (std::vector<int>{0, 0}));  // again at the wrap
  EXPECT_EQ(widget->spriteId(), 1);

  events.clear();
  a->Play(Get("once"));
  // The third step reaches the clip's length of 3 frames; it ends there and holds its last frame.
  EXPECT_EQ(Shown(a, 4), (std::vector<int>{1, 2, 2, 2}));
  EXPECT_FALSE(a->Playing());
  // Also shows that the loop clip, cut off by this one, raised no completion.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(widget->spriteId(), 2);

  a->Play(Get("pingpong"));
  // Four frames make a cycle of 2 * 4 - 2 = 6, as the end frames aren't repeated: back at 0 after
  // six steps, at 1 after seven.
  EXPECT_EQ(Shown(a, 7), (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
  // Frame 1 is passed going up, coming down and going up again.
  EXPECT_EQ(events, (std::vector<int>{1, 1, 1}));

  a->Play(Get("single"));
  // A single frame would make that cycle 2 * 1 - 2 = 0 long, so this case has to stay on frame 0
  // without dividing by it.
  EXPECT_EQ(Shown(a, 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(AnimatorTest, PlayingTheSameClipKeepsItsTimeAndStartTimesWarp) {
  Clip("once", 3, SpriteClipWrapMode::Once);
  Clip("loop", 4, SpriteClipWrapMode::Loop);
  UITextureAnimator* a = Animator();
  a->Play(Get("loop"));
  Shown(a, 2);
  a->Play(Get("loop"));  // still playing: not restarted
  EXPECT_EQ(a->CurrentFrame(), 2);
  EXPECT_NEAR(a->ClipTimeSeconds(), 0.2f, 1e-3);

  // The start time times the rate gives the first frame: 0.2 * 10 = 2, the last of the three, so
  // the clip still runs.
  a->Play(Get("once"), 0.2f, 10);
  EXPECT_EQ(a->CurrentFrame(), 2);
  EXPECT_TRUE(a->Playing());
  // The clip is still playing, yet an explicit start time moves it. 0.3 * 10 = 3 is the clip's
  // length, so it stops at once on its last sprite, without a completion event.
  a->Play(Get("once"), 0.3f, 10);
  EXPECT_EQ(widget->spriteId(), 2);
  EXPECT_FALSE(a->Playing());
  EXPECT_EQ(completions, 0);

  // Missing clips and libraries are logged; a null clip reports completion at once.
  a->Play("nothing");
  EXPECT_EQ(completions, 1);
  a->PlayFrom("nothing", 0.1f);
  a->library.reset();
  a->Play("loop");
  // Play by name logs twice, once for the failed lookup and once for the null clip it then plays;
  // PlayFrom logs just its own message. The last two entries come from the Play without a library.
  EXPECT_EQ(world.errors,
            (std::vector<std::string>{"Unable to find clip 'nothing' in library",
                                      "Calling clip.Play() with a null clip",
                                      "Unable to find clip named 'nothing' in library",
                                      "Library not set", "Calling clip.Play() with a null clip"}));
}

TEST_F(AnimatorTest, PausingOneOrAllStopsTheClock) {
  Clip("loop", 4, SpriteClipWrapMode::Loop);
  UITextureAnimator* a = Animator();
  a->Play(Get("loop"));
  UITextureAnimator::SetGPaused(true);
  EXPECT_EQ(Shown(a, 2), (std::vector<int>{0, 0}));
  a->Pause();
  // The global pause is static and not tied to this animator, so it must be lifted again or later
  // tests would start paused.
  UITextureAnimator::SetGPaused(false);
  // The animator's own pause holds after the global one is lifted; the two are independent.
  EXPECT_EQ(Shown(a, 2), (std::vector<int>{0, 0}));
  a->Resume();
  // Paused time isn't made up: the clip goes on from frame 0 to 1.
  EXPECT_EQ(Shown(a, 1), std::vector<int>{1});
  // Runs on game time through Update.
  world.Steps(6, 0.1);
  // The clip was at 0.1001 s and gains 0.6 s: 7 frames in, and 7 mod 4 = 3.
  EXPECT_EQ(a->CurrentFrame(), 3);
  a->StopAndResetFrame();
  EXPECT_EQ(widget->spriteId(), 0);
  EXPECT_FALSE(a->Playing());
}

TEST_F(AnimatorTest, AnAnimatorWithoutAWidgetSwitchesItselfOff) {
  auto* a = engine::GameObject::Create("Bare")->AddComponent<UITextureAnimator>();
  EXPECT_FALSE(a->enabled());
  ASSERT_EQ(world.errors.size(), 1u);
}

class PreviewTest : public CollectionTest {
 protected:
  // Sets the weapon's name but makes no weapon widget; that is left to EquipWeapon or Play.
  SpritePreview* Preview(const std::string& weapon) {
    character = Widget();
    character->SetCollection(hero);
    character->SetDepth(4);
    auto* animator = character->gameObject()->AddComponent<UITextureAnimator>();
    auto* p = character->gameObject()->AddComponent<SpritePreview>();
    p->animator = engine::Ref<UITextureAnimator>(animator);
    p->weaponName = weapon;
    return p;
  }
  UICollectionTexture* character = nullptr;
};

TEST_F(PreviewTest, TheWeaponFollowsTheCharacterSpriteWithMatchingBounds) {
  SpritePreview* p = Preview("sword");
  EXPECT_EQ(p->weaponTexture(), nullptr);
  p->EquipWeapon("sword");
  UICollectionTexture* weapon = p->weaponTexture();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->transform()->parent(), character->transform());
  // One above the character's depth of 4, so the weapon is drawn over it.
  EXPECT_EQ(weapon->depth(), 5);
  EXPECT_TRUE(weapon->gameObject()->activeSelf());
  // The weapon sprite's name is the weapon name, an underscore and the character sprite's name.
  EXPECT_EQ(weapon->definition()->name, "sword_walk_0");
  // The character's untrimmed size over the weapon's, 2 / 1 on both axes.
  EXPECT_EQ(weapon->scale(), engine::Vector2(2, 2));
  // The difference of the centres in widget units: (0 - 0.25) * 20 = -5.
  ExpectNear({-5, -5, 0}, weapon->transform()->localPosition());

  // A new character sprite takes the weapon along: scales and centres over the scales.
  character->SetSpriteId(2);
  EXPECT_EQ(weapon->definition()->name, "sword_walk_2");
  // Each size is first divided by its own definition's scale. Across, the character has 2 / 2 = 1
  // and the weapon 4 / 2 = 2, giving 0.5; upwards it is 2 / 1 = 2 against 2 / 2 = 1, giving 2.
  EXPECT_NEAR(weapon->scale().x, 0.5f, 1e-5);
  EXPECT_NEAR(weapon->scale().y, 2, 1e-5);
  // Centres are divided by the scales too: across (0.5 / 2 - 1 / 2) * 20 = -5, upwards (0.5 / 1 -
  // 0 / 2) * 20 = 10.
  ExpectNear({-5, 10, 0}, weapon->transform()->localPosition());

  // No sword for walk_1: hidden rather than wrong.
  character->SetSpriteId(1);
  EXPECT_FALSE(weapon->gameObject()->activeSelf());
  character->SetSpriteId(0);
  EXPECT_TRUE(weapon->gameObject()->activeSelf());
  // An empty name takes the weapon off by hiding its widget, which stays in place and can still be
  // read.
  p->EquipWeapon("");
  EXPECT_FALSE(weapon->gameObject()->activeSelf());
}

TEST_F(PreviewTest, PlayLoadsTheLibraryOfTheCollectionOrHidesTheAnimator) {
  assets.Write("Resources/SpriteAnimation/Hero.json", R"({"clips": [{"name": "walk", "fps": 10,
    "wrapMode": "Loop", "frames": [{"collection": "Hero", "spriteId": 2},
                                   {"collection": "Hero", "spriteId": 0}]}]})");
  SpritePreview* p = Preview("sword");
  p->Play("Hero", "walk");
  // The clip's first frame is applied by Play itself, before any step.
  EXPECT_EQ(character->spriteId(), 2);
  // Play makes the weapon from weaponName, with no EquipWeapon call.
  ASSERT_NE(p->weaponTexture(), nullptr);
  EXPECT_EQ(p->weaponTexture()->definition()->name, "sword_walk_2");
  // 0.12 s at 10 frames a second is 1.2 frames, so the second frame, sprite 0, is showing.
  world.Steps(2, 0.06);
  EXPECT_EQ(character->spriteId(), 0);
  EXPECT_EQ(p->weaponTexture()->definition()->name, "sword_walk_0");

  // There is no animation file for this collection, so the character is hidden instead of being
  // left on its old sprite.
  p->Play("Nobody", "walk");
  EXPECT_FALSE(character->gameObject()->activeSelf());
}

}  // namespace
}  // namespace varnos
