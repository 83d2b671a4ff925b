#pragma once
// One HTTP(S) or file GET. It starts when created and is advanced by the Web system's poll, so
// callers check isDone() from an update or a task; nothing is ever called back.
#include <array>
#include <memory>
#include <string>

namespace engine {

enum class WebRequestResult {
  InProgress,
  Success,
  ConnectionError,
  ProtocolError,
  DataProcessingError
};

class WebRequest {
 public:
  // A timeout of 0 or less means none.
  static std::shared_ptr<WebRequest> Get(std::string url, float timeoutSeconds = 10);

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool isDone() const { return result_ != WebRequestResult::InProgress; }
  WebRequestResult result() const { return result_; }
  long responseCode() const { return responseCode_; }  // 0 until headers arrive, and for files
  const std::string& text() const { return text_; }
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }
  float timeoutSeconds() const { return timeoutSeconds_; }

  // Stops the transfer now; the request reads as a ConnectionError. Nothing once done.
  void Abort();

 private:
  friend class Web;
  WebRequest(std::string url, float timeoutSeconds)
      : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

  std::string url_;
  float timeoutSeconds_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  long responseCode_ = 0;
  std::string text_;
  std::string error_;
  void* transfer_ = nullptr;  // the curl easy handle while in flight
  std::array<char, 256> curlError_{};
};

const char* ToString(WebRequestResult result);

}  // namespace engine
