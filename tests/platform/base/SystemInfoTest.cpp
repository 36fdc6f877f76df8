/*
 * Checks that the machine facts have plausible values with no overrides set, that an override
 * replaces each fact read here, and that a reset brings the detected values back. The overrides
 * are static state shared by the whole process, so the test resets them before its first read and
 * again at the end.
 */
#include "platform/base/SystemInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

TEST(SystemInfoTest, MachineFactsAreSaneAndOverridesWin) {
  SystemInfo::ResetOverrides();
  EXPECT_GT(SystemInfo::systemMemorySize(), 0);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 0);
  EXPECT_GE(SystemInfo::processorCount(), 1);
  EXPECT_FALSE(SystemInfo::processorType().empty());
  EXPECT_EQ(SystemInfo::graphicsDeviceVersion(), "headless");
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  // Kept for the comparison after the last reset. An empty text passes the digit check too, since
  // all_of holds for an empty range.
  std::string frequency = SystemInfo::maxCpuFrequencyText();
  // Taken as unsigned char because isdigit is undefined for negative char values.
  EXPECT_TRUE(std::all_of(frequency.begin(), frequency.end(), [](unsigned char c) {
    return std::isdigit(c);
  })) << frequency;

  SystemInfo::SetSystemMemorySize(3072);
  SystemInfo::SetGraphicsMemorySize(512);
  SystemInfo::SetProcessorCount(8);
  SystemInfo::SetProcessorType("MediaTek MT6765");
  SystemInfo::SetGraphicsDeviceVersion("OpenGL ES 3.0");
  SystemInfo::SetMaxCpuFrequencyText("2200000");
  SystemInfo::SetDeviceModel("phone");
  EXPECT_EQ(SystemInfo::systemMemorySize(), 3072);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 512);
  EXPECT_EQ(SystemInfo::processorCount(), 8);
  EXPECT_EQ(SystemInfo::processorType(), "MediaTek MT6765");
  EXPECT_EQ(SystemInfo::graphicsDeviceVersion(), "OpenGL ES 3.0");
  EXPECT_EQ(SystemInfo::maxCpuFrequencyText(), "2200000");
  EXPECT_EQ(SystemInfo::deviceModel(), "phone");

  SystemInfo::ResetOverrides();
  EXPECT_EQ(SystemInfo::graphicsDeviceVersion(), "headless");
  EXPECT_EQ(SystemInfo::maxCpuFrequencyText(), frequency);
}

}  // namespace
}  // namespace engine
