#pragma once

namespace httplib {
struct Request;
}

namespace services {

// The socket a request came in on, found among the process's open sockets by its two ports; -1 when
// it is gone. The server library keeps it to itself, and a fault sometimes needs to act on it directly.
int ConnectionOf(const httplib::Request& request);

// Closes both directions of the request's connection, so that the client gets no answer at all.
void DropConnection(const httplib::Request& request);

// Whether the client has closed its side of the connection (or it is gone).
bool ClientLeft(int socket);

}  // namespace services
