#include "NtpResponder.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {

namespace {

using Steady = std::chrono::steady_clock;

// Seconds from 1900-01-01 to 1970-01-01.
constexpr uint64_t kNtpToUnixSec = 2'208'988'800ULL;

void PutBigEndian32(uint8_t* at, uint32_t v) {
  at[0] = static_cast<uint8_t>(v >> 24);
  at[1] = static_cast<uint8_t>(v >> 16);
  at[2] = static_cast<uint8_t>(v >> 8);
  at[3] = static_cast<uint8_t>(v);
}

}  // namespace

struct NtpResponder::Delayed {
  Steady::time_point due;
  int source;
  std::vector<uint8_t> request;
  sockaddr_in peer;
};

NtpResponder::~NtpResponder() {
  Stop();
  for (int s : sockets_)
    close(s);
}

bool NtpResponder::Bind(uint16_t port) {
  std::vector<int> bound;
  for (int i = 0; i < kSources; ++i) {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(0x7F000001u + static_cast<uint32_t>(i));
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      if (s >= 0) close(s);
      for (int b : bound)
        close(b);
      return false;
    }
    bound.push_back(s);
  }
  sockets_ = std::move(bound);
  return true;
}

void NtpResponder::Start() {
  if (pipe2(wakePipe_, O_CLOEXEC) != 0) return;
  thread_ = std::thread([this] { Run(); });
}

void NtpResponder::Stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  const char byte = 1;
  [[maybe_unused]] const auto written = write(wakePipe_[1], &byte, 1);
  thread_.join();
  close(wakePipe_[0]);
  close(wakePipe_[1]);
}

void NtpResponder::Run() {
  std::vector<Delayed> delayed;
  while (!stopping_) {
    std::vector<pollfd> fds;
    for (int s : sockets_)
      fds.push_back({s, POLLIN, 0});
    fds.push_back({wakePipe_[0], POLLIN, 0});
    int timeoutMs = -1;
    if (!delayed.empty()) {
      const auto next = std::min_element(delayed.begin(), delayed.end(),
                                         [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next->due - Steady::now()).count();
      timeoutMs = static_cast<int>(std::max<int64_t>(0, wait));
    }
    poll(fds.data(), fds.size(), timeoutMs);
    if (stopping_) break;

    const auto now = Steady::now();
    for (auto it = delayed.begin(); it != delayed.end();) {
      if (it->due <= now) {
        Reply(it->source, it->request.data(), it->request.size(), &it->peer, sizeof it->peer);
        it = delayed.erase(it);
      } else {
        ++it;
      }
    }
    for (int i = 0; i < kSources; ++i) {
      if (!(fds[static_cast<size_t>(i)].revents & POLLIN)) continue;
      uint8_t buffer[512];
      sockaddr_in peer{};
      socklen_t peerLength = sizeof peer;
      const ssize_t got = recvfrom(sockets_[static_cast<size_t>(i)], buffer, sizeof buffer, 0,
                                   reinterpret_cast<sockaddr*>(&peer), &peerLength);
      if (got <= 0) continue;
      const Behaviour b = BehaviourOf(behaviours_, i);
      if (b.kind == Behaviour::Kind::Silent) continue;
      if (b.kind == Behaviour::Kind::Slow) {
        delayed.push_back(
            {now + std::chrono::milliseconds(b.delayMsec), i, std::vector<uint8_t>(buffer, buffer + got), peer});
        continue;
      }
      Reply(i, buffer, static_cast<size_t>(got), &peer, peerLength);
    }
  }
}

void NtpResponder::Reply(int source, const uint8_t* request, size_t length, const void* peer, unsigned peerLength) {
  const Behaviour b = BehaviourOf(behaviours_, source);
  uint8_t reply[68] = {};
  size_t replyLength = 48;
  if (b.kind == Behaviour::Kind::Short) replyLength = 47;
  if (b.kind == Behaviour::Kind::Long) replyLength = 68;
  reply[0] = 0x1C;  // no leap warning, version 3, server
  reply[1] = 1;     // stratum: a reference clock of its own
  reply[2] = 4;
  reply[3] = static_cast<uint8_t>(-20);
  std::memcpy(reply + 12, "KELM", 4);
  if (length >= 48) std::memcpy(reply + 24, request + 40, 8);  // the client's transmit time, echoed
  if (b.kind != Behaviour::Kind::Zero) {
    int64_t unixSeconds, micros;
    clock_.Now(unixSeconds, micros);
    // The 32-bit NTP seconds wrap in 2036; the era is left for the client to work out.
    const auto seconds = static_cast<uint32_t>(static_cast<uint64_t>(unixSeconds) + kNtpToUnixSec);
    const auto fraction = static_cast<uint32_t>((static_cast<uint64_t>(micros) << 32) / 1'000'000);
    for (int at : {16, 32, 40}) {
      PutBigEndian32(reply + at, seconds);
      PutBigEndian32(reply + at + 4, fraction);
    }
  }
  sendto(sockets_[static_cast<size_t>(source)], reply, replyLength, 0, static_cast<const sockaddr*>(peer),
         static_cast<socklen_t>(peerLength));
}

}  // namespace services
