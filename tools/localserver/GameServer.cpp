/*
 * Accepts loopback connections on one acceptor thread and gives each its own session thread, kept
 * beside its socket in a list. The acceptor loop also does the housekeeping: between accepts,
 * which wait 100 ms at a time, it joins ended sessions, closes idle ones and obeys the drop
 * switch. Session threads report back through the atomics heard and ended, while the list itself
 * is guarded by the mutex.
 */
#include "tools/localserver/GameServer.h"

#include <string>
#include <system_error>

#include "platform/io/TcpListener.h"
#include "platform/io/TcpSocket.h"
#include "tools/localserver/DropSwitch.h"
#include "tools/localserver/RequestLog.h"

namespace varnos::localserver {

GameServer::GameServer(GameSession::Context context) : GameServer(context, Settings()) {}

GameServer::GameServer(GameSession::Context context, Settings settings)
    : context_(context), settings_(std::move(settings)) {
  // An empty starter is filled in here, so Serve can call it without a test.
  if (!settings_.startThread)
    settings_.startThread = [](std::function<void()> run) { return std::thread(std::move(run)); };
}

GameServer::~GameServer() { Stop(); }

bool GameServer::Start(int port, std::string* error) {
  std::string reason;
  listener_ = engine::TcpListener::Listen("127.0.0.1", port, kBacklog, &reason);
  if (!listener_) {
    if (error) *error = "game: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + reason;
    return false;
  }
  port_ = listener_->port();
  try {
    // Started last, because the loop uses listener_ as soon as it runs.
    acceptor_ = std::thread(&GameServer::AcceptLoop, this);
  } catch (const std::system_error& e) {
    if (error) *error = std::string("game: cannot start: ") + e.what();
    listener_.reset();
    return false;
  }
  return true;
}

void GameServer::Stop() {
  // Only a successful Start leaves a joinable thread, so a second Stop, such as the destructor's,
  // returns here.
  if (!acceptor_.joinable()) return;
  stopping_ = true;
  listener_->Close();
  // Joined before the lock is taken: the loop locks the same mutex, so holding it here could
  // deadlock. After the join no connection can be added.
  acceptor_.join();
  std::lock_guard lock(mutex_);
  // Every socket is closed before the first join, so the sessions wind down side by side.
  for (Connection& c : connections_) c.socket->Close();
  for (Connection& c : connections_) c.thread.join();
  connections_.clear();
}

void GameServer::AcceptLoop() {
  while (!stopping_) {
    std::unique_ptr<engine::TcpSocket> socket = listener_->Accept(std::chrono::milliseconds(100));
    // Runs before the socket test, so a pass whose accept timed out still does the housekeeping.
    Reap();
    if (context_.drop && context_.drop->TakeDropAll()) DropAll();
    if (!socket) continue;
    if (context_.drop && context_.drop->RefuseNext()) {
      RequestLog::Line("game", "#" + std::to_string(accepted_++) + " refused on purpose");
      socket->Close();
      continue;
    }
    std::lock_guard lock(mutex_);
    // A list keeps its elements in place, which the session thread relies on: it holds a reference
    // to this one while others come and go.
    Connection& c = connections_.emplace_back();
    c.socket = std::move(socket);
    c.index = accepted_++;
    c.heard = Clock::now().time_since_epoch().count();
    if (!Serve(c)) connections_.pop_back();
  }
}

bool GameServer::Serve(Connection& c) {
  const std::string name = "#" + std::to_string(c.index);
  try {
    c.thread = settings_.startThread([this, &c] {
      GameSession session(c.index, context_);
      session.Run(*c.socket, [&c] { c.heard = Clock::now().time_since_epoch().count(); });
      c.socket->Close();
      // Set as the last step, so the join in Reap has little left to wait for.
      c.ended = true;
    });
  } catch (const std::system_error& e) {
    RequestLog::Warning("game", name + " refused: its thread cannot be made: " + e.what());
    c.socket->Close();
    return false;
  }
  RequestLog::Line("game", name + " connected");
  return true;
}

void GameServer::DropAll() {
  std::lock_guard lock(mutex_);
  for (Connection& c : connections_) {
    if (c.ended) continue;
    RequestLog::Line("game", "#" + std::to_string(c.index) + " dropped on purpose");
    // Closing wakes the session's read; it ends as any closed connection does.
    c.socket->Close();
  }
}

void GameServer::Reap() {
  std::lock_guard lock(mutex_);
  const Clock::rep idleSince = (Clock::now() - settings_.idleLimit).time_since_epoch().count();
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->ended) {
      it->thread.join();
      it = connections_.erase(it);
      continue;
    }
    // closedIdle stops a second close and log line on passes that come before the thread has set
    // ended.
    if (!it->closedIdle && it->heard.load() < idleSince) {
      // Closing wakes the session's read; it ends as any closed connection does.
      it->closedIdle = true;
      RequestLog::Line("game", "#" + std::to_string(it->index) + " sent nothing for " +
                                   std::to_string(settings_.idleLimit.count()) + " ms; closed");
      it->socket->Close();
    }
    ++it;
  }
}

}  // namespace varnos::localserver
