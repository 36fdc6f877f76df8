/*
 * Feeds small scripts to the input script parser and steps them frame by frame. A line is a
 * condition (a frame number, or a window, stage or log text to wait for) followed by an event and
 * its arguments. Parse gives either the whole script or an error that names the line, and Load
 * adds the file's path to that error. Step is then called with rising frame numbers and works
 * through the events in order until done() is true.
 */
#include "stages/InputScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::testing {
namespace {

using Kind = InputScript::Kind;

TEST(InputScriptTest, GoodLinesGiveTheirEvents) {
  // Mixes in what the parser must tolerate: a comment, an empty line, a carriage return at a
  // line's end, leading spaces and several spaces between words.
  const std::string text =
      "# comment\n"
      "\n"
      "@0 tapat 10 20.5\r\n"
      "open:RegisterWindow tap RegisterWindow/Body/start/Tourist\n"
      "  closed:WaitForLoadingWindow   tap LoginWindow/Start\n"
      "@12 type LoginWindow/Name  two words and  spaces\n"
      "ready:MainWindow tap MainWindow/op/btn0\n";
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(text, error);
  ASSERT_TRUE(script) << error;
  const auto& events = script->events();
  ASSERT_EQ(events.size(), 5u);

  EXPECT_EQ(events[0].frame, 0);
  EXPECT_EQ(events[0].kind, Kind::TapAt);
  EXPECT_FLOAT_EQ(events[0].point.x, 10);
  EXPECT_FLOAT_EQ(events[0].point.y, 20.5f);
  EXPECT_EQ(events[0].line, 3);

  // A frame of -1 marks an event that waits for a condition instead of a frame number.
  EXPECT_EQ(events[1].frame, -1);
  EXPECT_EQ(events[1].window, "RegisterWindow");
  EXPECT_FALSE(events[1].closed);
  EXPECT_EQ(events[1].kind, Kind::Tap);
  EXPECT_EQ(events[1].path, "RegisterWindow/Body/start/Tourist");

  EXPECT_EQ(events[2].window, "WaitForLoadingWindow");
  EXPECT_TRUE(events[2].closed);
  EXPECT_EQ(events[2].path, "LoginWindow/Start");

  // The rest of the line is the text, inner spaces kept.
  EXPECT_EQ(events[3].frame, 12);
  EXPECT_EQ(events[3].kind, Kind::Type);
  EXPECT_EQ(events[3].path, "LoginWindow/Name");
  // One space ends the path and the rest belongs to the text: of the two spaces in the script, the
  // second is kept.
  EXPECT_EQ(events[3].text, " two words and  spaces");

  // A map step waits for its window and the hero's turn.
  EXPECT_EQ(events[4].window, "MainWindow");
  EXPECT_TRUE(events[4].ready);
  EXPECT_FALSE(events[4].closed);
  EXPECT_FALSE(script->done());
}

// Step says whether the next frame has work of the script's (then the paced loop runs it at
// once): an event that ran, or one that waits a frame for the window it found.
TEST(InputScriptTest, StepTellsWhenTheNextFrameHasTheScriptsWork) {
  std::string error;
  std::optional<InputScript> script =
      InputScript::Parse("closed:NoSuchWindow tapat 5 5\n@4 tapat 6 6\n", error);
  ASSERT_TRUE(script) << error;
  struct Case {
    std::int64_t frame;
    bool busy;
    bool done;
  };
  // The cases are one continuous run, because the script keeps its place between steps; they can't
  // be reordered or run alone. The event for frame 4 runs on that very frame, without the extra
  // frame a window condition takes.
  for (const Case& c : {Case{1, true, false},  // its window state holds: one frame's wait
                        Case{2, true, false},  // it ran; the next is not due
                        Case{3, false, false}, Case{4, true, true}, Case{5, false, true}}) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(script->Step(c.frame), c.busy);
    EXPECT_EQ(script->done(), c.done);
  }
}

// Notes each pause callback together with the application's state at that moment; entries at the
// same index in the two lists belong to one call.
class PauseRecorder : public engine::Component {
  ENGINE_COMPONENT(PauseRecorder, engine::Component)
 public:
  std::vector<std::string> got;
  void OnApplicationPause(bool paused) override {
    got.push_back(paused ? "pause" : "resume");
    // Read inside the callback, so the test shows that the state has already changed when
    // components are told.
    stateSeen.push_back(engine::Application::isPaused());
  }
  std::vector<bool> stateSeen;
};

// The application goes to the background and comes back as a phone sends it there: every
// component hears it, and the application's state says it meanwhile.
TEST(InputScriptTest, PauseAndResumeReachEveryComponent) {
  engine::testing::World world;
  auto* recorder = engine::GameObject::Create("App")->AddComponent<PauseRecorder>();
  std::string error;
  std::optional<InputScript> script =
      InputScript::Parse("@1 pause\n@3 resume\n@3 cloud upload\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->events()[2].kind, Kind::CloudUpload);
  // The limit of 8 frames makes a script that never finishes fail the check below instead of
  // looping forever.
  for (std::int64_t frame = 0; frame < 8 && !script->done(); ++frame) {
    world.Step();
    script->Step(frame);
    // Frame 2 lies between the two events: the pause has been heard and the resume, due at frame
    // 3, has not.
    if (frame == 2) {
      EXPECT_EQ(recorder->got, std::vector<std::string>{"pause"});
    }
  }
  EXPECT_TRUE(script->done());
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_EQ(recorder->stateSeen, (std::vector<bool>{true, false}));
}

TEST(InputScriptTest, AMistakeNamesItsLineAndStopsTheScript) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Each expected text is only the start of the message, so the long list of allowed conditions is
  // written out once. A condition with nothing after its colon is refused like an unknown one.
  // Cells must be whole numbers, so 1.5 fails for tapcell, while tapat takes fractions.
  const Case cases[] = {
      {"@x tap A", "line 1: '@x' is no frame number"},
      {"@-1 tap A", "line 1: '@-1' is no frame number"},
      {"@1 tap A\nsoon tap A",
       "line 2: 'soon' is neither @frame, open:Window, ready:Window nor closed:Window"},
      {"open: tap A", "line 1: 'open:' is neither"},
      {"closed: tap A", "line 1: 'closed:' is neither"},
      {"@1 tap", "line 1: tap needs an object path"},
      {"@1 type", "line 1: type needs an object path"},
      {"@1 tapat 5", "line 1: tapat needs x and y"},
      {"@1 tapat 5 y", "line 1: tapat needs x and y"},
      {"@1 press A", "line 1: unknown event 'press'"},
      {"@1", "line 1: unknown event ''"},
      {"\n\n@1 tap A B", "line 3: too many words"},
      {"@1 tapat 1 2 3", "line 1: too many words"},
      {"stage: wait", "line 1: 'stage:' is neither"},
      {"log: wait", "line 1: 'log:' is neither"},
      {"@1 tapcell 5", "line 1: tapcell needs x and y"},
      {"@1 tapcell 5 1.5", "line 1: tapcell needs x and y"},
      {"@1 wait now", "line 1: too many words"},
      {"@1 pause now", "line 1: too many words"},
      {"@1 cloud", "line 1: cloud needs upload or download"},
      {"@1 cloud save", "line 1: cloud needs upload or download"},
      {"@1 cloud upload now", "line 1: too many words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error));
    EXPECT_TRUE(error.starts_with(c.error)) << error;
  }
}

TEST(InputScriptTest, MapEventsAndTheirWaits) {
  std::string error;
  // This script is only parsed, never stepped. It shows that a cell may have negative coordinates
  // and that wait needs no argument.
  std::optional<InputScript> script = InputScript::Parse(
      "stage:TownStage tapcell 3 -2\nlog:sEnterMap wait\nlog:sKillMob wait\n", error);
  ASSERT_TRUE(script) << error;
  const auto& events = script->events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].stage, "TownStage");
  EXPECT_EQ(events[0].kind, Kind::TapCell);
  EXPECT_FLOAT_EQ(events[0].point.x, 3);
  EXPECT_FLOAT_EQ(events[0].point.y, -2);
  EXPECT_EQ(events[1].kind, Kind::Wait);

  // A log wait holds until its text is written, then runs a frame later; the next one waits
  // for its own text.
  script = InputScript::Parse("log:sEnterMap wait\nlog:sKillMob wait\n", error);
  ASSERT_TRUE(script) << error;
  script->Step(1);
  // The awaited text stands in the middle of the logged line, so a match need not be at its start.
  // Step 2 finds it, step 3 runs the event, and step 4 is left waiting for sKillMob.
  engine::Log::Info("recv sEnterMap 1 0 0");
  script->Step(2);
  script->Step(3);
  script->Step(4);
  EXPECT_FALSE(script->done());
  engine::Log::Info("sKillMob 3 1");
  script->Step(5);
  script->Step(6);
  EXPECT_TRUE(script->done());
  // Without a stage a stage wait holds.
  script = InputScript::Parse("stage:TownStage wait\n", error);
  ASSERT_TRUE(script) << error;
  // Two steps would be enough for a condition that held, one to notice it and one to run the
  // event, so an unfinished script shows that it did not hold.
  script->Step(1);
  script->Step(2);
  EXPECT_FALSE(script->done());
}

TEST(InputScriptTest, LoadNamesTheFileOfAMistake) {
  engine::testing::TempFolder dir;
  const std::string good = (dir / "good").string(), bad = (dir / "bad").string();
  ASSERT_TRUE(engine::File::WriteAtomic(good, "@1 tap A\n"));
  ASSERT_TRUE(engine::File::WriteAtomic(bad, "@1 tap A\n@2 jump\n"));
  // One string serves all the calls: each failing Load must replace the whole message, as the
  // comparisons are exact.
  std::string error;
  EXPECT_TRUE(InputScript::Load(good, error));
  EXPECT_FALSE(InputScript::Load(bad, error));
  EXPECT_EQ(error, bad + ": line 2: unknown event 'jump'");
  EXPECT_FALSE(InputScript::Load((dir / "absent").string(), error));
  EXPECT_EQ(error, "cannot read '" + (dir / "absent").string() + "'");
  // A folder exists but can't be read as a script, and its message says so, unlike that of an
  // absent file.
  EXPECT_FALSE(InputScript::Load(dir.path().string(), error));
  EXPECT_EQ(error, "cannot read '" + dir.path().string() + "': it is a folder");
  // An empty script is done at once.
  std::optional<InputScript> empty = InputScript::Parse("# nothing\n", error);
  // A script with comments alone is valid: Parse returns one without events, not an error.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->done());
}

}  // namespace
}  // namespace varnos::testing
