#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// The engine's log sink. Safe to call from any thread; callbacks run on the thread that logged.
class Log {
 public:
  using Callback =
      std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
  using Token = std::uint64_t;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(const std::exception& e, std::string_view context = {});
  static void Exception(std::exception_ptr e, std::string_view context = {});
  // Logs an assertion failure when the condition is false.
  static void Assert(bool condition, std::string_view message);
  static void Write(LogType type, std::string_view message, std::string stackTrace = {});

  // Threaded log callback: receives every record on the logging thread.
  static Token AddCallback(Callback callback);
  static void RemoveCallback(Token token);

  // The default sink writes to stderr; tests switch it off to keep output quiet.
  static void SetStderr(bool on);
  static bool stderrOn();
};

}  // namespace engine
