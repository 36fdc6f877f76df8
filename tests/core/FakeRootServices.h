/*
 * Stands in for the root services: commands append a short text to one log, const queries answer
 * from fields the test sets, and callbacks are kept until the test runs them. The queries leave no
 * log entry, so the log shows commands only.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/IRootServices.h"

namespace varnos::testing {

// Records every call of the root object and the stages into one log, in order; the network
// state and the scene bundle answers are set by the test. Installed as the current services
// while it lives.
class FakeRootServices : public IRootServices {
 public:
  FakeRootServices() { IRootServices::SetCurrent(this); }
  ~FakeRootServices() override {
    // Clears the current services only if they are still this object, so that a fake installed
    // later stays in place.
    if (IRootServices::current() == this) IRootServices::SetCurrent(nullptr);
  }

  void OnRootCreated(engine::GameObject&) override { log.push_back("created"); }
  void OnRootStarted(engine::GameObject&) override { log.push_back("started"); }
  void SetActorCanvasLimit(bool lowDevice) override {
    log.push_back(lowDevice ? "limit low" : "limit");
  }
  void NetworkUpdate() override { log.push_back("network"); }
  bool Connected() const override { return connected; }
  bool IsShareClientValid(std::int32_t platform) const override {
    return shareClients.contains(platform);
  }
  // The log holds just the platform; the content of the latest share is kept in lastShare for
  // closer checks.
  void ShowShareContent(std::int32_t platform, const ShareContent& content) override {
    log.push_back("share " + std::to_string(platform));
    lastShare = content;
  }
  std::string ShareMail() const override { return mail; }
  std::string AppleID() const override { return appleID; }
  void SendHeart() override { log.push_back("heart"); }
  void SendHungUpSet() override { log.push_back("hungUpSet"); }
  void SendHungUpGet() override { log.push_back("hungUpGet"); }
  void SendComment(std::int32_t type) override { log.push_back("comment " + std::to_string(type)); }
  void Disconnect() override { log.push_back("disconnect"); }
  void InitData() override { log.push_back("initData"); }
  void DataTick() override { log.push_back("data"); }
  void SaveData() override { log.push_back("save"); }
  void LogoutSocialUser() override { log.push_back("logout"); }
  void OpenWindow(std::string_view type) override { log.push_back("open " + std::string(type)); }
  void DestroyWindow(std::string_view type) override {
    log.push_back("destroy " + std::string(type));
  }
  void ShowNotice(std::int32_t id) override { log.push_back("notice " + std::to_string(id)); }
  // Neither callback runs here. The test calls lastConfirm or lastCancel to play the user's
  // choice, and a second confirm replaces both.
  void ShowConfirm(std::int32_t id, std::function<void()> confirm, std::function<void()> cancel,
                   std::vector<std::string> params) override {
    log.push_back("confirm " + std::to_string(id));
    lastConfirm = std::move(confirm);
    lastCancel = std::move(cancel);
    lastParams = std::move(params);
  }
  void DownloadSceneBundle(const std::string& path, Done done) override {
    log.push_back("bundle " + path);
    // The download stays open until the test calls pendingBundle. A second request replaces the
    // callback of the first.
    pendingBundle = std::move(done);
  }

  // Entries of the log that equal `entry`.
  int Count(const std::string& entry) const {
    int n = 0;
    // The comparison adds 1 or 0. Entries must match as a whole, so "share" does not count "share
    // 3".
    for (const std::string& e : log) n += e == entry;
    return n;
  }

  bool connected = false;
  // Empty by default, so no platform counts as a valid share client until the test adds it.
  std::set<std::int32_t> shareClients;
  ShareContent lastShare;
  std::string mail;
  std::string appleID;
  std::vector<std::string> log;
  std::function<void()> lastConfirm;
  std::function<void()> lastCancel;
  std::vector<std::string> lastParams;
  Done pendingBundle;
};

}  // namespace varnos::testing
