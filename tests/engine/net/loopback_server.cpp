#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace engine::testing {

namespace {

// Returns a socket the caller must close and stores its port in the argument.
int ListenOnLoopback(int& port, bool listen) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname reads back below. Tests can then run
  // side by side.
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  // The steps run in this order and stop at the first failure, and each failure closes the socket
  // before the throw.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      (listen && ::listen(fd, 16) != 0) ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("bind/listen on 127.0.0.1");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

void SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // One send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
    // keeps a client that has hung up from ending the process with SIGPIPE.
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    data.remove_prefix(static_cast<size_t>(n));
  }
}

// Each extra header must bring its own CRLF, since the blank line that ends the head follows
// directly.
std::string Response(std::string_view status, std::string_view body,
                     std::string_view extraHeaders = "") {
  std::string out = "HTTP/1.1 ";
  out += status;
  out += "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
  out += extraHeaders;
  out += "\r\n";
  out += body;
  return out;
}

// The value of a header in a raw request head, or "".
std::string Header(const std::string& head, std::string_view name) {
  size_t at = 0;
  // Starting at the first line end skips the request line.
  while ((at = head.find("\r\n", at)) != std::string::npos) {
    at += 2;
    if (head.size() - at < name.size() + 1) break;
    // Testing the colon first keeps a name from matching a longer one that begins with it.
    bool same = head[at + name.size()] == ':';
    for (size_t i = 0; same && i < name.size(); ++i)
      same = std::tolower(static_cast<unsigned char>(head[at + i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    if (!same) continue;
    size_t from = at + name.size() + 1;
    while (from < head.size() && head[from] == ' ') ++from;
    return head.substr(from, head.find("\r\n", from) - from);
  }
  return "";
}

}  // namespace

LoopbackServer::LoopbackServer() {
  listenFd_ = ListenOnLoopback(port_, true);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  // Joined before the close, so that Serve can't poll a descriptor that is already closed.
  thread_.join();
  ::close(listenFd_);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Serve() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms limit lets an idle server notice stop_ soon.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++connections_;
    Answer(fd);
  }
  for (int fd : hanging_) ::close(fd);
}

void LoopbackServer::Answer(int fd) {
  // Each read waits at most a second, because a silent client would otherwise block the only
  // serving thread.
  timeval wait{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
    // Not a plain-text request (a TLS hello): hang up rather than wait for a blank line.
    if (!std::isupper(static_cast<unsigned char>(head[0]))) break;
  }
  // With no space in the text, pathStart + 1 wraps round to 0 and the second search fails too, so
  // the check below covers both.
  const size_t pathStart = head.find(' ');
  const size_t pathEnd = head.find(' ', pathStart + 1);
  if (head.find("\r\n\r\n") == std::string::npos || pathEnd == std::string::npos) {
    ::close(fd);
    return;
  }
  const std::string path = head.substr(pathStart + 1, pathEnd - pathStart - 1);
  if (path == "/hang") {
    hanging_.push_back(fd);
    return;
  }
  std::string reply;
  if (path == "/hello")
    reply = Response("200 OK", kHelloBody);
  else if (path == "/broken")
    reply = Response("500 Internal Server Error", "oops");
  else if (path == "/moved")
    reply = Response("302 Found", "", "Location: /hello\r\n");
  else if (path == "/agent")
    reply = Response("200 OK", Header(head, "User-Agent"));
  else if (path == "/bad-gzip")
    reply = Response("200 OK", "this is not gzip", "Content-Encoding: gzip\r\n");
  else
    reply = Response("404 Not Found", "no such page");
  SendAll(fd, reply);
  ::close(fd);
}

int DeadPort() {
  int port = 0;
  ::close(ListenOnLoopback(port, false));
  return port;
}

}  // namespace engine::testing
