#pragma once
// The game's side of its online service: JSON calls to the service's address through
// the active HttpClient, with the bearer token once signed in. Answers come on the
// main thread; an owner that goes away takes its calls with it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/HttpClient.h"

namespace hh {

class ServicesLink {
public:
    struct Answer {
        long status = 0;  // 0: no answer (offline, or the service did not reply in time)
        nlohmann::json body;
        bool ok() const { return status >= 200 && status <= 299; }
    };
    using Done = std::function<void(const Answer&)>;

    explicit ServicesLink(std::string baseUrl);
    ~ServicesLink();
    ServicesLink(const ServicesLink&) = delete;
    ServicesLink& operator=(const ServicesLink&) = delete;

    void setToken(std::string token) { token_ = std::move(token); }
    const std::string& token() const { return token_; }
    /// `body` null: none is sent. `headers` go with the token's.
    void Call(const std::string& method, const std::string& path, const nlohmann::json& body,
              Done done, std::vector<std::string> headers = {});
    std::size_t pending() const { return pending_.size(); }

private:
    std::string baseUrl_, token_;
    std::vector<HttpClient::RequestId> pending_;
};

}  // namespace hh
