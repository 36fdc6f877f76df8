/*
 * Runs HTTP requests on libcurl without blocking the main thread during a transfer. Send
 * configures an easy handle and gives it to the Driver, whose worker thread runs the transfers on
 * one multi handle and queues those that ended. A frame poll on the main thread takes that queue,
 * sets the results through Finish and calls the completion callbacks. Curl's callbacks write into
 * the request from the worker, so until the handle is back the main thread reads only the atomic
 * progress shares. Abort and the end of the runtime get handles back by a withdrawal that waits
 * for the worker.
 */
#include "platform/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/FrameWake.h"
#include "platform/base/Log.h"
#include "platform/objects/FramePoll.h"
#include "platform/objects/Runtime.h"

namespace engine {

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer of WebRequest is too small");

namespace {

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 in dotted form.
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return dots == 3;
}

// The address a transfer ended at, when it differs from the one it started with.
std::optional<std::string> MovedTo(void* easy, const std::string& start) {
  char* url = nullptr;
  if (curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK ||
      !url || start == url)
    return std::nullopt;
  return std::string(url);
}

}  // namespace

// The multi handle, run by a worker thread that waits in curl_multi_poll, and the requests in
// flight. Only the worker touches the multi handle; a transfer's easy handle is the worker's
// from its hand-over (Start) until it is handed back (ended, or taken back by Withdraw), and
// the main thread touches it only outside that span.
class WebRequest::Driver {
 public:
  static Driver& Get() {
    static Driver driver;
    return driver;
  }

  // Main thread only.
  std::vector<std::shared_ptr<WebRequest>> active;    // handed to the worker
  std::vector<std::shared_ptr<WebRequest>> finished;  // waiting for their callbacks
  FramePoll poll{[this] { Poll(); }, [this] { Gone(); }};

  // The worker is joined first, since Release cleans up easy handles that it may still be running;
  // the multi handle goes last, after they have been removed from it.
  ~Driver() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    Wake();
    if (worker_.joinable()) worker_.join();
    for (auto& r : active) r->Release();
    if (multi_) curl_multi_cleanup(multi_);
  }

  // False when curl gave no multi handle or the thread could not start; Send then fails the
  // request and hands nothing over.
  bool ready() const { return multi_ != nullptr; }

  // The request joins active before its handle reaches the worker, and the shared pointer there
  // keeps alive the members that curl points into.
  void Start(std::shared_ptr<WebRequest> r) {
    CURL* easy = static_cast<CURL*>(r->easy_);
    active.push_back(std::move(r));
    {
      std::lock_guard lock(mutex_);
      adds_.push_back(easy);
    }
    Wake();
  }

  // Takes transfers back from the worker, waiting until it has let go of them; what ended
  // meanwhile is dropped unreported.
  void Withdraw(const std::vector<CURL*>& easies) {
    if (easies.empty()) return;
    std::unique_lock lock(mutex_);
    for (CURL* easy : easies) removes_.push_back(easy);
    // The worker copies the asked count into removesDone_ once it has emptied removes_, so
    // reaching this ticket proves that these handles were dealt with.
    const std::uint64_t ticket = ++removesAsked_;
    lock.unlock();
    Wake();
    lock.lock();
    settled_.wait(lock, [&] { return removesDone_ >= ticket; });
    // A transfer can end before the worker sees the withdrawal. Its entry must go, because the
    // handle is about to be cleaned up and a later one at the same address would be taken for it.
    std::erase_if(done_, [&](const Ended& e) {
      return std::find(easies.begin(), easies.end(), e.easy) != easies.end();
    });
  }

  void Poll() {
    for (auto& r : active) r->TakeProgress();
    std::vector<Ended> ended;
    {
      std::lock_guard lock(mutex_);
      ended.swap(done_);
    }
    for (const Ended& e : ended) {
      auto it = std::find_if(active.begin(), active.end(),
                             [&](const auto& r) { return r->easy_ == e.easy; });
      if (it == active.end()) continue;
      std::shared_ptr<WebRequest> r = *it;
      active.erase(it);
      r->Finish(e.result, e.added);
      finished.push_back(std::move(r));
    }
    // Callbacks may send or abort requests, which changes finished. The loop runs over its own
    // batch, and a request that fails at once inside a callback is delivered by a later poll.
    std::vector<std::shared_ptr<WebRequest>> batch;
    batch.swap(finished);
    for (auto& r : batch) r->Deliver();
  }

  // The runtime ended: its requests end without callbacks.
  void Gone() {
    // The handles are withdrawn together, so the worker is waited for once.
    auto doomed = std::move(active);
    active.clear();
    std::vector<CURL*> easies;
    for (auto& r : doomed) easies.push_back(static_cast<CURL*>(r->easy_));
    Withdraw(easies);
    for (auto& r : doomed) {
      r->Release();
      r->onComplete_ = nullptr;
      if (!r->isDone()) r->Fail("the runtime ended");
    }
    for (auto& r : finished) r->onComplete_ = nullptr;
    finished.clear();
  }

 private:
  // What the worker reports about a transfer. added is false when the multi handle refused it, so
  // that it never ran.
  struct Ended {
    CURL* easy;
    CURLcode result;
    bool added;
  };

  Driver() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) return;
    try {
      worker_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
      Log::Error(std::string("WebRequest: cannot start the transfer thread: ") + e.what());
      curl_multi_cleanup(multi_);
      multi_ = nullptr;
    }
  }

  // Any thread. The worker waits on the condition while idle, else in curl_multi_poll.
  void Wake() {
    // Both are signalled because the caller does not know where the worker waits. Curl keeps a
    // wake-up that comes before the poll, so one sent between the unlock and curl_multi_poll is
    // not lost.
    work_.notify_one();
    if (multi_) curl_multi_wakeup(multi_);
  }

  // The worker's loop: under the lock it takes additions and withdrawals, then it releases the
  // lock to perform and poll, and takes it again to publish what ended. running mirrors the
  // handles inside the multi handle and is the worker's own.
  void Run() {
    std::vector<CURL*> running;
    std::unique_lock lock(mutex_);
    for (;;) {
      // Additions come before removals, so that a transfer handed over and withdrawn in the same
      // pass is added and then removed, and does not stay behind.
      for (CURL* easy : adds_) {
        if (curl_multi_add_handle(multi_, easy) == CURLM_OK) {
          running.push_back(easy);
        } else {
          done_.push_back({easy, CURLE_FAILED_INIT, false});
          FrameWake::Raise();
        }
      }
      adds_.clear();
      if (removesDone_ != removesAsked_) {
        for (CURL* easy : removes_) {
          if (std::erase(running, easy) > 0) curl_multi_remove_handle(multi_, easy);
        }
        removes_.clear();
        removesDone_ = removesAsked_;
        settled_.notify_all();
      }
      if (stop_) break;
      if (running.empty()) {
        work_.wait(lock, [&] { return stop_ || !adds_.empty() || removesDone_ != removesAsked_; });
        continue;
      }
      lock.unlock();
      int still = 0;
      curl_multi_perform(multi_, &still);
      std::vector<Ended> ended;
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out first, since removing the handle invalidates the message.
        CURLcode result = msg->data.result;
        curl_multi_remove_handle(multi_, easy);
        std::erase(running, easy);
        ended.push_back({easy, result, true});
      }
      // Ended transfers are published without polling first; otherwise they could sit here for up
      // to kPollMs.
      const bool wait = ended.empty() && !running.empty();
      if (wait) curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
      lock.lock();
      for (const Ended& e : ended) done_.push_back(e);
      // The next frame delivers them, and need not wait for its turn.
      if (!ended.empty()) FrameWake::Raise();
    }
    for (CURL* easy : running) curl_multi_remove_handle(multi_, easy);
  }

  // The longest wait in curl_multi_poll; a hand-over or a stop wakes it at once.
  static constexpr int kPollMs = 1000;

  CURLM* multi_ = nullptr;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable work_;     // the worker's wake-up while no transfer runs
  std::condition_variable settled_;  // a withdrawal has been carried out
  // From here down, the fields are shared by both threads and guarded by mutex_.
  bool stop_ = false;
  std::vector<CURL*> adds_;
  std::vector<CURL*> removes_;
  std::uint64_t removesAsked_ = 0;
  std::uint64_t removesDone_ = 0;
  std::vector<Ended> done_;
};

struct WebRequest::CurlCallbacks {
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    std::size_t n = size * count;
    // Checked before appending, so the kept bytes stay within the limit; a reply of exactly
    // kMaxResponseBytes is still accepted.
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
      // "HTTP/1.1 404 Not Found" leaves "404 Not Found"; a line without a space leaves an empty
      // text.
      auto space = line.find(' ');
      r->statusLine_ =
          space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
    }
    return size * count;
  }

  static int Progress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                      curl_off_t ulNow) {
    auto* r = static_cast<WebRequest*>(user);
    // Without a known total there is no share to compute, so the last value stays.
    if (dlTotal > 0)
      r->downloadShare_.store(static_cast<float>(dlNow) / static_cast<float>(dlTotal),
                              std::memory_order_relaxed);
    if (ulTotal > 0)
      r->uploadShare_.store(static_cast<float>(ulNow) / static_cast<float>(ulTotal),
                            std::memory_order_relaxed);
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

// Apart from a missing runtime, early failures go into finished, so that their callbacks come from
// Poll and not from inside Send.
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
  if (basicAuth_ && !MayCarrySecret(url_)) {
    Fail("refused to send credentials to " + url_ + ": it must be https, or http on this machine");
    driver.finished.push_back(shared_from_this());
    return;
  }
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    Fail("the internet is not reachable");
    driver.finished.push_back(shared_from_this());
    return;
  }

  CURL* easy = driver.ready() ? curl_easy_init() : nullptr;
  if (!easy) {
    Fail("cannot start a transfer");
    driver.finished.push_back(shared_from_this());
    return;
  }
  easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  // Curl writes into this buffer and into the request passed to the callbacks below, so the
  // request must outlive the transfer.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A form may carry a password, which only travels to https (or loopback) servers: a post
  // is sent on to https addresses only, never to one over plain http.
  const bool secret = method_ == "POST" || basicAuth_;
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secret ? "https" : "http,https");
  if (basicAuth_) {
    // Curl keeps them to this host: a redirect elsewhere goes without them.
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(easy, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password_.c_str());
  }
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
  // A curl timeout of 0 means no limit, so a tiny positive one is raised to 1 ms: 0.0004 s gives
  // 0.4, cut to 0, then 1.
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
      // Curl does not copy CURLOPT_POSTFIELDS, so the encoded text lives in a member until the
      // transfer ends.
      body_ = form_.UrlEncoded();
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.c_str());
    }
  }
  // From here the handle is the worker's, so every option must be set before.
  driver.Start(shared_from_this());
}

void WebRequest::TakeProgress() {
  SetProgress(downloadShare_.load(std::memory_order_relaxed));
  uploadProgress_ = uploadShare_.load(std::memory_order_relaxed);
}

// Turns curl's result into a response code and an error text, then completes the request. The
// status and the final address are read from the easy handle, so Release has to come after them.
void WebRequest::Finish(int code, bool added) {
  if (!added) {
    Release();
    Fail("cannot start a transfer");
    return;
  }
  TakeProgress();
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status);
  responseCode_ = status;
  auto result = static_cast<CURLcode>(code);
  // Checked first because curl reports the stopped transfer only as a write error.
  if (tooLarge_) {
    error_ = "the reply is larger than " + std::to_string(kMaxResponseBytes) + " bytes";
  } else if (auto moved = result == CURLE_UNSUPPORTED_PROTOCOL && (method_ == "POST" || basicAuth_)
                              ? MovedTo(easy_, url_)
                              : std::nullopt) {
    error_ = std::string("refused to send ") +
             (method_ == "POST" ? "the form" : "the credentials") + " on to " + *moved +
             ": not https";
  } else if (result != CURLE_OK) {
    error_ = curlError_[0] ? std::string(curlError_.data()) : curl_easy_strerror(result);
  } else if (status >= 400) {
    error_ = statusLine_.empty() ? std::to_string(status) : statusLine_;
  }
  Release();
  Complete();
}

// May be called repeatedly, as the pointers are cleared. The easy handle goes first, because it
// refers to the mime data and the header list; the worker must have let go of it.
void WebRequest::Release() {
  if (easy_) {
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
  // Taken out first, so that it runs at most once, even if it calls Abort on this request.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  Runtime::Guard("WebRequest " + url_ + " completion", [&] { callback(*this); });
}

// Ends the request without its callback, whether it is unsent, running or waiting for delivery.
// Once Withdraw returns, the worker no longer touches the handle, so Release may clean it up. A
// request already done keeps its result.
void WebRequest::Abort() {
  Driver& driver = Driver::Get();
  onComplete_ = nullptr;
  auto mine = [this](const std::shared_ptr<WebRequest>& r) { return r.get() == this; };
  std::shared_ptr<WebRequest> keep;  // this request may be held only by the driver's lists
  for (auto* list : {&driver.active, &driver.finished}) {
    auto it = std::find_if(list->begin(), list->end(), mine);
    if (it != list->end()) {
      keep = *it;
      if (list == &driver.active) driver.Withdraw({static_cast<CURL*>(easy_)});
      list->erase(it);
    }
  }
  Release();
  if (!isDone()) Fail("aborted");
}

// Tells whether credentials may go to this address: https to any host, plain http only to loopback
// ones. Scheme "HTTP" with authority "localhost:8080" gives "http" and "localhost" and passes; a
// text without "://" is refused.
bool WebRequest::MayCarrySecret(std::string_view base) {
  auto scheme = base.find("://");
  if (scheme == std::string_view::npos) return false;
  std::string lower;
  for (char c : base.substr(0, scheme))
    lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (lower == "https") return true;
  if (lower != "http") return false;
  std::string_view rest = base.substr(scheme + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // With an @ the host comes after it, so in "localhost:80@other" the text before the colon would
  // be the wrong host.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  if (host.starts_with("[")) {
    // "[::1]:80" gives "[::1]"; without a closing bracket npos + 1 is 0, and the empty host is
    // refused.
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return IsLoopbackHost(host);
}

}  // namespace engine
