#include "engine/io/Http.h"

#include <curl/curl.h>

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

std::size_t appendToBody(char* data, std::size_t /*unit*/, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > kLongestBody) return 0;
    body.append(data, size);
    return size;
}

void configure(CURL* transfer, Exchange& exchange) {
    curl_easy_setopt(transfer, CURLOPT_URL, exchange.request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, exchange.request.body.data());
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(exchange.request.body.size()));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &exchange.response.body);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(kTimeout.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name server that may never answer.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
}

/// The exchanges under way, side by side. All but `wake` belongs on the network thread.
class Transfers {
public:
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        while (!running_.empty()) remove(running_.begin()->first);
        curl_multi_cleanup(multi_);
    }

    void start(Exchange exchange) {
        CURL* transfer = curl_easy_init();
        configure(transfer, running_[transfer] = std::move(exchange));
        curl_multi_add_handle(multi_, transfer);
    }

    /// Does what can be done without waiting, and returns the exchanges that ended.
    std::vector<Exchange> advance() {
        std::vector<Exchange> ended;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            ended.push_back(finish(message->easy_handle, message->data.result));
        }
        return ended;
    }

    void wait() { curl_multi_poll(multi_, nullptr, 0, kIdleWait.count(), nullptr); }
    void wake() { curl_multi_wakeup(multi_); }

private:
    Exchange finish(CURL* transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        Exchange exchange = remove(transfer);
        exchange.response.tag = exchange.request.tag;
        exchange.response.status = static_cast<int>(status);
        exchange.response.succeeded = result == CURLE_OK;
        if (result != CURLE_OK) exchange.response.error = curl_easy_strerror(result);
        return exchange;
    }

    Exchange remove(CURL* transfer) {
        auto entry = running_.extract(transfer);
        curl_multi_remove_handle(multi_, transfer);
        curl_easy_cleanup(transfer);
        return std::move(entry.mapped());
    }

    CURLM* multi_ = curl_multi_init();
    std::map<CURL*, Exchange> running_;
};

}  // namespace

struct HttpClient::State {
    std::mutex mutex;
    std::condition_variable progress;
    std::vector<Exchange> posted;
    std::vector<Exchange> ended;
    int unfinished = 0;
    bool stopping = false;
    Transfers transfers;
    std::thread thread{[this] { serve(); }};

    void serve();
};

void HttpClient::State::serve() {
    for (;; transfers.wait()) {
        std::unique_lock lock(mutex);
        if (stopping) return;
        std::vector<Exchange> fresh = std::exchange(posted, {});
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
        state_->progress.wait_for(lock, kFarewell, [this] { return state_->unfinished == 0; });
        state_->stopping = true;
    }
    state_->transfers.wake();
    state_->thread.join();
}

void HttpClient::post(HttpRequest request) {
    if (!state_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state_ = std::make_unique<State>();
    }
    const std::scoped_lock lock(state_->mutex);
    state_->posted.push_back({std::move(request), {}});
    ++state_->unfinished;
    state_->transfers.wake();
}

void HttpClient::deliverResponses() {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    const std::vector<Exchange> ended = std::exchange(state_->ended, {});
    lock.unlock();
    for (const auto& [request, response] : ended) {
        if (request.onResponse) request.onResponse(response);
    }
}

}  // namespace engine
