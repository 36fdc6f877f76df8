#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Stage.h"
#include "core/events/EventArgs.h"
#include "core/fsm/FsmMachine.h"
#include "platform/base/FrameWake.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FakeRootServices.h"
#include "tests/core/ProbeStages.h"

namespace varnos::testing {
namespace {

using Journal = std::vector<std::string>;

class StageTest : public ::testing::Test {
 protected:
  bool Journaled(const std::string& entry) const {
    const Journal& j = ProbeStage::journal;
    return std::find(j.begin(), j.end(), entry) != j.end();
  }
  std::string Active() const {
    Stage* stage = Stage::curstage();
    if (!stage || stage->stateMachine()->currentStates().empty()) return "";
    return stage->stateMachine()->currentStates().front()->name();
  }

  StageAssets assets;
  CoreWorld world;
  FakeRootServices services;
};

TEST_F(StageTest, CreationMakesTheStageCurrentAtOnceAndParsesItsKind) {
  EXPECT_EQ(Stage::GetCurStageType(), StageType::None);
  Stage* first = Stage::CreateStage("LoginStage");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Stage::curstage(), first);
  EXPECT_EQ(first->stageType(), StageType::LoginStage);
  EXPECT_EQ(first->gameObject()->name(), "LoginStage");
  EXPECT_TRUE(first->gameObject()->surviveSceneLoad());
  // Another creation replaces the current stage before the old one is gone.
  auto* town = Stage::CreateStage<TownStage>();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(Stage::GetCurStageType(), StageType::TownStage);
  EXPECT_EQ(Stage::GetStage<LoginStage>(), nullptr);

  EXPECT_EQ(Stage::CreateStage("DungeonStage"), nullptr);  // no stage object
  EXPECT_FALSE(world.errors.empty());
  EXPECT_EQ(Stage::curstage(), town);
}

TEST_F(StageTest, AStageRunsFromStartToMainloopOnItsFirstFrames) {
  Stage::CreateStage("LoginStage");
  EXPECT_TRUE(ProbeStage::journal.empty());  // nothing before the first frame
  world.Step();
  EXPECT_EQ(ProbeStage::journal, (Journal{"init LoginStage", "run LoginStage"}));
  EXPECT_EQ(Active(), "mainloop");
}

TEST_F(StageTest, AStageWhoseInitRefusesNeverStarts) {
  ProbeStage::initResult = false;
  Stage::CreateStage("LoginStage");
  world.Steps(3);
  EXPECT_EQ(Active(), "");
  // A change request then finds no running machine: the stage stays.
  Stage::ChangeStage<TownStage>("", nullptr);
  world.Steps(2);
  EXPECT_EQ(Stage::GetCurStageType(), StageType::LoginStage);
}

TEST_F(StageTest, AChangeReplacesTheStageAndHandsOverItsArguments) {
  Stage* login = Stage::CreateStage("LoginStage");
  login->SetSceneName("Login");
  world.Step();
  auto args = std::make_shared<EventArgs1<int>>(7);
  EXPECT_EQ(Stage::ChangeStage<LoginStage>("map1", args), login);  // the old one, as it returns
  EXPECT_TRUE(Journaled("reset LoginStage"));
  EXPECT_EQ(Stage::curstage(), login);  // only queued
  world.Step();
  Stage* next = Stage::curstage();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, login);
  EXPECT_TRUE(Journaled("destroy LoginStage"));
  EXPECT_EQ(next->lastStage, StageType::LoginStage);
  EXPECT_EQ(next->lastSceneName(), "Login");
  EXPECT_EQ(next->tileMapName(), "map1");
  EXPECT_EQ(next->stageArgs(), args);
  world.Step();
  EXPECT_EQ(Active(), "mainloop");
}

// Each frame that leaves a step of the change to the next asks for that frame at once (the
// paced loop then does not sleep), and a stage that only runs asks for nothing.
TEST_F(StageTest, EveryStepOfAStartOrChangeAsksForTheNextFrameAtOnce) {
  engine::FrameWake::Take();
  Stage::CreateStage("LoginStage");
  EXPECT_TRUE(engine::FrameWake::Take());  // its start
  world.Step();
  EXPECT_TRUE(engine::FrameWake::Take());  // the run event
  world.Step();
  EXPECT_EQ(Active(), "mainloop");
  EXPECT_FALSE(engine::FrameWake::Take());
  world.Step();
  EXPECT_FALSE(engine::FrameWake::Take());

  Stage::ChangeStage<TownStage>("", nullptr);
  EXPECT_TRUE(engine::FrameWake::Take());  // the change event
  for (int frame = 0; frame < 5 && Stage::GetCurStageType() != StageType::TownStage; ++frame) {
    world.Step();
    EXPECT_TRUE(engine::FrameWake::Take()) << "frame " << frame;
  }
  ASSERT_EQ(Stage::GetCurStageType(), StageType::TownStage);
  for (int frame = 0; frame < 5 && Active() != "mainloop"; ++frame) {
    world.Step();
    if (Active() != "mainloop") {
      EXPECT_TRUE(engine::FrameWake::Take()) << "frame " << frame;
    }
  }
  EXPECT_EQ(Active(), "mainloop");
  engine::FrameWake::Take();
  world.Steps(2);
  EXPECT_FALSE(engine::FrameWake::Take());
}

TEST_F(StageTest, OfTwoChangesInOneFrameOnlyTheFirstIsMade) {
  Stage::CreateStage("LoginStage");
  world.Step();
  Stage::ChangeStage<TownStage>("first", nullptr);
  Stage::ChangeStage<LaunchStage>("second", nullptr);
  world.Step();
  EXPECT_EQ(Stage::GetCurStageType(), StageType::TownStage);
  EXPECT_EQ(Stage::curstage()->tileMapName(), "first");
  world.Steps(2);
  EXPECT_EQ(Stage::GetCurStageType(), StageType::TownStage);
  EXPECT_EQ(
      std::count(ProbeStage::journal.begin(), ProbeStage::journal.end(), "destroy LoginStage"), 1);
}

TEST_F(StageTest, RecordsArePoppedOncePerKind) {
  Stage* stage = Stage::CreateStage("LoginStage");
  stage->AddRecord(std::make_shared<EventArgs1<int>>(1));
  stage->AddRecord(std::make_shared<EventArgs1<int>>(2));  // replaces
  EXPECT_EQ(stage->PopRecord<EventArgs1<std::string>>(),
            nullptr);  // another type: taken all the same
  stage->AddRecord(std::make_shared<EventArgs1<int>>(3));
  auto record = stage->PopRecord<EventArgs1<int>>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->param1, 3);
  EXPECT_EQ(stage->PopRecord<EventArgs1<int>>(), nullptr);
}

TEST_F(StageTest, ABuiltInSceneLoadsBehindTheLoadingWindowWhichGoesAFrameAfterTheCompletion) {
  ProbeStage::scene = "Empty";
  world.root->DontDestroyOnLoad();  // the ticking root, as the game's, outlives the scene
  Stage::CreateStage("TownStage");
  int frames = 0;
  while (!Journaled("loaded Empty") && frames < 20) {
    world.Step();
    ++frames;
  }
  ASSERT_TRUE(Journaled("loaded Empty"));
  EXPECT_TRUE(Journaled("build Empty"));
  EXPECT_EQ(services.Count("open LoadingWindow"), 1);
  EXPECT_EQ(services.Count("destroy LoadingWindow"), 0);
  world.Step();
  world.Step();
  EXPECT_EQ(services.Count("destroy LoadingWindow"), 1);
  EXPECT_EQ(Active(), "mainloop");
  EXPECT_EQ(Stage::curstage()->sceneName(), "Empty");
}

// The frames of a scene load are load steps: each asks for the next frame at once, up to the
// frame that closes the loading window (the paced loop used to sleep a period in each).
TEST_F(StageTest, EveryFrameOfASceneLoadAsksForTheNextFrameAtOnce) {
  ProbeStage::scene = "Empty";
  world.root->DontDestroyOnLoad();
  engine::FrameWake::Take();
  Stage::CreateStage("TownStage");
  int frames = 0;
  while (services.Count("destroy LoadingWindow") == 0 && frames < 20) {
    EXPECT_TRUE(engine::FrameWake::Take()) << "before frame " << frames;
    world.Step();
    ++frames;
  }
  EXPECT_EQ(services.Count("destroy LoadingWindow"), 1);
  EXPECT_GE(frames, 4);  // the scene switch, the release, the build and the window's frame
  world.Step();
  engine::FrameWake::Take();
  world.Steps(2);
  EXPECT_FALSE(engine::FrameWake::Take());  // a loaded stage that only runs
}

TEST_F(StageTest, TheSceneAlreadyLoadedIsOnlyReleasedAndBuiltAgain) {
  ProbeStage::scene = "Town1";
  Stage* town = Stage::CreateStage("TownStage");
  town->SetLastSceneName("Town1");
  world.Steps(4);
  EXPECT_TRUE(Journaled("release"));
  EXPECT_TRUE(Journaled("build Town1"));
  EXPECT_TRUE(Journaled("loaded Town1"));
  EXPECT_EQ(services.Count("bundle Scene/Town1.bundle"), 0);
}

// A scene that cannot be had used to leave the stage loading for good.
TEST_F(StageTest, ASceneBundleThatFailsShowsANoticeAndGoesBackToTheLoginStage) {
  for (bool bundleArrives : {false, true}) {
    SCOPED_TRACE(bundleArrives ? "bundle without the scene" : "failed download");
    ProbeStage::journal.clear();
    services.log.clear();
    ProbeStage::scene = "Cave";
    Stage::CreateStage("TownStage");
    world.Steps(2);
    ASSERT_EQ(services.Count("bundle Scene/Cave.bundle"), 1);
    ASSERT_TRUE(services.pendingBundle);
    auto done = std::move(services.pendingBundle);
    done(bundleArrives);
    world.Steps(4);
    EXPECT_EQ(services.Count("notice " + std::to_string(Stage::kSceneFailedNotice)), 1);
    EXPECT_EQ(services.Count("destroy LoadingWindow"), 1);
    EXPECT_FALSE(Journaled("loaded Cave"));
    EXPECT_EQ(Stage::GetCurStageType(), StageType::LoginStage);
    EXPECT_EQ(Stage::curstage()->lastStage, StageType::TownStage);
    world.Step();
    EXPECT_EQ(Active(), "mainloop");
  }
}

}  // namespace
}  // namespace varnos::testing
