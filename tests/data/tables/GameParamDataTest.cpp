/*
 * Checks how a GameParamData row becomes the shared GameParamData::Instance. Init fills the row's
 * protect copies and makes the row the instance, replacing an earlier one. If qParam is 0, it logs
 * an error instead and leaves Instance as it was.
 */
#include "data/tables/GameParamData.h"

#include <gtest/gtest.h>

#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

class GameParamDataTest : public ::testing::Test {
 protected:
  // The instance is the world's own: each test starts without one.
  engine::testing::World world;

  static GameParamData Row(std::int32_t id, std::int32_t kParam, std::int32_t qParam) {
    GameParamData row;
    row.id = id;
    row.kParam = kParam;
    row.qParam = qParam;
    // A fixed non-zero value in a field besides the three parameters lets a test see that more of
    // the row reaches Instance.
    row.dailyTaskMax = 3;
    return row;
  }
};

TEST_F(GameParamDataTest, InitMakesTheRowTheInstanceWithItsCopies) {
  EXPECT_EQ(GameParamData::Instance, nullptr);
  GameParamData row = Row(1, 100, 50);
  row.Init();
  EXPECT_EQ(row.protectKParam, 100);
  EXPECT_EQ(row.protectQParam, 50);
  ASSERT_NE(GameParamData::Instance, nullptr);
  EXPECT_EQ(GameParamData::Instance->id, 1);
  EXPECT_EQ(GameParamData::Instance->protectQParam, 50);
  EXPECT_EQ(GameParamData::Instance->dailyTaskMax, 3);

  GameParamData later = Row(2, 90, 40);
  later.Init();
  EXPECT_EQ(GameParamData::Instance->id, 2);  // the row initialised last
}

TEST_F(GameParamDataTest, TheInstanceOutlivesTheTableItCameFrom) {
  {
    GameParamTable table;
    table.itemList.push_back(Row(1, 100, 50));
    // The row dies with the table at the closing brace, so Instance must not point into itemList.
    table.itemList[0].Init();
  }
  ASSERT_NE(GameParamData::Instance, nullptr);
  EXPECT_EQ(GameParamData::Instance->kParam, 100);
}

TEST_F(GameParamDataTest, AZeroDivisorIsRefused) {
  // The capture has to exist before Init runs, or the error line would not be counted.
  LogCapture log;
  GameParamData bad = Row(7, 100, 0);
  bad.Init();
  EXPECT_EQ(GameParamData::Instance, nullptr);
  ASSERT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Mentions("GameParamData id = 7: qParam is 0"));

  GameParamData good = Row(1, 100, 50);
  good.Init();
  bad.Init();  // a refused row leaves the accepted one in place
  ASSERT_NE(GameParamData::Instance, nullptr);
  EXPECT_EQ(GameParamData::Instance->id, 1);
}

}  // namespace
}  // namespace varnos
