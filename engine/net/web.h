#pragma once
// Runs every WebRequest on one shared curl multi handle, advanced without blocking once a frame
// at the end of the frame. No threads of ours: requests move only when Poll runs, which the
// engine does through this system; tools without an engine call Web::Poll themselves.
#include <cstddef>
#include <memory>

#include "engine/core/system.h"

namespace engine {

class WebRequest;

class Web : public System {
 public:
  void EndFrame() override { Poll(); }

  // One non-blocking pass: moves transfers along and finishes the ones that completed.
  static void Poll();

  // Offline: requests made from now on finish on the next poll as a ConnectionError, without
  // touching the network. Ones already in flight carry on.
  static void SetOffline(bool offline);
  static bool IsOffline();

  // Requests not finished yet, for tests and tools.
  static size_t PendingCount();

 private:
  friend class WebRequest;
  struct Transfers;
  static void Start(std::shared_ptr<WebRequest> request);
  static void Cancel(WebRequest& request);
};

}  // namespace engine
