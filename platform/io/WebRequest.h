#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/AsyncOperation.h"
#include "platform/io/WebForm.h"

namespace engine {

// An HTTP request run by libcurl's multi interface on a worker thread, which waits on the
// transfers' sockets, so that a transfer goes on between frames; the runtime's poll step takes
// the finished ones back. Nothing blocks the main thread.
//
//   auto request = engine::WebRequest::Post(base + "varnos_register.php", form);
//   request->SetTimeout(90);
//   request->SetOnComplete([](engine::WebRequest& r) { if (r.error().empty()) Use(r.text()); });
//   request->Send();                      // or co_await request in a routine
//
// The completion callback runs once, on the main thread inside a frame's poll step (in a guard:
// a failure is logged), after isDone() turned true. An HTTP status of 400 or more counts as an
// error ("404 Not Found"), with the reply's bytes still readable. When the application reports
// no network, Send fails at once (isDone, error set; the callback follows in the next poll).
// Only http and https are spoken, redirects included, and a form post follows redirects to
// https addresses only (it may carry a password); TLS certificates are always verified.
// Replies are capped at kMaxResponseBytes. progress() and uploadProgress() are brought up to date
// in each poll step. Main thread only.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr std::size_t kMaxResponseBytes = std::size_t{256} << 20;

  // Whether a base address may be given a password or another secret: https, or plain http to
  // a loopback host (127/8, localhost, [::1]) without a user part.
  static bool MayCarrySecret(std::string_view base);

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, WebForm form);

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() override;

  // Seconds for the whole transfer; 0 or less: none. Before Send.
  void SetTimeout(double seconds) { timeout_ = seconds; }
  void SetOnComplete(std::function<void(WebRequest&)> callback) {
    onComplete_ = std::move(callback);
  }
  // HTTP basic authentication; only to a base that may carry a secret (MayCarrySecret), else
  // Send fails. Before Send.
  void SetBasicAuth(std::string user, std::string password) {
    user_ = std::move(user);
    password_ = std::move(password);
    basicAuth_ = true;
  }
  // Starts the transfer; once only.
  void Send();
  // Stops the transfer; it ends with the error "aborted" and without its callback.
  void Abort();

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  // progress() is the download's share received when the size is known.
  float uploadProgress() const { return uploadProgress_; }
  // Empty on success.
  const std::string& error() const { return error_; }
  // The HTTP status, 0 when no reply came.
  long responseCode() const { return responseCode_; }
  const std::string& bytes() const { return bytes_; }
  std::string_view text() const { return bytes_; }

 private:
  class Driver;
  struct CurlCallbacks;

  WebRequest(std::string url, std::string method)
      : url_(std::move(url)), method_(std::move(method)) {}
  void Fail(std::string error);
  // The transfer handed back by the worker (`added`: it ran; else the worker could not start it).
  void Finish(int curlCode, bool added);
  // Frees the transfer's handles, which the worker no longer holds.
  void Release();
  void Deliver();
  void TakeProgress();

  std::string url_;
  std::string method_;
  WebForm form_;
  std::string body_;
  double timeout_ = 0;
  bool basicAuth_ = false;
  std::string user_;
  std::string password_;
  std::function<void(WebRequest&)> onComplete_;
  bool sent_ = false;
  bool tooLarge_ = false;
  void* easy_ = nullptr;
  void* mime_ = nullptr;
  void* headers_ = nullptr;
  std::array<char, 256> curlError_{};
  std::string statusLine_;
  // Written by the worker's transfer callbacks, taken over by the main thread in the poll step.
  std::atomic<float> downloadShare_{0};
  std::atomic<float> uploadShare_{0};
  float uploadProgress_ = 0;
  std::string error_;
  long responseCode_ = 0;
  std::string bytes_;
};

}  // namespace engine
