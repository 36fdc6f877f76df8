/*
 * Listens on a free loopback port with a backlog of 0, then makes one connection that is never
 * accepted and keeps it open to occupy the queue.
 */
#include "tests/support/io/UnansweredPort.h"

#include <chrono>
#include <stdexcept>

#include "platform/io/TcpListener.h"
#include "platform/io/TcpSocket.h"

namespace varnos::testing {

UnansweredPort::UnansweredPort() {
  listener_ = engine::TcpListener::Listen("127.0.0.1", 0, 0);
  if (!listener_) throw std::runtime_error("UnansweredPort: cannot listen");
  filler_ = engine::TcpSocket::Connect("127.0.0.1", listener_->port(), std::chrono::seconds(5));
  if (!filler_) throw std::runtime_error("UnansweredPort: cannot fill the backlog");
}

// Defined here because the header only forward-declares the socket types, and unique_ptr needs
// them complete to delete them.
UnansweredPort::~UnansweredPort() = default;

int UnansweredPort::port() const { return listener_->port(); }

}  // namespace varnos::testing
