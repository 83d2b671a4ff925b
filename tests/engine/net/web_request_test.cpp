/*
 * Checks how web requests finish, fail, abort and get dropped, against a loopback server running
 * on its own thread. Get() only starts a request: it completes while something polls, either the
 * engine as it steps or Web::Poll() when there is none, and RunUntilDone drives both. GoogleTest
 * builds a new fixture, and so a new server, for each test. The offline switch and the pending
 * transfers belong to Web as a whole and outlive a test, so TearDown resets the first and checks
 * that none of the second remain.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/net/web.h"
#include "loopback_server.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Requests = std::vector<std::shared_ptr<WebRequest>>;

// Steps the engine (or polls by hand without one) until every request is done or a wall-clock
// limit passes; returns the wall time it took.
double RunUntilDone(const Requests& requests, Engine* engine, double limitSeconds = 10) {
  const auto start = Clock::now();
  auto allDone = [&] {
    for (auto& r : requests)
      if (!r->isDone()) return false;
    return true;
  };
  // Running out of time is not reported here; the caller sees it as a request that lacks its
  // expected result.
  while (!allDone() && Clock::now() - start < std::chrono::duration<double>(limitSeconds)) {
    if (engine)
      engine->Step(0.02);
    else
      Web::Poll();
    // The server answers on another thread in real time, so the loop gives it a moment instead of
    // spinning through frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class WebRequestTest : public ::testing::Test {
 protected:
  // A proxy set in the environment must not catch loopback traffic.
  static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1,localhost", 1); }
  // Runs after the test body's engine and request pointers are gone but before the server is
  // destroyed, so anything still pending was really left behind.
  void TearDown() override {
    Web::SetOffline(false);
    EXPECT_EQ(Web::PendingCount(), 0u) << "a test left a transfer behind";
  }

  testing::LoopbackServer server;
};

TEST_F(WebRequestTest, AnswersAreSortedByHowTheyEnded) {
  struct Case {
    const char* path;
    WebRequestResult result;
    long code;
    std::string_view body;
  };
  // "/moved" expects the code and body of "/hello": the redirect is followed and the 302 itself is
  // not seen. "/bad-gzip" keeps its 200 although its body cannot be decoded.
  const Case cases[] = {
      {"/hello", WebRequestResult::Success, 200, testing::LoopbackServer::kHelloBody},
      {"/moved", WebRequestResult::Success, 200, testing::LoopbackServer::kHelloBody},
      {"/missing", WebRequestResult::ProtocolError, 404, "no such page"},
      {"/broken", WebRequestResult::ProtocolError, 500, "oops"},
      {"/bad-gzip", WebRequestResult::DataProcessingError, 200, ""},
  };
  Engine engine;
  Requests requests;
  // Pushed in the order of the cases, since the checks below pair the two by index.
  for (const Case& c : cases) requests.push_back(WebRequest::Get(server.Url(c.path)));
  EXPECT_NE(engine.Find<Web>(), nullptr) << "a request gets the engine polling";
  for (auto& r : requests) EXPECT_FALSE(r->isDone()) << "nothing finishes before a frame";

  RunUntilDone(requests, &engine);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const WebRequest& r = *requests[i];
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ToString(r.result()), std::string(ToString(c.result))) << r.error();
    EXPECT_EQ(r.responseCode(), c.code);
    if (c.result != WebRequestResult::DataProcessingError) {
      EXPECT_EQ(r.text(), c.body);
    }
    // An error text must be there exactly when the request did not succeed.
    EXPECT_EQ(r.error().empty(), c.result == WebRequestResult::Success) << r.error();
  }
}

TEST_F(WebRequestTest, UnreachableDestinationsAreConnectionErrors) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(testing::DeadPort()) + "/";
  std::string tls = server.Url("/hello");
  tls.replace(0, 4, "https");  // a TLS hello to a plain-text server
  struct Case {
    std::string url;
    float timeout;
  };
  const Case cases[] = {
      {refused, 10},
      {tls, 10},
      {server.Url("/hang"), 0.3f},
      {"file:///nonexistent/parkour/file.json", 10},
  };
  Engine engine;
  Requests requests;
  // The requests run side by side, so the total is set by the slowest and not by their sum. Were
  // the 0.3 s timeout ignored, the wait would go on to RunUntilDone's 10 s and fail the check for
  // 5.
  for (const Case& c : cases) requests.push_back(WebRequest::Get(c.url, c.timeout));
  const double seconds = RunUntilDone(requests, &engine);
  EXPECT_LT(seconds, 5) << "the timeout cut the hanging request short";
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].url);
    const WebRequest& r = *requests[i];
    EXPECT_EQ(ToString(r.result()), std::string(ToString(WebRequestResult::ConnectionError)));
    // No HTTP answer arrived, so there is no code to report; a missing file counts the same way.
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_FALSE(r.error().empty());
  }
}

TEST_F(WebRequestTest, SendsTheAppsIdentityAsUserAgent) {
  Engine engine;
  engine.application().identifier = "com.example.game";
  engine.application().version = "2.3.4";
  auto r = WebRequest::Get(server.Url("/agent"));
  RunUntilDone({r}, &engine);
  EXPECT_EQ(r->text(), "com.example.game/2.3.4");
}

TEST_F(WebRequestTest, ReadsAnExistingFile) {
  const parkour::testing::TempDir temp;
  const auto path = temp.path() / "level.json";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the request reads it.
  std::ofstream(path) << "{\"level\": 3}";
  Engine engine;
  auto r = WebRequest::Get("file://" + path.string());
  RunUntilDone({r}, &engine);
  EXPECT_EQ(r->result(), WebRequestResult::Success) << r->error();
  EXPECT_EQ(r->text(), "{\"level\": 3}");
}

TEST_F(WebRequestTest, AbortEndsATransferAtOnceAndForGood) {
  Engine engine;
  auto r = WebRequest::Get(server.Url("/hang"));
  // A few frames get the transfer under way, so the abort hits a running request and not one that
  // was never polled.
  for (int i = 0; i < 5; ++i) engine.Step(0.02);
  ASSERT_FALSE(r->isDone());

  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(Web::PendingCount(), 0u);
  // A second abort and more frames must change neither the result nor the error.
  r->Abort();
  for (int i = 0; i < 3; ++i) engine.Step(0.02);
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "aborted");
}

TEST_F(WebRequestTest, ARequestNobodyHoldsIsDropped) {
  Engine engine;
  // The returned pointer dies with this statement. The transfer still counts as pending until the
  // next step notices that nobody holds it.
  WebRequest::Get(server.Url("/hang"));
  EXPECT_EQ(Web::PendingCount(), 1u);
  engine.Step(0.02);
  EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(WebRequestTest, OfflineRequestsFailOnTheNextFrameWithoutTheNetwork) {
  Engine engine;
  Web::SetOffline(true);
  auto r = WebRequest::Get(server.Url("/hello"));
  // Even a request that is bound to fail stays open until a frame, so callers see the same order
  // of events online and offline.
  EXPECT_FALSE(r->isDone());
  engine.Step(0.02);
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);

  Web::SetOffline(false);
  auto online = WebRequest::Get(server.Url("/hello"));
  RunUntilDone({online}, &engine);
  EXPECT_EQ(online->result(), WebRequestResult::Success);
  EXPECT_EQ(server.connections(), 1) << "only the online request reached the server";
}

TEST_F(WebRequestTest, RequestsOutsideAnEngineWaitForAPoll) {
  // An engine left over from another test would do the polling and defeat the point of this one.
  ASSERT_FALSE(Engine::HasCurrent());
  auto before = WebRequest::Get(server.Url("/hello"));
  std::shared_ptr<WebRequest> during;
  {
    // This engine is gone before its request ends; the request has to survive that and still be
    // abortable.
    Engine engine;
    during = WebRequest::Get(server.Url("/hang"));
  }
  auto after = WebRequest::Get(server.Url("/missing"));
  // "/hang" never answers, so without this the transfer would still be pending at TearDown.
  during->Abort();
  RunUntilDone({before, after}, nullptr);
  EXPECT_EQ(before->result(), WebRequestResult::Success);
  EXPECT_EQ(after->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(during->result(), WebRequestResult::ConnectionError);
}

}  // namespace
}  // namespace engine
