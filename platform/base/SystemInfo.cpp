/*
 * Answers each query about the device from an override when one is set, and otherwise from Linux's
 * /proc and /sys files, the standard library or a fixed default. The getters copy their override
 * out under gMutex and do any file reading after the lock is released, so slow I/O never holds up
 * a setter. Nothing is cached: without an override, a getter that relies on a file reads it again
 * on each call.
 */
#include "platform/base/SystemInfo.h"

#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/base/File.h"

namespace engine {
namespace {

// An empty optional means "ask the machine"; a value that was set wins even when it is 0 or an
// empty string.
struct Overrides {
  std::optional<int> systemMemory;
  std::optional<int> graphicsMemory;
  std::optional<int> processorCount;
  std::optional<std::string> processorType;
  std::optional<std::string> graphicsVersion;
  std::optional<std::string> maxCpuFrequency;
  std::optional<std::string> deviceModel;
};

std::mutex gMutex;
Overrides gOverrides;

// Returns a copy, so the caller can go on using a string after the lock is gone. The mutex is not
// recursive: neither this nor Write may be called with gMutex held.
template <typename T>
std::optional<T> Read(const std::optional<T>& field) {
  std::lock_guard lock(gMutex);
  return field;
}

template <typename T>
void Write(std::optional<T>& field, T value) {
  std::lock_guard lock(gMutex);
  field = std::move(value);
}

// The result points into text, which must outlive it. The length 7 is spelled out because a set
// built from the bare literal would end before its NUL.
std::string_view Trim(std::string_view text) {
  // NUL is included: device-tree strings end with one.
  constexpr std::string_view space(" \t\r\n\v\f\0", 7);
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

// The value of the first "name : value" line with that name.
std::optional<std::string> FieldOf(std::string_view text, std::string_view name) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Moves on before the line is tested, so that the continue below cannot loop on the same line.
    // A last line without a newline leaves text empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != name) continue;
    return std::string(Trim(line.substr(colon + 1)));
  }
  return std::nullopt;
}

std::string FirstLineOf(const char* path) {
  std::optional<std::string> text = File::ReadAll(path);
  if (!text) return {};
  std::string_view view = *text;
  // Copies the trimmed view into a new string, since the view dies with text.
  return std::string(Trim(view.substr(0, view.find('\n'))));
}

std::optional<int> MemTotalMegabytes() {
  std::optional<std::string> meminfo = File::ReadAll("/proc/meminfo");
  if (!meminfo) return std::nullopt;
  std::optional<std::string> field = FieldOf(*meminfo, "MemTotal");  // "16323020 kB"
  if (!field) return std::nullopt;
  std::uint64_t kilobytes = 0;
  // Parsing stops at the first non-digit: "16323020 kB" gives 16323020 and leaves " kB", which
  // must trim to the expected unit. The result is 16323020 / 1024 = 15940 MB.
  auto [end, error] = std::from_chars(field->data(), field->data() + field->size(), kilobytes);
  if (error != std::errc() || Trim(std::string_view(end, field->data() + field->size())) != "kB") {
    return std::nullopt;
  }
  std::uint64_t megabytes = kilobytes / 1024;
  // Less than 1024 kB rounds down to 0 and counts as unknown; the upper bound keeps the cast to
  // int from overflowing.
  if (megabytes == 0 || megabytes > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
  return static_cast<int>(megabytes);
}

}  // namespace

int SystemInfo::systemMemorySize() {
  if (auto set = Read(gOverrides.systemMemory)) return *set;
  return MemTotalMegabytes().value_or(1024);
}

int SystemInfo::graphicsMemorySize() { return Read(gOverrides.graphicsMemory).value_or(0); }

int SystemInfo::processorCount() {
  if (auto set = Read(gOverrides.processorCount)) return *set;
  unsigned count = std::thread::hardware_concurrency();
  // The standard library returns 0 when it cannot tell the count.
  return count == 0 ? 1 : static_cast<int>(count);
}

std::string SystemInfo::processorType() {
  if (auto set = Read(gOverrides.processorType)) return *set;
  std::optional<std::string> cpuinfo = File::ReadAll("/proc/cpuinfo");
  std::optional<std::string> model = cpuinfo ? FieldOf(*cpuinfo, "model name") : std::nullopt;
  return model && !model->empty() ? *model : "unknown";
}

std::string SystemInfo::graphicsDeviceVersion() {
  return Read(gOverrides.graphicsVersion).value_or("headless");
}

std::string SystemInfo::maxCpuFrequencyText() {
  if (auto set = Read(gOverrides.maxCpuFrequency)) return *set;
  return FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
}

std::string SystemInfo::deviceModel() {
  if (auto set = Read(gOverrides.deviceModel)) return *set;
  std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
  // Boards described by a device tree often have no DMI entry, so this is tried second.
  if (model.empty()) model = FirstLineOf("/proc/device-tree/model");
  return model.empty() ? "unknown" : model;
}

void SystemInfo::SetSystemMemorySize(int megabytes) { Write(gOverrides.systemMemory, megabytes); }
void SystemInfo::SetGraphicsMemorySize(int megabytes) {
  Write(gOverrides.graphicsMemory, megabytes);
}
void SystemInfo::SetProcessorCount(int count) { Write(gOverrides.processorCount, count); }
void SystemInfo::SetProcessorType(const std::string& type) {
  Write(gOverrides.processorType, type);
}
void SystemInfo::SetGraphicsDeviceVersion(const std::string& version) {
  Write(gOverrides.graphicsVersion, version);
}
void SystemInfo::SetMaxCpuFrequencyText(const std::string& kilohertz) {
  Write(gOverrides.maxCpuFrequency, kilohertz);
}
void SystemInfo::SetDeviceModel(const std::string& model) { Write(gOverrides.deviceModel, model); }

void SystemInfo::ResetOverrides() {
  // Locks directly because the whole struct is replaced in one step, not field by field through
  // Write.
  std::lock_guard lock(gMutex);
  gOverrides = Overrides();
}

}  // namespace engine
