/*
 * Carries each routed request through Handle, which gets a Reply from Dispatch and then writes,
 * measures and logs it, so successes and failures take the same way out. Dispatch runs the checks
 * and the handler and turns what they throw into replies, which lets handlers simply throw. Routes
 * are registered first, then Bind must succeed, then Serve blocks its thread until Stop is called
 * from another one or listening ends.
 */
#include "src/HttpApi.h"

#include <chrono>

#include "src/ApiError.h"
#include "src/Log.h"
#include "src/Secrets.h"

namespace hhs {

using nlohmann::json;

nlohmann::json Call::Json() const {
    // With exceptions off, bad JSON comes back as a discarded value. Arrays and bare values are
    // refused as well, so handlers can look up keys at once.
    json body = json::parse(http.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw ApiError(400, "the body is not a JSON object");
    return body;
}

HttpApi::HttpApi(Service& service) : service_(service), cors_(service.settings.allowedOrigins) {
    int threads = service.settings.threads;
    // The server takes ownership of the pool and deletes it when it stops listening.
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
    // This cap holds for the whole server, so a route's own maxBody, checked in Dispatch, can only
    // narrow it.
    server_.set_payload_max_length(service.settings.maxEventsBody);
    server_.set_keep_alive_max_count(100000);
    // An answer goes out at once: Nagle's wait on top of a delayed ACK costs 40 ms a call.
    server_.set_tcp_nodelay(true);
    server_.set_read_timeout(5, 0);
    server_.set_write_timeout(5, 0);
    // Preflights bypass Handle: browsers send them without the token, so they must be answered
    // before any sign-in check.
    server_.Options(R"(/v1/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        cors_.AnswerPreflight(req, res);
    });
}

void HttpApi::Route(const std::string& method, const std::string& pattern, const std::string& name,
                    Access access, Handler handler, std::size_t maxBody) {
    if (maxBody == 0) maxBody = service_.settings.maxBody;
    // The lambda copies name, handler and limit because requests arrive long after Route has
    // returned.
    auto serve = [this, name, access, handler, maxBody](const httplib::Request& req,
                                                        httplib::Response& res) {
        Handle(req, res, name, access, handler, maxBody);
    };
    if (method == "GET") server_.Get(pattern, serve);
    else if (method == "POST") server_.Post(pattern, serve);
    else if (method == "PUT") server_.Put(pattern, serve);
    else throw std::logic_error("no route method " + method);
}

void HttpApi::Authenticate(Call& call) {
    const std::string auth = call.http.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // A header shorter than the prefix compares as different, and the || then skips substr, which
    // would throw when started past the end.
    if (auth.compare(0, prefix.size(), prefix) != 0 ||
        !Secrets::LooksLikeToken(auth.substr(prefix.size())))
        throw ApiError(401, "sign in first: Authorization: Bearer TOKEN");
    std::string hash = Secrets::Hash(auth.substr(prefix.size()));
    bool found = false;
    service_.postgres.Read([&](pqxx::nontransaction& tx) {
        pqxx::result r = tx.exec_prepared("device_by_token", hash);
        // An unknown hash and a mismatch both leave found false and so share the 401 below.
        if (r.empty() || !Secrets::ConstantTimeEqual(r[0][2].as<std::string>(), hash)) return;
        call.device = r[0][0].as<long long>();
        call.account = r[0][1].as<long long>();
        found = true;
    });
    if (!found) throw ApiError(401, "this token is not known (or was replaced)");
}

Reply HttpApi::Dispatch(Call& call, const std::string& name, Access access, const Handler& handler,
                        std::size_t maxBody) {
    try {
        // The size is tested before the token, so an oversized body costs no database read.
        if (call.http.body.size() > maxBody)
            throw ApiError(413, "the body is longer than " + std::to_string(maxBody) + " bytes");
        // This must precede the rate limit, whose key depends on the account: account 42 draws on
        // "a42" from whatever address it calls, while an open route leaves account at 0 and draws
        // on the caller's address.
        if (access == Access::Account) Authenticate(call);
        bool limited = name != "healthz" && name != "metrics";
        std::string caller =
            call.account ? "a" + std::to_string(call.account) : "ip" + call.http.remote_addr;
        if (limited && !service_.limiter.Allow(caller)) {
            Reply r{429};
            r.body = {{"error", "too many requests"}};
            r.headers["Retry-After"] = "1";
            return r;
        }
        return handler(call);
    } catch (const ApiError& e) {
        // Extra fields of the error stay in the body beside "error", as with the stored save of a
        // 412.
        Reply r{e.status, e.body};
        r.body["error"] = e.what();
        if (e.status == 401) r.headers["WWW-Authenticate"] = "Bearer";
        return r;
    } catch (const Unavailable& e) {
        Log::Warn(name + ": " + e.what());
        Reply r{503};
        r.body = {{"error", "the service is not available; try again"}};
        r.headers["Retry-After"] = "5";
        return r;
    } catch (const RedisDown& e) {
        Log::Warn(name + ": " + e.what());
        Reply r{503};
        r.body = {{"error", "the leaderboards are not available; try again"}};
        r.headers["Retry-After"] = "5";
        return r;
    } catch (const json::exception& e) {
        // A handler that reads a field as the wrong type ends here, so the client's mistake is not
        // reported as a 500. This catch must stand before the one for std::exception, the base
        // class of json::exception.
        Reply r{422};
        r.body = {{"error", std::string("a field has the wrong type: ") + e.what()}};
        return r;
    } catch (const std::exception& e) {
        // The details go to the log only; the client reads a fixed sentence.
        Log::Error(name + ": " + e.what());
        Reply r{500};
        r.body = {{"error", "the server failed"}};
        return r;
    }
}

void HttpApi::Handle(const httplib::Request& req, httplib::Response& res, const std::string& name,
                     Access access, const Handler& handler, std::size_t maxBody) {
    auto start = std::chrono::steady_clock::now();
    Call call{req};
    Reply reply = Dispatch(call, name, access, handler, maxBody);
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    cors_.AddTo(req, res);
    // A content type marks a reply that is not JSON. In the JSON case invalid UTF-8 is replaced
    // instead of making dump throw, since an exception here would be outside Dispatch's catches.
    if (!reply.contentType.empty()) res.set_content(reply.text, reply.contentType.c_str());
    else
        res.set_content(reply.body.dump(-1, ' ', false, json::error_handler_t::replace),
                        "application/json");
    // The time covers the checks, the handler and building the answer, but not sending it, which
    // the library does after Handle returns.
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    service_.metrics.Record(name, reply.status, seconds);
    // Successes and 412 are not logged. A reply without an "error" field logs an empty reason.
    if (reply.status >= 400 && reply.status != 412)
        Log::Info(req.method + " " + name + " " + std::to_string(reply.status) +
                  (call.account ? " account " + std::to_string(call.account) : "") + " " +
                  reply.body.value("error", std::string()));
}

bool HttpApi::Bind() {
    const std::string& host = service_.settings.host;
    if (service_.settings.port == 0) {
        // The library returns the port it was given, or a negative number on failure; port() then
        // reports the real one.
        port_ = server_.bind_to_any_port(host);
        return port_ > 0;
    }
    port_ = service_.settings.port;
    return server_.bind_to_port(host, port_);
}

void HttpApi::Serve() { server_.listen_after_bind(); }

}  // namespace hhs
