#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    std::string tag;         ///< The request's.
    bool succeeded = false;  ///< The exchange took place, whatever its status.
    int status = 0;
    std::string error;
    std::string body;
};

struct HttpRequest {
    std::string url;  ///< http or https.
    std::string body;
    std::string tag;
    std::function<void(const HttpResponse&)> onResponse;
};

/// Posts on a thread of its own, which starts with the first request. Neither a frame nor, for more
/// than a moment, the destructor ever waits for a server.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    void post(HttpRequest request);
    /// Runs the handlers of the requests that have ended. The runtime calls it every step.
    void deliverResponses();

private:
    struct State;
    std::unique_ptr<State> state_;
    /// Without the library nothing can be sent, and these end in failure.
    std::vector<HttpRequest> unsent_;
};

HttpClient& http();

}  // namespace engine
