#pragma once

#include <string>

namespace engine {

// Facts about the device, read from the machine where it tells them and otherwise settings.
// Each reading has a fallback and can be overridden (tests, or a device to imitate).
class SystemInfo {
 public:
  // MB of memory, from MemTotal of /proc/meminfo; 1024 when unknown.
  static int systemMemorySize();
  // MB of graphics memory; 0 on this headless platform.
  static int graphicsMemorySize();
  // At least 1.
  static int processorCount();
  // The "model name" of /proc/cpuinfo; "unknown" when absent.
  static std::string processorType();
  // The graphics API and its version; "headless" here.
  static std::string graphicsDeviceVersion();
  // The highest processor frequency in kHz as decimal text, trimmed; empty when unknown.
  static std::string maxCpuFrequencyText();
  // The machine's product name; "unknown" when absent.
  static std::string deviceModel();

  static void SetSystemMemorySize(int megabytes);
  static void SetGraphicsMemorySize(int megabytes);
  static void SetProcessorCount(int count);
  static void SetProcessorType(const std::string& type);
  static void SetGraphicsDeviceVersion(const std::string& version);
  static void SetMaxCpuFrequencyText(const std::string& kilohertz);
  static void SetDeviceModel(const std::string& model);
  // Back to the machine's facts and the default settings.
  static void ResetOverrides();
};

}  // namespace engine
