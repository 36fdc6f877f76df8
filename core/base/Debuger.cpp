/*
 * Messages pass a per-layer mask on their way to the engine log, and the engine's error, assertion
 * and exception records come back through a callback that appends them to a file. OpenWrite opens
 * or closes that file and adds or drops the callback, while HandleLog writes the records; both
 * work on the one FileLog that State hands out. Its mutex is held only to swap the writer and
 * paths or write one record, and switchMutex, taken before it, keeps OpenWrite calls apart.
 */
#include "core/base/Debuger.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "core/base/Format.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/objects/Runtime.h"

namespace varnos {
namespace {

constexpr const char* kSeparator = "---------------------------------------";

// Never destroyed: a thread may log while the process exits.
struct FileLog {
  std::mutex mutex;  // the writer and the two paths
  std::FILE* writer = nullptr;
  std::string dirPath;
  std::string pathName;
  std::mutex switchMutex;  // OpenWrite against itself
  // 0 while no callback is installed; used only under switchMutex.
  engine::Log::Token callback = 0;
};

FileLog& State() {
  static FileLog* state = new FileLog();
  return *state;
}

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

int Channel(float value) {
  // NaN fails both comparisons and passes the clamp unchanged, hence the test below: converting it
  // to int is undefined.
  float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  if (!(clamped == clamped)) clamped = 0.0f;  // NaN
  return static_cast<int>(clamped * 255.0f);
}

}  // namespace

void Debuger::Log(std::string_view message, int layer) {
  if (IsLogged(layer)) engine::Log::Info(message);
}

void Debuger::Log(std::string_view message, const engine::Color& colour, int layer) {
  if (IsLogged(layer)) engine::Log::Info("  " + RichTextByColor(message, colour) + "  ");
}

void Debuger::LogWarning(std::string_view message, int layer) {
  if (IsLogged(layer)) engine::Log::Warning(message);
}

void Debuger::LogError(std::string_view message, int layer) {
  if (IsLogged(layer)) engine::Log::Error(message);
}

std::string Debuger::RichTextByColor(std::string_view text, const engine::Color& colour, bool) {
  std::string out = "<color=" + ColorToString(colour) + ">";
  out += text;
  out += "</color>";
  return out;
}

std::string Debuger::ColorToString(const engine::Color& colour) {
  return "#" + Format::Number(Channel(colour.r), "x2") + Format::Number(Channel(colour.g), "x2") +
         Format::Number(Channel(colour.b), "x2") + Format::Number(Channel(colour.a), "x2");
}

void Debuger::OpenWrite(bool open) {
  FileLog& s = State();
  std::lock_guard switching(s.switchMutex);
  if (!open) {
    if (s.callback != 0) {
      // A record still on its way after this is either written before the close or finds a null
      // writer and is dropped.
      engine::Log::RemoveCallback(s.callback);
      s.callback = 0;
    }
    std::lock_guard lock(s.mutex);
    if (s.writer) {
      std::fclose(s.writer);
      s.writer = nullptr;
    }
    return;
  }
  // Only switching on needs a runtime; switching off has already returned above.
  if (engine::Runtime::Current() == nullptr) return;

  // Outside the record lock: these may log, and a record may be on its way to the file.
  std::string dir = engine::Application::persistentDataPath() + "/Log/";
  std::string name = "log.txt";
  engine::File::CreateDirectories(dir);
  std::FILE* writer = std::fopen((dir + name).c_str(), "a");
  if (!writer) {
    // A file opened earlier stays in use. HandleLog may receive this very error and lock the
    // mutex, so this thread must not hold it here.
    engine::Log::Error("Debuger: cannot open the log file " + dir + name);
    return;
  }
  std::FILE* previous;
  {
    std::lock_guard lock(s.mutex);
    previous = s.writer;
    s.writer = writer;
    s.dirPath = dir;
    s.pathName = name;
  }
  if (previous) std::fclose(previous);
  // Added once the writer is in place, and only once, since a second callback would write each
  // record twice.
  if (s.callback == 0) s.callback = engine::Log::AddCallback(&Debuger::HandleLog);
}

void Debuger::HandleLog(const std::string& condition, const std::string& stackTrace,
                        engine::LogType type) {
  if (type != engine::LogType::Error && type != engine::LogType::Assert &&
      type != engine::LogType::Exception) {
    return;
  }
  std::string record = LocalTimestamp();
  record += '\n';
  record += engine::LogTypeName(type);
  record += ':';
  record += condition;
  record += "\n\n";
  record += stackTrace;
  record += '\n';
  record += kSeparator;
  record += '\n';
  // Must not log: this runs inside the engine's logging. A failed write is lost silently.
  FileLog& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.writer) return;
  std::fwrite(record.data(), 1, record.size(), s.writer);
  // Flushed after each record, so that a crash of the process soon afterwards does not lose it in
  // the stream's buffer.
  std::fflush(s.writer);
}

std::string Debuger::dirPath() {
  FileLog& s = State();
  std::lock_guard lock(s.mutex);
  return s.dirPath;
}

std::string Debuger::pathName() {
  FileLog& s = State();
  std::lock_guard lock(s.mutex);
  return s.pathName;
}

}  // namespace varnos
