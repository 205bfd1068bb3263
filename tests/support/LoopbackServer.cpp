/*
 * Serves HTTP on a loopback port from a thread of its own, which accepts a connection, reads its
 * body, notes it and then answers. The test's thread shares the noted bodies with it under
 * `mutex_`, and steers it through two atomic flags, one to hold answers back and one to stop.
 */
#include "tests/support/LoopbackServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/base/Log.h"
#include "tests/support/RealTime.h"

namespace harness {
namespace {

constexpr int kPollMillis = 5;

// Data may arrive in pieces, so it is gathered until the headers have ended and the body is as
// long as announced. Waiting for the end of the headers also ensures that the length is not cut
// off in the middle of its digits. Nothing is returned if the connection ends before that.
std::optional<std::string> readBody(int connection) {
    const std::string lengthField = "Content-Length: ";
    const std::string endOfHeaders = "\r\n\r\n";
    std::string text;
    char buffer[4096];
    for (ssize_t size = 0; (size = read(connection, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, size);
        const std::size_t end = text.find(endOfHeaders);
        const std::size_t field = text.find(lengthField);
        if (end == std::string::npos || field == std::string::npos) continue;
        const std::string body = text.substr(end + endOfHeaders.size());
        if (body.size() >= std::stoul(text.substr(field + lengthField.size()))) return body;
    }
    return std::nullopt;
}

}  // namespace

// The body is appended rather than formatted in, since it may contain zero bytes, as the default
// one does.
LoopbackServer::LoopbackServer(int status, const std::string& body)
    : answer_(engine::format("HTTP/1.1 %d \r\nContent-Length: %zu\r\nConnection: close\r\n\r\n", status,
                             body.size()) +
              body),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one and `getsockname` reads it back. The
    // thread starts last, when the listener is ready.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) == 0 && listen(listener_, SOMAXCONN) == 0)
        getsockname(listener_, generic, &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

// The thread polls the listener, so it is joined before the listener is closed.
LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::url() const {
    return engine::format("http://127.0.0.1:%d/events", port_);
}

// May return fewer than `count` when the wait runs out; with 0 it returns at once.
std::vector<std::string> LoopbackServer::requests(std::size_t count) {
    std::vector<std::string> bodies;
    eventually([&] {
        const std::scoped_lock lock(mutex_);
        bodies = requests_;
        return bodies.size() >= count;
    });
    return bodies;
}

// The poll times out after `kPollMillis`, so that a change of either flag is noticed without a new
// request.
void LoopbackServer::serve() {
    std::vector<int> waiting;
    while (!stopping_) {
        if (pollfd knock{listener_, POLLIN, 0}; poll(&knock, 1, kPollMillis) > 0) {
            waiting.push_back(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
            const std::optional<std::string> body = readBody(waiting.back());
            // The body is noted before the answer goes out, so a client that has its answer finds
            // its request in `requests`.
            const std::scoped_lock lock(mutex_);
            if (body) requests_.push_back(*body);
        }
        // Held connections pile up in `waiting` and are answered newest first. `MSG_NOSIGNAL`
        // keeps a client that has hung up from killing the process with SIGPIPE.
        for (; !held_ && !waiting.empty(); waiting.pop_back()) {
            send(waiting.back(), answer_.data(), answer_.size(), MSG_NOSIGNAL);
            close(waiting.back());
        }
    }
    for (const int connection : waiting) close(connection);
}

}  // namespace harness
