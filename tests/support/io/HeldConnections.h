#pragma once

#include <sys/resource.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// Room for this many open descriptors, raising the soft limit when the hard one allows it.
bool AllowDescriptors(rlim_t count);

// Connections to a port on 127.0.0.1 that send a start text each (`starts` in turn; an empty
// one sends nothing) and then nothing more; one the server closes is opened again at once,
// until the holder goes.
class HeldConnections {
 public:
  HeldConnections(int port, int count, std::vector<std::string> starts);
  HeldConnections(const HeldConnections&) = delete;
  HeldConnections& operator=(const HeldConnections&) = delete;
  ~HeldConnections();

  // How many the server closed and were opened again.
  int reopened() const { return reopened_; }

 private:
  int Open(std::size_t i) const;
  void Run();

  int port_;
  std::vector<std::string> starts_;
  std::vector<int> fds_;
  std::atomic<int> reopened_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine::testing
