#pragma once
// HTTP GET over libcurl. One worker thread runs every transfer (a curl multi handle),
// so the main loop never waits on the network; finished transfers queue their answers,
// which Poll hands out on the main thread. TLS peers and host names are always
// verified, only https is spoken, or plain http to this machine (127.0.0.1, localhost,
// [::1]), and every request carries its own connect and total timeouts, size cap and
// redirect limit. Redirects are followed one hop at a time, each held to the first URL's
// rule: from https only to https, from plain http to https or to the same local host.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/HttpClient.h"

namespace hh {

class HttpFetcher : public HttpClient {
public:
    HttpFetcher();
    /// Abandons what is still running (no answers are delivered) and stops the worker.
    ~HttpFetcher() override;
    HttpFetcher(const HttpFetcher&) = delete;
    HttpFetcher& operator=(const HttpFetcher&) = delete;

    RequestId Get(HttpRequest request, Done done) override;
    RequestId Send(HttpRequest request, Done done) override;
    void Cancel(RequestId id) override;
    void Poll() override;

    /// Blocks until an answer waits for Poll or `seconds` pass; false on the time limit.
    bool WaitForAnswer(double seconds);
    /// Transfers started and not yet delivered or cancelled.
    std::size_t pending() const { return waiting_.size(); }

    struct Transfer;

    /// Whether a first URL may be fetched: https, or http to this machine.
    static bool MayFetch(const std::string& url);
    /// Whether a redirect from a request for `first` may go on to `next`.
    static bool MayFollow(const std::string& first, const std::string& next);

private:
    void Work();
    void TakeRequests(std::vector<std::unique_ptr<Transfer>>& running);
    void FinishDone(std::vector<std::unique_ptr<Transfer>>& running);
    void Answer(RequestId id, HttpResponse response);

    void* multi_ = nullptr;  // CURLM, touched by the worker only (and curl_multi_wakeup)
    RequestId nextId_ = 1;
    std::unordered_map<RequestId, Done> waiting_;  // main thread only

    std::mutex mutex_;  // guards everything below
    std::condition_variable answered_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<RequestId> cancelled_;
    std::deque<std::pair<RequestId, HttpResponse>> answers_;
    bool stop_ = false;

    std::thread worker_;  // last: it starts when everything above exists
};

}  // namespace hh
