/*
 * Defines functions with the C library's own names, so that calls bound to them are counted and
 * then passed on to the real ones. Each wrapper looks up its target on its first call and keeps
 * it. Attempts are counted, including those that fail.
 */
#include "bench/FileCallCounter.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long long> gSyncs{0};
std::atomic<long long> gRenames{0};

// The C library's own function of that name.
template <class F>
F Next(const char* name) {
  // RTLD_NEXT searches after this object; an ordinary lookup could find the wrapper itself and
  // recurse without end.
  void* found = dlsym(RTLD_NEXT, name);
  if (!found) std::abort();
  return reinterpret_cast<F>(found);
}

}  // namespace

extern "C" {

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  gSyncs.fetch_add(1, std::memory_order_relaxed);
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  gSyncs.fetch_add(1, std::memory_order_relaxed);
  return real(fd);
}

int rename(const char* from, const char* to) noexcept {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  gRenames.fetch_add(1, std::memory_order_relaxed);
  return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
  static const auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  gRenames.fetch_add(1, std::memory_order_relaxed);
  return real(fromDir, from, toDir, to);
}

}  // extern "C"

namespace bench {

// Covers fsync and fdatasync together. Relaxed order is enough for a plain tally.
long long Syncs() { return gSyncs.load(std::memory_order_relaxed); }
long long Renames() { return gRenames.load(std::memory_order_relaxed); }

}  // namespace bench
