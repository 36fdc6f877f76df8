/*
 * Runs one post through its tries and hands over the result. StartLoader may be called again for a
 * further try, after Release has dropped the old request; OnFinish comes last and releases the
 * request itself.
 */
#include "net/web/WebLoaderInfo.h"

#include "core/MainGame.h"
#include "core/base/Debuger.h"
#include "platform/base/Color.h"
#include "platform/io/WebForm.h"
#include "platform/io/WebRequest.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"

namespace varnos {

void WebLoaderInfo::StartLoader() {
  engine::WebForm form;
  form.AddField("account", MainGame::gameServerID());
  for (const auto& [name, value] : param)
    if (!value.empty()) form.AddField(name, value);
  // Runs on every try, since the form is moved into the request and has to be built anew.
  if (actionInitFun) actionInitFun(form);
  www = engine::WebRequest::Post(MainGame::wwwIp() + head, std::move(form));
  if (onAnswered) www->SetOnComplete([answered = onAnswered](engine::WebRequest&) { answered(); });
  www->Send();
  ++tryCount;
  loaderTime = engine::Time::realtimeSinceStartup();
}

void WebLoaderInfo::OnFinish() {
  if (actionCallBack) {
    // Moved out first, so a second OnFinish finds nothing to deliver.
    CallBack callback = std::move(actionCallBack);
    actionCallBack = nullptr;
    if (isSuccess) {
      Debuger::Log(head + " = " + std::string(www->text()), engine::Color::cyan(), 1);
    } else {
      Debuger::Log(head + " = error!", engine::Color::cyan(), 1);
    }
    engine::Runtime::Guard("WebLoader " + head + " callback", [&] {
      callback(isSuccess ? WWWFormResult::success : WWWFormResult::fail, www.get());
    });
  }
  Release();
}

void WebLoaderInfo::Release() {
  // A request that has ended needs no abort; with none held, this does nothing.
  if (www && !www->isDone()) www->Abort();
  www.reset();
}

}  // namespace varnos
