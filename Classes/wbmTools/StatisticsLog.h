#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace engine {
struct HttpResponse;
}

/// The analytics client: one HTTP POST for each event, never stored or tried again. Events are dropped
/// until the host has said where they go.
class StatisticsLog {
public:
    /// It lives as long as the process, whatever the game does meanwhile.
    static StatisticsLog* getInstance();
    /// Only for what stands for a new process, such as a test.
    static void destroyInstance() { m_inst.reset(); }

    /// `extraParams` is appended to every request as it is. `verifyKey` signs them and is never sent.
    void init(const std::string& url, const std::string& extraParams, const std::string& verifyKey);
    /// The server takes the fields as they are, without URL encoding.
    void sendLogData(const std::string& event, const std::string& first, const std::string& second);
    /// The signature of a request made at `time`, in 32 hexadecimal digits.
    std::string getVerifyKey(std::time_t time) const;

private:
    static std::unique_ptr<StatisticsLog> m_inst;
    bool m_isInit = false;
    std::string m_url;
    std::string m_extraParams;
    std::string m_verifyKey;
};

/// Logs how a request ended. The outcome never affects the game.
struct StatisticsLogHttpRequestCallback {
    static void onHttpRequestCompleted(const engine::HttpResponse& response);
};
