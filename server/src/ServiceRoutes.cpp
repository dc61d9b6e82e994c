/*
 * Serves the remote settings, the metrics and the health check, and stores batches of analytics
 * lines. The handlers work on the shared Service, which Register captures by reference, so it must
 * outlive the api.
 */
#include "src/ServiceRoutes.h"

#include <sstream>

#include "src/ApiError.h"

namespace hhs {

using nlohmann::json;

void ServiceRoutes::Register(HttpApi& api, Service& s) {
    using A = HttpApi::Access;
    api.Route("GET", "/v1/config", "config", A::Account, [&s](Call&) {
        Reply r;
        // This text was read when the Service was made, so a changed file shows after a restart.
        r.text = s.remoteConfig;
        r.contentType = "application/json";
        return r;
    });
    api.Route(
        "POST", "/v1/events", "events", A::Account, [&s](Call& c) { return Events(s, c); },
        s.settings.maxEventsBody);
    api.Route("GET", "/healthz", "healthz", A::Open, [&s](Call&) { return Health(s); });
    api.Route("GET", "/metrics", "metrics", A::Open, [&s](Call&) {
        Reply r;
        r.text = s.metrics.Text();
        r.contentType = "text/plain; version=0.0.4";
        return r;
    });
}

Reply ServiceRoutes::Events(Service& s, Call& call) {
    json lines = json::array();
    std::istringstream in(call.http.body);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty()) continue;
        json event = json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object())
            throw ApiError(422, "line " + std::to_string(number) + " is not a JSON object");
        // Added as a string, not an object, because events_insert unpacks the array into one text
        // per row.
        lines.push_back(event.dump());
    }
    std::string day = Clock::Day(s.clock.Now());
    s.postgres.Transact([&](pqxx::work& tx) {
        tx.exec_prepared("events_insert", day, call.account, lines.dump());
    });
    Reply r;
    r.body = {{"stored", lines.size()}};
    return r;
}

// Each store is tried in its own block, so a failure of one does not hide the state of the other.
Reply ServiceRoutes::Health(Service& s) {
    bool postgres = true, redis = true;
    try {
        s.postgres.Read([](pqxx::nontransaction& tx) { tx.exec_prepared("ping"); });
    } catch (const std::exception&) {
        postgres = false;
    }
    try {
        redis = s.redis.Command({"PING"}).text == "PONG";
    } catch (const std::exception&) {
        redis = false;
    }
    Reply r{postgres && redis ? 200 : 503};
    r.body = {{"postgres", postgres}, {"redis", redis}};
    if (r.status == 503) r.headers["Retry-After"] = "5";
    return r;
}

}  // namespace hhs
