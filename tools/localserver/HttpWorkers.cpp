/*
 * Runs queued jobs on threads started on demand and kept until shutdown. The queue, the thread
 * list and the idle count share one mutex, which a worker releases only while it waits or runs a
 * job.
 */
#include "tools/localserver/HttpWorkers.h"

#include <system_error>

#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {

HttpWorkers::HttpWorkers(std::size_t maxThreads) : maxThreads_(maxThreads ? maxThreads : 1) {}

HttpWorkers::~HttpWorkers() { shutdown(); }

void HttpWorkers::enqueue(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  // A woken worker still counts as idle until it has the lock, so the count is compared with all
  // queued jobs: one idle worker and two jobs start another thread.
  if (idle_ >= jobs_.size() || threads_.size() >= maxThreads_) {
    wake_.notify_one();
    return;
  }
  try {
    threads_.emplace_back(&HttpWorkers::Work, this);
  } catch (const std::system_error& e) {
    // The job waits for a worker that exists; with none it waits for ever, which ends only
    // this connection.
    RequestLog::Warning("http", std::string("cannot start a worker: ") + e.what());
    wake_.notify_one();
  }
}

void HttpWorkers::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Joining happens outside the lock, which workers need to finish; a second call finds no
    // threads.
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (std::thread& t : threads) t.join();
}

std::size_t HttpWorkers::threads() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

void HttpWorkers::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    --idle_;
    if (jobs_.empty()) return;  // stopping, nothing left to serve
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace varnos::localserver
