/*
 * Checks that sprite collections and animations load from JSON, that bad parts of them are
 * reported and left out, and that sprites and animators act on what was loaded. The fixture writes
 * both files before a test runs; loading happens at the first Find, so its errors land in w.errors
 * of the test that asked. Animation tests put a Sprite and a SpriteAnimator on one object, advance
 * the world in steps of 0.25 s, one frame at 4 frames a second, and read the shown frame back as a
 * sprite id.
 */
#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteAnimator.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace engine {
namespace {

// Builds one unit-square definition. The extra text goes in before the closing brace and so must
// begin with a comma. It may repeat a field given earlier: the last value counts, which is how
// "bad" replaces its good indices.
std::string Def(const std::string& name, const std::string& extra = "") {
  return R"({"name": ")" + name +
         R"(", "positions": [[0,0,0],[1,0,0],[0,1,0],[1,1,0]], "uvs": [[0,0],[1,0],[0,1],[1,1]],
            "indices": [0,2,1,1,2,3], "boundsCenter": [0.5,0.5,0], "boundsSize": [1,1,0],
            "untrimmedBoundsCenter": [0.5,0.5,0], "untrimmedBoundsSize": [1,1,0])" +
         extra + "}";
}

class SpriteWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ids follow the order of the definitions: grass 0, wall 1, bad 2, door 3. The clips below
    // show sprites 0, 1 and 3, since 2 is emptied on loading.
    assets.Write("Resources/SpriteCollection/Tiles.json",
                 R"({"name": "Tiles", "materials": [{"shader": "Sprite/BlendVertexColor"}],
                     "spriteDefinitions": [)" +
                     Def("grass") + "," + Def("wall", R"(, "colliderType": "Box",
                     "colliderVertices": [[0.5,0.5,0],[0.5,0.5,0.5]])") +
                     "," + Def("bad", R"(, "indices": [0, 9, 1])") + "," + Def("door") + "]}");
    assets.Write("Resources/SpriteAnimation/Chest.json", R"({"clips": [
      {"name": "open", "fps": 4, "wrapMode": "Once", "frames": [
        {"spriteId": 0}, {"spriteId": 1, "triggerEvent": true}, {"spriteId": 3}]},
      {"name": "idle", "fps": 4, "wrapMode": "Loop", "frames": [{"spriteId": 0}, {"spriteId": 1}, {"spriteId": 3}]},
      {"name": "swing", "fps": 4, "wrapMode": "PingPong", "frames": [{"spriteId": 0}, {"spriteId": 1}, {"spriteId": 3}]},
      {"name": "torch", "fps": 4, "wrapMode": "LoopSection", "loopStart": 1, "frames": [{"spriteId": 0}, {"spriteId": 1}, {"spriteId": 3}]},
      {"name": "still", "fps": 4, "wrapMode": "Single", "frames": [{"spriteId": 3}, {"spriteId": 1}]},
      {"name": "broken", "fps": -1, "frames": [{"spriteId": 0}]}]})");
  }
  testing::TempAssets assets;
  testing::World w;
};

TEST_F(SpriteWorld, CollectionLookupsAndBadDefinitionsSkipped) {
  auto c = SpriteCollectionData::Find("Tiles");
  ASSERT_NE(c, nullptr);
  // The bad definition still counts, so the ids after it do not shift and "door" stays 3.
  EXPECT_EQ(c->Count(), 4);
  EXPECT_EQ(c->GetSpriteIdByName("wall"), 1);
  EXPECT_EQ(c->GetSpriteIdByName("nothing"), -1);
  EXPECT_FALSE(c->IsValidSpriteId(2));  // its index left the positions: logged and emptied
  EXPECT_EQ(w.errors.size(), 1u);
  EXPECT_EQ(SpriteCollectionData::Find("Missing"), nullptr);
  auto m = c->GetMaterial(0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, c->GetMaterial(0));  // one per runtime
  // The collection lists a single material, so index 1 is out of range and gives null.
  EXPECT_EQ(c->GetMaterial(1), nullptr);
}

// A malformed collection gives one clear line naming the file and the place, and the neutral
// result: no collection for text that is no JSON object, else the collection with the bad value
// left out.
TEST_F(SpriteWorld, MalformedCollectionsAreLoggedWithTheirPlace) {
  // The names differ from case to case, so each Find reads the file just written for it.
  struct Case {
    const char* name;
    std::string text;
    bool loads;
    const char* mentions;  // in the one error line; nullptr when none is expected
  };
  const std::string head =
      R"({"name": "Odd", "materials": [{"shader": "Sprite/BlendVertexColor"}], )";
  const Case cases[] = {
      {"Cut", head + R"("spriteDefinitions": [)" + Def("a"), false,
       "Resources/SpriteCollection/Cut"},
      {"List", "[" + Def("a") + "]", false, "must be a JSON object"},
      {"Text", R"("spriteDefinitions")", false, "must be a JSON object"},
      {"Kind", head + R"("spriteDefinitions": [)" + Def("a", R"(, "materialId": "first")") + "]}",
       true, "spriteDefinitions[0].materialId"},
      {"Short",
       head + R"("spriteDefinitions": [)" + Def("a") + "," + Def("b", R"(, "boundsSize": [1, 1])") +
           "]}",
       true, "spriteDefinitions[1].boundsSize"},
      {"Extra", head + R"("spriteDefinitions": [)" + Def("a", R"(, "shine": 3)") + "]}", true,
       "spriteDefinitions[0].shine: no such field"},
      {"Twice",
       head + R"("spriteDefinitions": [)" + Def("a", R"(, "materialId": 5, "materialId": 0)") +
           "]}",
       true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    assets.Write(std::string("Resources/SpriteCollection/") + c.name + ".json", c.text);
    // Lines logged by earlier cases would upset the count of exactly one error below.
    w.errors.clear();
    auto collection = SpriteCollectionData::Find(c.name);
    EXPECT_EQ(collection != nullptr, c.loads);
    if (!c.mentions) {
      EXPECT_TRUE(w.errors.empty());
    } else {
      ASSERT_EQ(w.errors.size(), 1u);
      EXPECT_NE(w.errors[0].find(c.mentions), std::string::npos) << w.errors[0];
    }
    if (!collection) continue;
    ASSERT_GE(collection->Count(), 1);
    // The first definition survives in the cases that load. Its materialId is 0 both when the bad
    // text "first" is dropped and when 5 is followed by a second value of 0.
    EXPECT_EQ(collection->Definition(0)->name, "a");
    EXPECT_EQ(collection->Definition(0)->materialId, 0);
  }
}

TEST_F(SpriteWorld, SpriteBuildsItsMeshMaterialColliderAndFollowsChanges) {
  auto c = SpriteCollectionData::Find("Tiles");
  GameObject* go = GameObject::Create("s");
  auto* s = go->AddComponent<Sprite>();
  int changes = 0;
  s->SpriteChanged.Add([&](BaseSprite*) { ++changes; });
  s->SetSprite(c, 1);
  EXPECT_EQ(s->mesh()->vertexCount(), 4);
  EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh(), s->mesh());
  EXPECT_EQ(go->GetComponent<MeshRenderer>()->sharedMaterial(), c->GetMaterial(0));
  ASSERT_NE(go->GetComponent<BoxCollider>(), nullptr);
  // The collider's second vertex holds half sizes, so a z of 0.5 makes a box 1 deep.
  EXPECT_FLOAT_EQ(go->GetComponent<BoxCollider>()->size().z, 1.0f);
  int colorUploads = s->mesh()->uploads().colors, vertexUploads = s->mesh()->uploads().vertices;
  s->SetColor(Color(1, 0, 0, 0.5f));
  // Alpha 0.5 x 255 = 127.5 is rounded up to 128.
  EXPECT_EQ(s->mesh()->colors32()[0], Color32(255, 0, 0, 128));
  EXPECT_EQ(s->mesh()->uploads().colors, colorUploads + 1);
  EXPECT_EQ(s->mesh()->uploads().vertices, vertexUploads);  // colours alone
  s->SetFlipX(true);
  EXPECT_FLOAT_EQ(s->mesh()->vertices()[1].x, -1.0f);
  s->SetSpriteId(-1);  // missing: the first valid sprite
  EXPECT_EQ(s->spriteId(), 0);
  EXPECT_FALSE(s->SetSprite("nothing"));
  EXPECT_TRUE(s->SetSprite("door"));
  EXPECT_EQ(s->spriteId(), 3);
  // The three changes are the first SetSprite, the fall back to sprite 0 and the switch to "door".
  // Colour, flipping and the failed lookup do not raise the event.
  EXPECT_EQ(changes, 3);
}

struct ClipCase {
  const char* clip;
  // Sprite ids, not frame numbers: the third frame of the three-frame clips shows sprite 3.
  std::vector<int> sprites;  // shown after each of six 0.25 s frames
  bool playingAfter;
};

class ClipSequence : public SpriteWorld, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipSequence, FramesPerWrapMode) {
  GameObject* go = GameObject::Create("chest");
  auto* s = go->AddComponent<Sprite>();
  s->SetCollection(SpriteCollectionData::Find("Tiles"));
  auto* a = go->AddComponent<SpriteAnimator>();
  a->SetLibrary(SpriteAnimation::Find("Chest"));
  std::vector<int> events;
  int completed = 0;
  // The callbacks are set before Play so that nothing the clip raises from its start on is missed.
  a->AnimationEventTriggered = [&](SpriteAnimator*, const SpriteAnimationClip*, int f) {
    events.push_back(f);
  };
  a->AnimationCompleted = [&](SpriteAnimator*, const SpriteAnimationClip*) { ++completed; };
  a->Play(GetParam().clip);
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    // The step comes before the reading, so the list begins with the second frame; the one shown
    // by Play itself is not recorded.
    w.Step(0.25);
    shown.push_back(s->spriteId());
  }
  EXPECT_EQ(shown, GetParam().sprites);
  EXPECT_EQ(a->Playing(), GetParam().playingAfter);
  // Only the second frame of "open" asks for an event, so frame number 1 is reported once. Holding
  // the last frame for the remaining steps must not report completion again.
  if (std::string(GetParam().clip) == "open") {
    EXPECT_EQ(events, std::vector<int>{1});
    EXPECT_EQ(completed, 1);
  }
}

// "swing" turns round without showing an end frame twice: 0, 1, 3, 1, 0. "torch" plays its first
// frame once and then repeats from frame 1. "still" shows just its first frame, sprite 3, and does
// not count as playing.
INSTANTIATE_TEST_SUITE_P(SpriteAnimator, ClipSequence,
                         ::testing::Values(ClipCase{"open", {1, 3, 3, 3, 3, 3}, false},
                                           ClipCase{"idle", {1, 3, 0, 1, 3, 0}, true},
                                           ClipCase{"swing", {1, 3, 1, 0, 1, 3}, true},
                                           ClipCase{"torch", {1, 3, 1, 3, 1, 3}, true},
                                           ClipCase{"still", {3, 3, 3, 3, 3, 3}, false}));

TEST_F(SpriteWorld, AnimatorStopPauseResumeResetAndBadClips) {
  GameObject* go = GameObject::Create("chest");
  auto* s = go->AddComponent<Sprite>();
  s->SetCollection(SpriteCollectionData::Find("Tiles"));
  auto* a = go->AddComponent<SpriteAnimator>();
  a->SetLibrary(SpriteAnimation::Find("Chest"));
  EXPECT_EQ(w.errors.size(), 2u);  // the collection's bad sprite, the clip with fps -1
  // Clip 0 is "open"; StopAndResetFrame with a number alone refers to this default clip.
  a->SetDefaultClipId(0);
  a->Play("idle");
  w.Step(0.25);
  a->Pause();
  w.Steps(3, 0.25);
  EXPECT_EQ(s->spriteId(), 1);
  // Playback goes on from frame 1, where it was paused, so the next quarter second brings frame 2,
  // sprite 3.
  a->Resume();
  w.Step(0.25);
  EXPECT_EQ(s->spriteId(), 3);
  a->StopAndResetFrame(2);  // frame 2 of the default clip "open"; "idle" stays current
  EXPECT_EQ(s->spriteId(), 3);
  EXPECT_FALSE(a->Playing());
  EXPECT_EQ(a->CurrentClip()->name, "idle");
  // An unknown clip name is logged, which brings the count to three.
  a->StopAndResetFrame("missing", 0);
  EXPECT_EQ(w.errors.size(), 3u);
  a->PlayFromFrame("idle", 2);
  EXPECT_EQ(s->spriteId(), 3);
  EXPECT_TRUE(a->IsPlaying("idle"));
  a->Play("broken");  // emptied: nothing plays
  EXPECT_TRUE(a->IsPlaying("idle"));
}

}  // namespace
}  // namespace engine
