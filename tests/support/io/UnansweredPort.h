#pragma once

#include <memory>

namespace engine {
class TcpListener;
class TcpSocket;
}  // namespace engine

namespace varnos::testing {

// A port whose connection attempts are never answered: a listener with its one-place backlog
// filled. A connect to it waits until its own time limit.
class UnansweredPort {
 public:
  UnansweredPort();
  ~UnansweredPort();
  int port() const;

 private:
  std::unique_ptr<engine::TcpListener> listener_;
  std::unique_ptr<engine::TcpSocket> filler_;
};

}  // namespace varnos::testing
