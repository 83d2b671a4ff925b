/*
 * Drives web requests through one process-wide curl multi handle and a list of pending requests.
 * Start hands a request to Begin, which queues it and, unless offline, gives it an easy handle;
 * each Poll then advances the transfers, and Complete turns curl's outcome into a result. Every
 * ending goes through Finish, which releases the handle before it stores the error and result. The
 * pending list shares ownership of a request until it is done, so the raw pointers given to curl
 * stay valid.
 */
#include "engine/net/web.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/net/web_request.h"

namespace engine {

namespace {

// The HTTP status matters only when curl itself succeeded: 404 gives ProtocolError, while 302 or a
// file's 0 gives Success. Codes not listed, such as too many redirects, fall to
// DataProcessingError.
WebRequestResult Classify(CURLcode code, long httpCode) {
  switch (code) {
    case CURLE_OK:
      return httpCode >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_FILE_COULDNT_READ_FILE:  // a missing file is as unreachable as a missing host
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return WebRequestResult::ConnectionError;
    default:
      return WebRequestResult::DataProcessingError;
  }
}

// Curl may deliver a body in many pieces, none null-terminated, so each is appended by length.
// Returning any other count would make curl fail the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

// Process-wide, so requests made before an engine exists or after it is gone still have a home.
struct Web::Transfers {
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Transfers() {
    // The requests' easy handles must leave the multi handle before it is cleaned up below.
    for (auto& request : pending) Finish(*request, WebRequestResult::ConnectionError, "shut down");
    pending.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  static Transfers& Shared() {
    static Transfers transfers;
    return transfers;
  }

  void Begin(const std::shared_ptr<WebRequest>& request) {
    WebRequest& r = *request;
    static_assert(CURL_ERROR_SIZE <= sizeof(r.curlError_));
    // Queued before anything can fail; Start erases the request again if Begin finishes it at
    // once.
    pending.push_back(request);
    if (offline) return;  // finished by the next poll
    CURL* easy = curl_easy_init();
    if (!easy) {
      Finish(r, WebRequestResult::DataProcessingError, "could not create a transfer");
      return;
    }
    // Seconds become whole milliseconds, so 2.5 gives 2500; 0 turns curl's limit off.
    const long timeoutMs =
        r.timeoutSeconds_ > 0 ? std::lround(static_cast<double>(r.timeoutSeconds_) * 1000.0) : 0;
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    // Lets Poll get from a finished easy handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.curlError_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    // Curl writes straight into the request, so it must neither move nor die while the handle
    // lives.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r.text_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web address must never send us to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl keeps a copy
    const std::string userAgent =
        Engine::HasCurrent() ? Application::Current().UserAgent() : Application().UserAgent();
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals
    r.transfer_ = easy;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
      Finish(r, WebRequestResult::DataProcessingError, "could not start the transfer");
  }

  // Detaches the curl handle first, so a finished request holds nothing of curl's.
  void Finish(WebRequest& r, WebRequestResult result, std::string message) {
    if (CURL* easy = r.transfer_) {
      // Curl requires an easy handle to leave its multi handle before cleanup.
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      r.transfer_ = nullptr;
    }
    r.error_ = std::move(message);
    r.result_ = result;
  }

  void Complete(WebRequest& r, CURLcode code) {
    long httpCode = 0;
    // Must be read before Finish, which destroys the handle.
    curl_easy_getinfo(static_cast<CURL*>(r.transfer_), CURLINFO_RESPONSE_CODE, &httpCode);
    r.responseCode_ = httpCode;
    const WebRequestResult result = Classify(code, httpCode);
    // A 404 reads "HTTP 404"; for a curl failure the detailed error buffer wins over the generic
    // text for the code, when it was filled.
    std::string message;
    if (result == WebRequestResult::ProtocolError)
      message = "HTTP " + std::to_string(httpCode);
    else if (code != CURLE_OK)
      message = r.curlError_[0] ? r.curlError_.data() : curl_easy_strerror(code);
    Finish(r, result, std::move(message));
  }

  // May drop the last reference and destroy the request, so callers must not touch it afterwards
  // unless they hold their own. A request not in the list is ignored.
  void Erase(const WebRequest& r) {
    auto it =
        std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.get() == &r; });
    if (it != pending.end()) pending.erase(it);
  }

  void Poll() {
    if (pending.empty()) return;
    int running = 0;
    // Moves whatever is ready without waiting; the finished transfers are then read from curl's
    // message queue.
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      WebRequest* r = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
      if (!r) continue;
      const CURLcode code = msg->data.result;  // msg dies once the handle is removed
      Complete(*r, code);
      Erase(*r);
    }
    // Offline requests finish now; ones nobody holds any more are dropped rather than fetched.
    std::erase_if(pending, [&](const std::shared_ptr<WebRequest>& r) {
      if (!r->transfer_ && !r->isDone())
        Finish(*r, WebRequestResult::ConnectionError, "offline");
      else if (r.use_count() == 1)
        Finish(*r, WebRequestResult::ConnectionError, "abandoned");
      return r->isDone();
    });
  }

  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest>> pending;
  bool offline = false;
};

void Web::Poll() { Transfers::Shared().Poll(); }
void Web::SetOffline(bool offline) { Transfers::Shared().offline = offline; }
bool Web::IsOffline() { return Transfers::Shared().offline; }
size_t Web::PendingCount() { return Transfers::Shared().pending.size(); }

void Web::Start(std::shared_ptr<WebRequest> request) {
  Transfers& t = Transfers::Shared();
  t.Begin(request);
  if (request->isDone()) t.Erase(*request);
}

// Finish overwrites whatever result and error the request had.
void Web::Cancel(WebRequest& request) {
  Transfers& t = Transfers::Shared();
  t.Finish(request, WebRequestResult::ConnectionError, "aborted");
  t.Erase(request);
}

}  // namespace engine
