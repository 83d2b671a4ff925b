// The browser build's Web: requests go through the page's fetch, still advanced only by Poll so
// the game sees the same states at the same points of its frame as with curl.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/net/web.h"
#include "engine/net/web_request.h"

namespace engine {

struct Web::Transfers {
  static Transfers& Shared() {
    static Transfers transfers;
    return transfers;
  }

  void Begin(const std::shared_ptr<WebRequest>& request) {
    WebRequest& r = *request;
    pending.push_back(request);
    if (offline) return;  // finished by the next poll
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs =
        r.timeoutSeconds_ > 0 ? static_cast<unsigned>(r.timeoutSeconds_ * 1000.0f) : 0;
    // No callbacks: Poll reads the finished state, so nothing runs between frames.
    r.transfer_ = emscripten_fetch(&attr, r.url_.c_str());
    if (!r.transfer_) Finish(r, WebRequestResult::DataProcessingError, "could not start the transfer");
  }

  void Finish(WebRequest& r, WebRequestResult result, std::string message) {
    if (auto* fetch = static_cast<emscripten_fetch_t*>(r.transfer_)) {
      emscripten_fetch_close(fetch);  // aborts one still in flight
      r.transfer_ = nullptr;
    }
    r.error_ = std::move(message);
    r.result_ = result;
  }

  void Complete(WebRequest& r) {
    auto* fetch = static_cast<emscripten_fetch_t*>(r.transfer_);
    r.responseCode_ = fetch->status;
    // The browser reports a refused, blocked or timed-out request as status 0.
    if (fetch->status == 0) {
      Finish(r, WebRequestResult::ConnectionError, "no response");
      return;
    }
    if (fetch->status >= 400) {
      Finish(r, WebRequestResult::ProtocolError, "HTTP " + std::to_string(fetch->status));
      return;
    }
    r.text_.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    Finish(r, WebRequestResult::Success, "");
  }

  void Erase(const WebRequest& r) {
    auto it =
        std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.get() == &r; });
    if (it != pending.end()) pending.erase(it);
  }

  void Poll() {
    std::erase_if(pending, [&](const std::shared_ptr<WebRequest>& r) {
      auto* fetch = static_cast<emscripten_fetch_t*>(r->transfer_);
      if (fetch && fetch->readyState == 4)
        Complete(*r);
      else if (!fetch && !r->isDone())
        Finish(*r, WebRequestResult::ConnectionError, "offline");
      else if (r.use_count() == 1)
        Finish(*r, WebRequestResult::ConnectionError, "abandoned");
      return r->isDone();
    });
  }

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

void Web::Cancel(WebRequest& request) {
  Transfers& t = Transfers::Shared();
  t.Finish(request, WebRequestResult::ConnectionError, "aborted");
  t.Erase(request);
}

}  // namespace engine
