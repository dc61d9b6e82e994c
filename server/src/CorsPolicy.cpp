/*
 * Compares a request's Origin with the configured list and sets the CORS headers to match. HttpApi
 * calls AddTo for routed answers and AnswerPreflight for OPTIONS, which itself starts with AddTo.
 */
#include "src/CorsPolicy.h"

#include <algorithm>
#include <regex>

namespace hhs {

CorsPolicy::CorsPolicy(std::vector<std::string> allowedOrigins)
    : allowed_(std::move(allowedOrigins)) {}

bool CorsPolicy::IsOrigin(const std::string& origin) {
    // regex_match must cover the whole text, so a trailing slash or a path is refused.
    static const std::regex shape(R"(https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?)");
    return std::regex_match(origin, shape);
}

bool CorsPolicy::Allows(const std::string& origin) const {
    // The comparison is exact, so case and port count; a request without an Origin header gives ""
    // and is not allowed.
    return !origin.empty() && std::find(allowed_.begin(), allowed_.end(), origin) != allowed_.end();
}

void CorsPolicy::AddTo(const httplib::Request& req, httplib::Response& res) const {
    // Caches must keep answers to different pages apart.
    if (!allowed_.empty()) res.set_header("Vary", "Origin");
    const std::string origin = req.get_header_value("Origin");
    if (!Allows(origin)) return;
    res.set_header("Access-Control-Allow-Origin", origin);
    // Scripts can read only a few response headers by default; these two come with the 401, 429
    // and 503 answers of HttpApi::Dispatch.
    res.set_header("Access-Control-Expose-Headers", "Retry-After, WWW-Authenticate");
}

void CorsPolicy::AnswerPreflight(const httplib::Request& req, httplib::Response& res) const {
    AddTo(req, res);
    if (!Allows(req.get_header_value("Origin"))) {
        res.status = 403;
        res.set_content(R"({"error":"this origin may not call the service"})", "application/json");
        return;
    }
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
    res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, If-Match");
    // A browser may reuse this answer for 600 seconds before it asks again.
    res.set_header("Access-Control-Max-Age", "600");
}

}  // namespace hhs
