#pragma once
// The HTTP side: cpp-httplib's server with a fixed pool of worker threads, every
// route passing through one wrapper that caps the body (413), checks the bearer
// token (401), draws on the caller's rate limit (429), turns a store that does not
// answer into 503 with Retry-After, times the call for the metrics and logs one
// line of what happened (never what was carried).
#include <functional>
#include <map>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "src/CorsPolicy.h"
#include "src/Service.h"

namespace hhs {

struct Call {
    const httplib::Request& http;
    long long account = 0;  // with Access::Account
    long long device = 0;
    /// The body as a JSON object; throws ApiError 400 when it is not one.
    nlohmann::json Json() const;
};

struct Reply {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    std::string text, contentType;  // a body that is not JSON
    std::map<std::string, std::string> headers;
};

class HttpApi {
public:
    enum class Access { Open, Account };
    using Handler = std::function<Reply(Call&)>;

    explicit HttpApi(Service& service);
    void Route(const std::string& method, const std::string& pattern, const std::string& name,
               Access access, Handler handler, std::size_t maxBody = 0);
    /// Binds (port 0: any free one) and serves until Stop; returns false when it cannot bind.
    bool Bind();
    void Serve();
    void Stop() { server_.stop(); }
    int port() const { return port_; }

private:
    void Handle(const httplib::Request& req, httplib::Response& res, const std::string& name,
                Access access, const Handler& handler, std::size_t maxBody);
    Reply Dispatch(Call& call, const std::string& name, Access access, const Handler& handler,
                   std::size_t maxBody);
    void Authenticate(Call& call);

    Service& service_;
    CorsPolicy cors_;
    httplib::Server server_;
    int port_ = 0;
};

}  // namespace hhs
