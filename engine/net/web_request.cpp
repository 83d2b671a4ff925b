/*
 * Creates requests and hands each one to Web, which carries out the transfer; callers keep a
 * shared pointer and read the outcome from it.
 */
#include "engine/net/web_request.h"

#include "engine/core/engine.h"
#include "engine/net/web.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeoutSeconds) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), timeoutSeconds));
  // A running engine polls through its Web system; without one, requests wait for Web::Poll.
  if (Engine::HasCurrent()) Engine::Current().Get<Web>();
  Web::Start(request);
  return request;
}

void WebRequest::Abort() {
  if (!isDone()) Web::Cancel(*this);
}

const char* ToString(WebRequestResult result) {
  switch (result) {
    case WebRequestResult::InProgress:
      return "InProgress";
    case WebRequestResult::Success:
      return "Success";
    case WebRequestResult::ConnectionError:
      return "ConnectionError";
    case WebRequestResult::ProtocolError:
      return "ProtocolError";
    case WebRequestResult::DataProcessingError:
      return "DataProcessingError";
  }
  // Reached only by a value outside the enumerators, since each of those returns above.
  return "?";
}

}  // namespace engine
