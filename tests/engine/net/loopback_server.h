#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests, one thread, one request a connection:
//   /hello     200 with a body          /missing   404 with a body
//   /broken    500                      /moved     302 to /hello
//   /agent     200, the User-Agent sent /bad-gzip  200 claiming gzip, plain text body
//   /hang      reads the request and never answers
#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(std::string_view path) const;
  int connections() const { return connections_; }

  static constexpr std::string_view kHelloBody = "hello from the loopback";

 private:
  void Serve();
  void Answer(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::vector<int> hanging_;  // server thread only
  std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens: bound, then closed.
int DeadPort();

}  // namespace engine::testing
