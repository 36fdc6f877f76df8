#include "tools/localserver/GameServer.h"

#include "platform/io/TcpListener.h"
#include "platform/io/TcpSocket.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {

GameServer::GameServer(GameSession::Context context) : context_(context) {}

GameServer::~GameServer() { Stop(); }

bool GameServer::Start(int port, std::string* error) {
  std::string reason;
  listener_ = engine::TcpListener::Listen("127.0.0.1", port, 16, &reason);
  if (!listener_) {
    if (error) *error = "game: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + reason;
    return false;
  }
  port_ = listener_->port();
  acceptor_ = std::thread(&GameServer::AcceptLoop, this);
  return true;
}

void GameServer::Stop() {
  if (!acceptor_.joinable()) return;
  stopping_ = true;
  listener_->Close();
  acceptor_.join();
  std::lock_guard lock(mutex_);
  for (Connection& c : connections_) c.socket->Close();
  for (Connection& c : connections_) c.thread.join();
  connections_.clear();
}

void GameServer::AcceptLoop() {
  while (!stopping_) {
    std::unique_ptr<engine::TcpSocket> socket = listener_->Accept(std::chrono::milliseconds(100));
    Reap();
    if (!socket) continue;
    std::lock_guard lock(mutex_);
    Connection& c = connections_.emplace_back();
    c.socket = std::move(socket);
    const int index = accepted_++;
    RequestLog::Line("game", "#" + std::to_string(index) + " connected");
    c.thread = std::thread([this, &c, index] {
      GameSession session(index, context_);
      session.Run(*c.socket);
      c.socket->Close();
      c.ended = true;
    });
  }
}

void GameServer::Reap() {
  std::lock_guard lock(mutex_);
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->ended) {
      it->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace varnos::localserver
