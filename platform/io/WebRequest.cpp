#include "platform/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/objects/FramePoll.h"
#include "platform/objects/Runtime.h"

namespace engine {

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer of WebRequest is too small");

namespace {

// The address a transfer ended at, when it differs from the one it started with.
std::optional<std::string> MovedTo(void* easy, const std::string& start) {
  char* url = nullptr;
  if (curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK ||
      !url || start == url)
    return std::nullopt;
  return std::string(url);
}

}  // namespace

// The multi handle and the requests in flight, polled once per frame.
class WebRequest::Driver {
 public:
  static Driver& Get() {
    static Driver driver;
    return driver;
  }

  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest>> active;
  std::vector<std::shared_ptr<WebRequest>> finished;  // waiting for their callbacks
  FramePoll poll{[this] { Poll(); }, [this] { Gone(); }};

  ~Driver() {
    for (auto& r : active) {
      curl_multi_remove_handle(multi, static_cast<CURL*>(r->easy_));
      curl_easy_cleanup(static_cast<CURL*>(r->easy_));
      r->easy_ = nullptr;
      r->Release();
    }
    if (multi) curl_multi_cleanup(multi);
  }

  void Poll() {
    if (!active.empty()) {
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(),
                               [msg](const auto& r) { return r->easy_ == msg->easy_handle; });
        if (it == active.end()) continue;
        std::shared_ptr<WebRequest> r = *it;
        active.erase(it);
        r->Finish(msg->data.result);
        finished.push_back(std::move(r));
      }
    }
    std::vector<std::shared_ptr<WebRequest>> batch;
    batch.swap(finished);
    for (auto& r : batch) r->Deliver();
  }

  // The runtime ended: its requests end without callbacks.
  void Gone() {
    auto doomed = std::move(active);
    active.clear();
    for (auto& r : doomed) {
      r->Release();
      r->onComplete_ = nullptr;
      if (!r->isDone()) r->Fail("the runtime ended");
    }
    for (auto& r : finished) r->onComplete_ = nullptr;
    finished.clear();
  }

 private:
  Driver() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
};

struct WebRequest::CurlCallbacks {
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    std::size_t n = size * count;
    if (r->bytes_.size() + n > kMaxResponseBytes) {
      r->tooLarge_ = true;
      return 0;  // makes curl end the transfer with a write error
    }
    r->bytes_.append(data, n);
    return n;
  }

  static std::size_t Header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    std::string_view line(data, size * count);
    // The status line of the last reply (after redirects and interim replies).
    if (line.starts_with("HTTP/")) {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      auto space = line.find(' ');
      r->statusLine_ =
          space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
    }
    return size * count;
  }

  static int Progress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                      curl_off_t ulNow) {
    auto* r = static_cast<WebRequest*>(user);
    if (dlTotal > 0) r->SetProgress(static_cast<float>(dlNow) / static_cast<float>(dlTotal));
    if (ulTotal > 0) r->uploadProgress_ = static_cast<float>(ulNow) / static_cast<float>(ulTotal);
    return 0;
  }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, WebForm form) {
  std::shared_ptr<WebRequest> r(new WebRequest(std::move(url), "POST"));
  r->form_ = std::move(form);
  return r;
}

WebRequest::~WebRequest() { Release(); }

void WebRequest::Fail(std::string error) {
  error_ = std::move(error);
  Complete();
}

void WebRequest::Send() {
  if (sent_) {
    Log::Warning("WebRequest " + url_ + ": already sent");
    return;
  }
  sent_ = true;
  Driver& driver = Driver::Get();
  if (!driver.poll.Ensure()) {
    Log::Error("WebRequest " + url_ + ": no runtime to run it");
    Fail("no runtime");
    return;
  }
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    Fail("the internet is not reachable");
    driver.finished.push_back(shared_from_this());
    return;
  }

  CURL* easy = curl_easy_init();
  if (!easy) {
    Fail("cannot start a transfer");
    driver.finished.push_back(shared_from_this());
    return;
  }
  easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A form may carry a password, which only travels to https (or loopback) servers: a post
  // is sent on to https addresses only, never to one over plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, method_ == "POST" ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "varnoskelmar");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlCallbacks::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlCallbacks::Header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlCallbacks::Progress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (timeout_ > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout_ * 1000)));

  if (method_ == "POST") {
    // No "Expect: 100-continue" round trip before large bodies.
    headers_ = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(headers_));
    if (form_.multipart()) {
      curl_mime* mime = curl_mime_init(easy);
      mime_ = mime;
      for (const WebForm::Field& f : form_.fields()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, f.name.c_str());
        curl_mime_data(part, f.value.data(), f.value.size());
        if (f.binary) {
          curl_mime_filename(part, f.fileName.c_str());
          curl_mime_type(part, f.mimeType.c_str());
        }
      }
      curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
    } else {
      body_ = form_.UrlEncoded();
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.c_str());
    }
  }
  if (curl_multi_add_handle(driver.multi, easy) != CURLM_OK) {
    Release();
    Fail("cannot start a transfer");
    driver.finished.push_back(shared_from_this());
    return;
  }
  driver.active.push_back(shared_from_this());
}

void WebRequest::Finish(int code) {
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status);
  responseCode_ = status;
  auto result = static_cast<CURLcode>(code);
  if (tooLarge_) {
    error_ = "the reply is larger than " + std::to_string(kMaxResponseBytes) + " bytes";
  } else if (auto moved = result == CURLE_UNSUPPORTED_PROTOCOL && method_ == "POST"
                              ? MovedTo(easy_, url_)
                              : std::nullopt) {
    error_ = "refused to send the form on to " + *moved + ": not https";
  } else if (result != CURLE_OK) {
    error_ = curlError_[0] ? std::string(curlError_.data()) : curl_easy_strerror(result);
  } else if (status >= 400) {
    error_ = statusLine_.empty() ? std::to_string(status) : statusLine_;
  }
  Release();
  Complete();
}

void WebRequest::Release() {
  if (easy_) {
    curl_multi_remove_handle(Driver::Get().multi, static_cast<CURL*>(easy_));
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
  }
  if (mime_) {
    curl_mime_free(static_cast<curl_mime*>(mime_));
    mime_ = nullptr;
  }
  if (headers_) {
    curl_slist_free_all(static_cast<curl_slist*>(headers_));
    headers_ = nullptr;
  }
}

void WebRequest::Deliver() {
  if (!onComplete_) return;
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  Runtime::Guard("WebRequest " + url_ + " completion", [&] { callback(*this); });
}

void WebRequest::Abort() {
  Driver& driver = Driver::Get();
  onComplete_ = nullptr;
  auto mine = [this](const std::shared_ptr<WebRequest>& r) { return r.get() == this; };
  std::shared_ptr<WebRequest> keep;  // this request may be held only by the driver's lists
  for (auto* list : {&driver.active, &driver.finished}) {
    auto it = std::find_if(list->begin(), list->end(), mine);
    if (it != list->end()) {
      keep = *it;
      list->erase(it);
    }
  }
  Release();
  if (!isDone()) Fail("aborted");
}

}  // namespace engine
