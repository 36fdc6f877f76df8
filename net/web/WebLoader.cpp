/*
 * Sends form posts and keeps each one in mListLoader until its result is delivered. DownLoad adds
 * an entry and starts it; Check, called from Update for time-outs and from Answered for replies,
 * either starts another try or queues the entry in mListFinishLoader, which DeliverFinished then
 * empties. mListLoader owns the entries and the finished list only points at them, so an entry is
 * removed in DeliverFinished or OnDestroy and nowhere else.
 */
#include "net/web/WebLoader.h"

#include <algorithm>

#include "core/MainGame.h"
#include "core/base/Debuger.h"
#include "platform/base/Application.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/io/WebRequest.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"

namespace varnos {

void WebLoader::Awake() {
  instance_ = engine::Ref<WebLoader>(this);
  IWebPoster::SetCurrent(this);
  gameObject()->DontDestroyOnLoad();
}

// Posts still under way are dropped without their callbacks. The two registrations are cleared
// only if they still point here, so another instance's stay in place.
void WebLoader::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
  if (IWebPoster::current() == this) IWebPoster::SetCurrent(nullptr);
  for (auto& info : mListLoader) info->Release();
  mListLoader.clear();
  mListFinishLoader.clear();
}

void WebLoader::DownLoad(const std::string& _head,
                         const OrderedMap<std::string, std::string>& _param,
                         WebLoaderInfo::CallBack _callback, WebLoaderInfo::InitFun _initfun) {
  Debuger::Log(_head, engine::Color::red(), 2);
  const bool noServer = MainGame::wwwIp().empty();
  if (noServer && !toldNoServer_) {
    // Said once: every post fails the same way, and a relative address is never requested.
    engine::Log::Warning("WebLoader: no web server was given, so nothing is posted to it");
    toldNoServer_ = true;
  }
  // Fails before DownLoad returns and with a null request, so a callback must cope with both.
  if (noServer ||
      engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    if (_callback) {
      engine::Runtime::Guard("WebLoader " + _head + " callback",
                             [&] { _callback(WWWFormResult::fail, nullptr); });
    }
    return;
  }
  // Matched by path alone: a second post is dropped even when its fields differ.
  if (FindWebLoaderInfo(_head)) return;
  auto info = std::make_unique<WebLoaderInfo>();
  info->head = _head;
  info->param = _param;
  info->actionCallBack = std::move(_callback);
  info->actionInitFun = std::move(_initfun);
  info->onAnswered = [self = engine::Ref<WebLoader>(this), raw = info.get()] {
    if (WebLoader* loader = self.get()) loader->Answered(raw);
  };
  WebLoaderInfo* started = info.get();
  // On the list before it starts, because Answered ignores an entry it cannot find there.
  mListLoader.push_back(std::move(info));
  started->StartLoader();
}

WebLoaderInfo* WebLoader::FindWebLoaderInfo(const std::string& _head) const {
  for (const auto& info : mListLoader)
    if (info->head == _head) return info.get();
  return nullptr;
}

void WebLoader::Post(const std::string& head, const Fields& fields, Callback callback) {
  DownLoad(head, fields,
           [callback = std::move(callback)](WWWFormResult r, engine::WebRequest* www) {
             if (callback) callback(r == WWWFormResult::success, www);
           });
}

void WebLoader::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  for (const auto& info : mListLoader) Check(*info, now);
  DeliverFinished();
}

void WebLoader::Check(WebLoaderInfo& info, float now) {
  engine::WebRequest* www = info.www.get();
  bool failed = www && www->isDone() && !www->error().empty();
  if (now - info.loaderTime >= kTryTime || failed) {
    // tryCount already includes the current try: failures at 1 and 2 start another, the one at 3
    // ends the post. With no reply at all that takes about 270 seconds.
    if (info.tryCount >= kTries) {
      info.isSuccess = false;
      mListFinishLoader.push_back(&info);
    } else {
      info.Release();
      info.StartLoader();
    }
  } else if (www && www->isDone()) {
    info.isSuccess = true;
    mListFinishLoader.push_back(&info);
  }
}

void WebLoader::Answered(const WebLoaderInfo* answered) {
  // Taken in the frame the reply came in rather than in the next frame's Update.
  auto it = std::find_if(mListLoader.begin(), mListLoader.end(),
                         [&](const auto& info) { return info.get() == answered; });
  if (it == mListLoader.end()) return;
  Check(**it, engine::Time::realtimeSinceStartup());
  DeliverFinished();
}

void WebLoader::DeliverFinished() {
  // Swapped out first, so entries queued while the callbacks run go into an empty list. Each
  // pointer is looked up again before use, since a callback may have changed mListLoader.
  std::vector<WebLoaderInfo*> finished;
  finished.swap(mListFinishLoader);
  for (WebLoaderInfo* done : finished) {
    auto it = std::find_if(mListLoader.begin(), mListLoader.end(),
                           [&](const auto& info) { return info.get() == done; });
    if (it == mListLoader.end()) continue;
    // Off the list before its callback, which may post to the same path again.
    std::unique_ptr<WebLoaderInfo> owned = std::move(*it);
    mListLoader.erase(it);
    owned->OnFinish();
  }
}

}  // namespace varnos
