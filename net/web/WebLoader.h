#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/assets/IWebPoster.h"
#include "net/web/WebLoaderInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"

namespace varnos {

// The HTTP client of the account web server: form posts to its base address
// (MainGame::wwwIp) + a path, carrying the stored account name first. One request per path at a
// time (a second one is dropped without a callback), three tries of 90 seconds of real time
// each, an error counting as a failed try; every result is delivered once, on the main thread
// in the runtime's poll step of the frame its reply came in (a time-out in the loader's frame
// step; at once without network or without a base address, which is said once), and its request
// released right after the callback. It is also the data layer's IWebPoster.
//
// One instance, on the root object. Main thread only.
class WebLoader : public engine::Component, public IWebPoster {
  ENGINE_COMPONENT(WebLoader, engine::Component)

 public:
  static constexpr float kTryTime = 90;
  static constexpr int kTries = 3;

  static WebLoader* Instance() { return instance_.get(); }

  void DownLoad(const std::string& _head, const OrderedMap<std::string, std::string>& _param,
                WebLoaderInfo::CallBack _callback, WebLoaderInfo::InitFun _initfun = nullptr);
  // The request in flight for the path, or nullptr.
  WebLoaderInfo* FindWebLoaderInfo(const std::string& _head) const;
  std::size_t inFlight() const { return mListLoader.size(); }

  void Post(const std::string& head, const Fields& fields, Callback callback) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Retries a failed or timed-out try, or queues the post as finished.
  void Check(WebLoaderInfo& info, float now);
  void Answered(const WebLoaderInfo* info);
  void DeliverFinished();

  static inline engine::RuntimeInstance<WebLoader> instance_;
  std::vector<std::unique_ptr<WebLoaderInfo>> mListLoader;
  std::vector<WebLoaderInfo*> mListFinishLoader;
  bool toldNoServer_ = false;
};

}  // namespace varnos
