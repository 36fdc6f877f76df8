#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace varnos::localserver {

// The workers of an HTTP server: a job is served by an idle worker, else by a new one, up to a
// cap; past the cap jobs wait their turn. The server hands them whole requests only (HttpGate),
// so a worker never waits on a slow or silent client to send.
class HttpWorkers : public httplib::TaskQueue {
 public:
  explicit HttpWorkers(std::size_t maxThreads);
  HttpWorkers(const HttpWorkers&) = delete;
  HttpWorkers& operator=(const HttpWorkers&) = delete;
  ~HttpWorkers() override;

  void enqueue(std::function<void()> job) override;
  // Serves what is queued, then joins every worker.
  void shutdown() override;

  std::size_t threads() const;

 private:
  void Work();

  const std::size_t maxThreads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace varnos::localserver
