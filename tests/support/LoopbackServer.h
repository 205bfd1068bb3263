#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace harness {

/// A web server on this machine that gives every request the same answer, and notes their bodies.
class LoopbackServer {
public:
    explicit LoopbackServer(int status = 200, const std::string& body = std::string(4, '\0'));
    ~LoopbackServer();

    std::string url() const;
    /// While they are held, requests are read but not answered.
    void holdAnswers(bool held) { held_ = held; }
    /// The bodies of the requests so far. Waits a good while, in real time, until there are `count`.
    std::vector<std::string> requests(std::size_t count = 0);

private:
    void serve();

    std::string answer_;
    int listener_;
    int port_ = 0;
    std::atomic<bool> held_ = false;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace harness
