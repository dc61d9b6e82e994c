#include "game/online/ServicesLink.h"

#include <algorithm>

namespace hh {

ServicesLink::ServicesLink(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

ServicesLink::~ServicesLink() {
    if (HttpClient* http = HttpClient::Active())
        for (HttpClient::RequestId id : pending_) http->Cancel(id);
}

void ServicesLink::Call(const std::string& method, const std::string& path,
                        const nlohmann::json& body, Done done, std::vector<std::string> headers) {
    HttpClient* http = HttpClient::Active();
    if (!http) {
        // No network backend: the same as no answer, told on the next poll by the caller's retry.
        if (done) done(Answer{});
        return;
    }
    HttpRequest request;
    request.url = baseUrl_ + path;
    request.method = method;
    request.connectTimeoutSeconds = 3;
    request.totalTimeoutSeconds = 8;
    request.maxRedirects = 0;
    request.headers = std::move(headers);
    if (!body.is_null()) {
        request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        request.headers.push_back("Content-Type: application/json");
    }
    if (!token_.empty()) request.headers.push_back("Authorization: Bearer " + token_);
    auto id = std::make_shared<HttpClient::RequestId>(0);
    *id = http->Send(std::move(request), [this, id, done](const HttpResponse& r) {
        std::erase(pending_, *id);
        Answer a;
        a.status = r.status;
        a.body = nlohmann::json::parse(r.ok ? r.body : r.errorBody, nullptr, false);
        if (a.body.is_discarded()) a.body = nlohmann::json::object();
        if (done) done(a);
    });
    pending_.push_back(*id);
}

}  // namespace hh
