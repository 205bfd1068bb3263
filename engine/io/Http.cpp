/*
 * Sends HTTP posts from a network thread and hands the responses back on the caller's thread.
 * `post` queues an exchange and wakes that thread, which starts it in Transfers and moves it to
 * `ended` when it is over; `deliverResponses` then runs the callbacks. The mutex in State guards
 * the queues, the count and the stop flag. `post` and `deliverResponses` also touch members of the
 * client without a lock, so both belong on one thread.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kTimeout = 20s;
/// How long the last requests, such as the one that reports the exit, may hold it up.
constexpr std::chrono::milliseconds kFarewell = 300ms;
constexpr std::chrono::milliseconds kIdleWait = 1h;
constexpr std::size_t kLongestBody = 1 << 20;

struct Exchange {
    HttpRequest request;
    HttpResponse response;
};

/// The library and the thirty that it needs are loaded with the first request, and not at all in a
/// game that sends none: loading them would hold up every start.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    /// Why the library cannot be used; empty when it can.
    std::string problem;
};

template <typename Function>
void find(void* library, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    // The first missing function is the one reported; later ones leave the message alone.
    if (!function && problem.empty()) problem = std::string("libcurl lacks ") + name;
}

Curl loadCurl() {
    Curl curl;
    // Never unloaded: its threads and handlers may outlive any one client.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        curl.problem = dlerror();
        return curl;
    }
    std::string& problem = curl.problem;
    find(library, "curl_global_init", curl.globalInit, problem);
    find(library, "curl_easy_init", curl.easyInit, problem);
    find(library, "curl_easy_setopt", curl.easySetopt, problem);
    find(library, "curl_easy_getinfo", curl.easyGetinfo, problem);
    find(library, "curl_easy_strerror", curl.easyStrerror, problem);
    find(library, "curl_easy_cleanup", curl.easyCleanup, problem);
    find(library, "curl_multi_init", curl.multiInit, problem);
    find(library, "curl_multi_add_handle", curl.multiAddHandle, problem);
    find(library, "curl_multi_remove_handle", curl.multiRemoveHandle, problem);
    find(library, "curl_multi_perform", curl.multiPerform, problem);
    find(library, "curl_multi_info_read", curl.multiInfoRead, problem);
    find(library, "curl_multi_poll", curl.multiPoll, problem);
    find(library, "curl_multi_wakeup", curl.multiWakeup, problem);
    find(library, "curl_multi_cleanup", curl.multiCleanup, problem);
    if (problem.empty()) curl.globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

// Loads at the first call and once only, even if threads race for it. A failed load is not tried
// again: its `problem` stays for the life of the process.
const Curl& curl() {
    static const Curl loaded = loadCurl();
    return loaded;
}

std::size_t appendToBody(char* data, std::size_t /*unit*/, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort the transfer with a write error. A body
    // of exactly 1,048,576 bytes still passes; one more byte fails the exchange.
    if (body.size() + size > kLongestBody) return 0;
    body.append(data, size);
    return size;
}

void configure(CURL* transfer, Exchange& exchange) {
    curl().easySetopt(transfer, CURLOPT_URL, exchange.request.url.c_str());
    curl().easySetopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl does not copy the body, so the exchange must stay in place until the transfer is
    // removed. Setting this option also makes the request a POST, even with an empty body.
    curl().easySetopt(transfer, CURLOPT_POSTFIELDS, exchange.request.body.data());
    curl().easySetopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(exchange.request.body.size()));
    curl().easySetopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl().easySetopt(transfer, CURLOPT_WRITEDATA, &exchange.response.body);
    curl().easySetopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(kTimeout.count()));
    curl().easySetopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name server that may never answer.
    curl().easySetopt(transfer, CURLOPT_QUICK_EXIT, 1L);
}

/// The exchanges under way, side by side. All but `wake` belongs on the network thread.
class Transfers {
public:
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        while (!running_.empty()) remove(running_.begin()->first);
        curl().multiCleanup(multi_);
    }

    void start(Exchange exchange) {
        CURL* transfer = curl().easyInit();
        // Configured inside the map, because libcurl keeps pointers to the exchange's bodies, and
        // a map does not move its entries when others come and go.
        configure(transfer, running_[transfer] = std::move(exchange));
        curl().multiAddHandle(multi_, transfer);
    }

    /// Does what can be done without waiting, and returns the exchanges that ended.
    std::vector<Exchange> advance() {
        std::vector<Exchange> ended;
        int count = 0;
        curl().multiPerform(multi_, &count);
        while (const CURLMsg* message = curl().multiInfoRead(multi_, &count)) {
            ended.push_back(finish(message->easy_handle, message->data.result));
        }
        return ended;
    }

    // Also sleeps when no transfer is running. A wakeup sent before the poll begins makes it
    // return at once, so a request posted just before the wait is not left lying.
    void wait() { curl().multiPoll(multi_, nullptr, 0, kIdleWait.count(), nullptr); }
    void wake() { curl().multiWakeup(multi_); }

private:
    Exchange finish(CURL* transfer, CURLcode result) {
        long status = 0;
        curl().easyGetinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        // The status is read before this, since removal frees the handle.
        Exchange exchange = remove(transfer);
        exchange.response.tag = exchange.request.tag;
        exchange.response.status = static_cast<int>(status);
        // Success means that the transfer completed, whatever the server said: a 404 gives true, a
        // status of 404 and no error text.
        exchange.response.succeeded = result == CURLE_OK;
        if (result != CURLE_OK) exchange.response.error = curl().easyStrerror(result);
        return exchange;
    }

    Exchange remove(CURL* transfer) {
        auto entry = running_.extract(transfer);
        curl().multiRemoveHandle(multi_, transfer);
        curl().easyCleanup(transfer);
        return std::move(entry.mapped());
    }

    CURLM* multi_ = curl().multiInit();
    std::map<CURL*, Exchange> running_;
};

}  // namespace

struct HttpClient::State {
    std::mutex mutex;
    std::condition_variable progress;
    std::vector<Exchange> posted;
    std::vector<Exchange> ended;
    // Requests posted and not yet in `ended`; the destructor waits for it to reach 0.
    int unfinished = 0;
    bool stopping = false;
    Transfers transfers;
    // Declared last, so that `serve` starts when the members it uses exist.
    std::thread thread{[this] { serve(); }};

    void serve();
};

void HttpClient::State::serve() {
    for (;; transfers.wait()) {
        std::unique_lock lock(mutex);
        if (stopping) return;
        std::vector<Exchange> fresh = std::exchange(posted, {});
        // Network work runs without the lock, so `post` and `deliverResponses` do not wait for it.
        lock.unlock();

        for (Exchange& exchange : fresh) transfers.start(std::move(exchange));
        for (Exchange& exchange : transfers.advance()) {
            const std::scoped_lock handOver(mutex);
            ended.push_back(std::move(exchange));
            --unfinished;
            progress.notify_one();
        }
    }
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    if (!state_) return;
    {
        std::unique_lock lock(state_->mutex);
        // Gives pending requests a last chance. Those still unfinished after kFarewell are
        // dropped, and responses not yet delivered never reach their callbacks.
        state_->progress.wait_for(lock, kFarewell, [this] { return state_->unfinished == 0; });
        state_->stopping = true;
    }
    // Wakes the thread from its long poll to see `stopping`. The join must come before State is
    // destroyed, as the thread uses its members.
    state_->transfers.wake();
    state_->thread.join();
}

void HttpClient::post(HttpRequest request) {
    if (!curl().problem.empty()) {
        // Kept for `deliverResponses`, so that a failure also arrives there and not from within
        // `post`.
        unsent_.push_back(std::move(request));
        return;
    }
    if (!state_) state_ = std::make_unique<State>();
    const std::scoped_lock lock(state_->mutex);
    state_->posted.push_back({std::move(request), {}});
    ++state_->unfinished;
    state_->transfers.wake();
}

void HttpClient::deliverResponses() {
    for (const HttpRequest& request : std::exchange(unsent_, {})) {
        HttpResponse failure;
        failure.tag = request.tag;
        failure.error = curl().problem;
        if (request.onResponse) request.onResponse(failure);
    }
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    const std::vector<Exchange> ended = std::exchange(state_->ended, {});
    // Callbacks run unlocked, because one that calls `post` would otherwise wait for a mutex its
    // own thread holds.
    lock.unlock();
    for (const auto& [request, response] : ended) {
        if (request.onResponse) request.onResponse(response);
    }
}

}  // namespace engine
