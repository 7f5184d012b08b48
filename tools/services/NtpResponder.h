#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "Behaviour.h"
#include "Clock.h"

namespace services {

// Answers NTP client requests on UDP, one socket for each NTP source: source i listens on 127.0.0.(i+1),
// all on the same port, so that the game tells them apart by host name as it would real servers.
class NtpResponder {
 public:
  static constexpr int kSources = 4;

  NtpResponder(const Behaviours& behaviours, const Clock& clock) : behaviours_(behaviours), clock_(clock) {}
  ~NtpResponder();

  // Binds every source's socket on `port`; false (and nothing bound) when one of them is taken.
  bool Bind(uint16_t port);
  void Start();
  void Stop();

 private:
  struct Delayed;
  void Run();
  void Reply(int source, const uint8_t* request, size_t length, const void* peer, unsigned peerLength);

  const Behaviours& behaviours_;
  const Clock& clock_;
  std::vector<int> sockets_;
  int wakePipe_[2] = {-1, -1};
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
};

}  // namespace services
