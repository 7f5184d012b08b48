/*
 * Finds the socket behind an HTTP request and acts on it without the server library. ConnectionOf
 * searches the process's open descriptors through /proc, so this needs Linux; DropConnection shuts
 * down what it finds, and ClientLeft accepts its result, -1 included.
 */
#include "Connection.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace services {

namespace {

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

}  // namespace

int ConnectionOf(const httplib::Request& request) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    char* end = nullptr;
    const std::string name = entry.path().filename().string();
    const long fd = std::strtol(name.c_str(), &end, 10);
    if (end == name.c_str() || *end != '\0') continue;
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    if (PortOf(local) != request.local_port) continue;
    // A listening socket has the same local port but no peer, so it is passed over here.
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    if (PortOf(peer) == request.remote_port) return static_cast<int>(fd);
  }
  return -1;
}

void DropConnection(const httplib::Request& request) {
  const int socket = ConnectionOf(request);
  // shutdown ends the traffic but leaves the descriptor open for its owner to close.
  if (socket >= 0) shutdown(socket, SHUT_RDWR);
}

bool ClientLeft(int socket) {
  if (socket < 0) return true;
  pollfd watch{socket, static_cast<short>(POLLIN | POLLRDHUP), 0};
  if (poll(&watch, 1, 0) <= 0) return false;
  if (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
  char byte;
  // Peeking leaves the byte for the server to read. 0 means the client closed; waiting data gives
  // 1.
  return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace services
