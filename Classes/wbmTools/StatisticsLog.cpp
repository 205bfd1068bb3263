/*
 * Sends game events to a statistics server as signed HTTP posts and logs how they ended. After
 * init has stored the address, the extra parameters and the key, sendLogData stamps an event with
 * the current time, signs that time through getVerifyKey and hands the request to the HTTP client.
 * The reply arrives later in a static callback, which touches no state of the StatisticsLog
 * object.
 */
#include "wbmTools/StatisticsLog.h"

#include <openssl/evp.h>

#include <span>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"

using namespace engine;

namespace {

constexpr int kHttpOk = 200;
/// A reply starts with the server's result, a 32-bit number; this is 0.
constexpr std::string_view kAccepted{"\0\0\0\0", 4};

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr)) {
        logError("MD5 is not available");
        return {};
    }
    std::string hex;
    // Two digits per byte, with a leading zero where needed: 0x0a becomes "0a", so 16 bytes give
    // 32 digits.
    for (const unsigned char byte : std::span(digest, length)) hex += format("%02x", byte);
    return hex;
}

}  // namespace

std::unique_ptr<StatisticsLog> StatisticsLog::m_inst;

StatisticsLog* StatisticsLog::getInstance() {
    if (!m_inst) m_inst = std::make_unique<StatisticsLog>();
    return m_inst.get();
}

void StatisticsLog::init(const std::string& url, const std::string& extraParams,
                         const std::string& verifyKey) {
    m_url = url;
    m_extraParams = extraParams;
    m_verifyKey = verifyKey;
    m_isInit = true;
}

void StatisticsLog::sendLogData(const std::string& event, const std::string& first,
                                const std::string& second) {
    if (!m_isInit) return;
    // Read once, because the action text and the signature have to carry the same second.
    const std::time_t now = wallClockSeconds();
    // Event "win" with "3" and "7" at second 1000 gives "1000,win,3,7;".
    const std::string action = std::to_string(now) + ',' + event + ',' + first + ',' + second + ';';
    // Builds the body for both the log and the request, so the two differ in the signature alone.
    const auto bodySignedWith = [&](const std::string& signature) {
        return "verifyKey=" + signature + "&action=" + action + "&cached=false" + m_extraParams;
    };
    // The signature authorises requests, so it stays out of the log.
    logInfo("log post: %s", bodySignedWith("***").c_str());
    http().post({
        .url = m_url,
        .body = bodySignedWith(getVerifyKey(now)),
        .tag = "POST",
        .onResponse = StatisticsLogHttpRequestCallback::onHttpRequestCompleted,
    });
}

std::string StatisticsLog::getVerifyKey(std::time_t time) const {
    // The key comes first, then the time in decimal without a separator; another order would give
    // another digest.
    return md5Hex(m_verifyKey + std::to_string(time));
}

void StatisticsLogHttpRequestCallback::onHttpRequestCompleted(const HttpResponse& response) {
    logInfo("Http status code:%d ,tag = %s", response.status, response.tag.c_str());
    // Both are needed: a request can complete and still carry an error status.
    if (!response.succeeded || response.status != kHttpOk) {
        logError("response failed");
        logError("error buffer:%s", response.error.c_str());
        return;
    }
    // A body shorter than four bytes fails this check too.
    softAssert(response.body.starts_with(kAccepted), "error rtn value");
}
