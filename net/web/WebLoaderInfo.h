#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/base/OrderedMap.h"
#include "net/web/WWWFormResult.h"

namespace engine {
class WebForm;
class WebRequest;
}  // namespace engine

namespace varnos {

// One form post of the web loader, over its tries.
class WebLoaderInfo {
 public:
  using CallBack = std::function<void(WWWFormResult result, engine::WebRequest* www)>;
  using InitFun = std::function<void(engine::WebForm& form)>;

  // The path below the base address, and the request's identity.
  std::string head;
  // Field names and values in the caller's order; empty values are not sent.
  OrderedMap<std::string, std::string> param;
  CallBack actionCallBack;
  InitFun actionInitFun;
  int tryCount = 0;
  // Real time since start when the current try began.
  float loaderTime = 0;
  std::shared_ptr<engine::WebRequest> www;
  bool isSuccess = false;
  // Told when a try's request has ended, in the runtime's poll step of the frame it ended in.
  std::function<void()> onAnswered;

  // Builds the form ("account" first, then the fields) and starts one try.
  void StartLoader();
  // Logs and delivers the result once, then releases the request.
  void OnFinish();
  // Stops the current try's request, if any.
  void Release();
};

}  // namespace varnos
