#pragma once
// Which web pages may call the service from a browser: the origins the settings name
// ("allowed_origins", e.g. the page of the browser build). A call from one of them is
// answered with the headers that let the page read the answer; its preflight (OPTIONS)
// is answered with the methods and headers the service takes. Any other origin gets no
// such header, so the browser keeps the answer from that page. No wildcard: an origin is
// named whole (scheme, host and port), as the page sends it.
#include <string>
#include <vector>

#include <httplib.h>

namespace hhs {

class CorsPolicy {
public:
    explicit CorsPolicy(std::vector<std::string> allowedOrigins);

    /// "scheme://host[:port]" with scheme http or https, no path, no wildcard.
    static bool IsOrigin(const std::string& origin);
    bool Allows(const std::string& origin) const;
    /// Adds the headers an answer to an allowed origin carries (none for another).
    void AddTo(const httplib::Request& req, httplib::Response& res) const;
    /// Answers a preflight: 204 with what the service takes for an allowed origin, 403
    /// for another.
    void AnswerPreflight(const httplib::Request& req, httplib::Response& res) const;

private:
    std::vector<std::string> allowed_;
};

}  // namespace hhs
