/*
 * Sends each record to stderr, when that is on, and then to the registered callbacks; the other
 * logging calls all end in Write. The callback list is shared state that is replaced under
 * ListMutex and never edited in place, while stderr output has its own mutex. Neither lock is held
 * while a callback runs, and no function here holds both at once.
 */
#include "platform/base/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  Log::Token token;
  Log::Callback callback;
};
using List = std::vector<Entry>;

// Built on first use, so code that logs while statics are still being initialised finds a ready
// mutex and list.
std::mutex& ListMutex() {
  static std::mutex m;
  return m;
}
// Copy-on-write list, so that callbacks run outside the lock and may log themselves.
std::shared_ptr<const List>& Callbacks() {
  static std::shared_ptr<const List> list = std::make_shared<List>();
  return list;
}
std::atomic<bool> gStderr{true};
std::atomic<Log::Token> gNextToken{1};
std::mutex gStderrMutex;

std::string CaptureStack() {
  void* frames[32];
  int n = backtrace(frames, 32);
  std::string out;
  char** symbols = backtrace_symbols(frames, n);
  if (!symbols) return out;
  for (int i = 2; i < n; ++i) {  // skip the logger's own frames
    out += symbols[i];
    out += '\n';
  }
  // backtrace_symbols allocates one block for the array and its strings, so a single free releases
  // all of it.
  std::free(symbols);
  return out;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string stackTrace) {
  std::string text(message);
  if (gStderr.load(std::memory_order_relaxed)) {
    std::lock_guard lock(gStderrMutex);
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
  }
  // The copied pointer keeps this list alive after the lock is released. A callback removed in the
  // meantime can therefore still receive this record.
  std::shared_ptr<const List> list;
  {
    std::lock_guard lock(ListMutex());
    list = Callbacks();
  }
  if (list->empty()) return;
  // Only the callbacks see the stack, and taking it costs more than the rest of the record.
  bool severe = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
  if (severe && stackTrace.empty()) stackTrace = CaptureStack();
  for (const Entry& e : *list) {
    try {
      e.callback(text, stackTrace, type);
    } catch (...) {
      // A failing sink must not take the logging thread down.
    }
  }
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }

void Log::Exception(const std::exception& e, std::string_view context) {
  std::string text(context);
  if (!text.empty()) text += ": ";
  text += e.what();
  Write(LogType::Exception, text);
}

// Rethrows to learn the type: a std::exception goes to the overload above, and anything else, a
// null pointer included, is logged as "unknown exception". The null test is needed because
// rethrow_exception requires a non-null pointer.
void Log::Exception(std::exception_ptr e, std::string_view context) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Exception(ex, context);
    return;
  } catch (...) {
  }
  std::string text(context);
  if (!text.empty()) text += ": ";
  text += "unknown exception";
  Write(LogType::Exception, text);
}

void Log::Assert(bool condition, std::string_view message) {
  if (!condition) Write(LogType::Assert, message);
}

Log::Token Log::AddCallback(Callback callback) {
  Token token = gNextToken.fetch_add(1);
  std::lock_guard lock(ListMutex());
  // Edits a copy, since a Write on another thread may be walking the current list without the
  // lock.
  auto next = std::make_shared<List>(*Callbacks());
  next->push_back({token, std::move(callback)});
  Callbacks() = std::move(next);
  return token;
}

void Log::RemoveCallback(Token token) {
  std::lock_guard lock(ListMutex());
  auto next = std::make_shared<List>(*Callbacks());
  std::erase_if(*next, [token](const Entry& e) { return e.token == token; });
  Callbacks() = std::move(next);
}

void Log::SetStderr(bool on) { gStderr.store(on); }
bool Log::stderrOn() { return gStderr.load(); }

}  // namespace engine
