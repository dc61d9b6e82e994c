/*
 * Forwards HTTP requests to a client that is created from a shared module on the first request.
 * Start calls Load, then either hands the request to that client or parks its callback in
 * refused_; Poll delivers both kinds of answer. Loading is tried once and its outcome stands, so
 * ids from the module's client and ids from nextRefused_ do not mix in one object.
 */
#include "platform/net/LazyHttpClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/device/SharedModule.h"

namespace hh {

LazyHttpClient::~LazyHttpClient() = default;

bool LazyHttpClient::Load() {
    if (tried_) return client_ != nullptr;
    tried_ = true;
    void* entry = SharedModule::Entry(moduleFile_, moduleEntry, loadError_);
    // Both entries must be found before a client is made, so WaitForAnswer can call wait_ whenever
    // client_ is set.
    void* wait = entry ? SharedModule::Entry(moduleFile_, waitEntry, loadError_) : nullptr;
    if (wait) {
        wait_ = reinterpret_cast<bool (*)(HttpClient*, double)>(wait);
        client_.reset(reinterpret_cast<HttpClient* (*)()>(entry)());
    }
    if (!client_) Log::Error("LazyHttpClient", "HTTP is not available: " + loadError_);
    return client_ != nullptr;
}

HttpClient::RequestId LazyHttpClient::Start(HttpRequest request, Done done, bool send) {
    if (!Load()) {
        RequestId id = nextRefused_++;
        refused_.emplace_back(id, std::move(done));
        return id;
    }
    // The id is known when Send or Get returns, after the callback has been handed over, so both
    // share it through this pointer. An answer must not arrive before then, or the callback would
    // erase 0.
    auto id = std::make_shared<RequestId>(0);
    Done counted = [this, id, done = std::move(done)](const HttpResponse& response) {
        outstanding_.erase(*id);
        done(response);
    };
    *id = send ? client_->Send(std::move(request), std::move(counted))
               : client_->Get(std::move(request), std::move(counted));
    outstanding_.insert(*id);
    return *id;
}

void LazyHttpClient::Cancel(RequestId id) {
    if (client_) {
        client_->Cancel(id);
        outstanding_.erase(id);
        return;
    }
    refused_.erase(std::remove_if(refused_.begin(), refused_.end(),
                                  [id](const auto& r) { return r.first == id; }),
                   refused_.end());
}

bool LazyHttpClient::WaitForAnswer(double seconds) {
    if (!refused_.empty()) return true;
    return client_ && wait_(client_.get(), seconds);
}

void LazyHttpClient::Poll() {
    if (client_) client_->Poll();
    if (refused_.empty()) return;
    std::vector<std::pair<RequestId, Done>> answering;
    answering.swap(refused_);  // a request made from an answer waits for the next Poll
    HttpResponse failed;
    failed.error = "HTTP is not available: " + loadError_;
    for (auto& [id, done] : answering) done(failed);
}

}  // namespace hh
