// The load of the services benchmark: N clients, each a device of its own signed in
// to hexhunt-server on 127.0.0.1, send one kind of call back to back for a fixed time
// (bounded: at most 60 s). Prints one JSON line: calls a second, p50 and p99 in ms,
// and the calls that failed.
//   services_load --port P --clients N --seconds S --kind scores|saves|ranks
//   services_load --free-port            a free port of 127.0.0.1
//   services_load --port P --wait-healthy   waits (at most 10 s) until /healthz answers 200
#include <httplib.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Each client is used by one thread at a time, first main and then its own worker, so round and
// version need no lock.
struct Client {
    httplib::Client http;
    std::string token;
    long long round = 0, version = 0;
    explicit Client(int port) : http("127.0.0.1", port) {
        // The connection is kept between calls, so the latencies measure calls and not a new
        // connection each time.
        http.set_keep_alive(true);
        // Small requests go out at once instead of waiting to be merged with later ones.
        http.set_tcp_nodelay(true);
        http.set_read_timeout(10, 0);
    }
    httplib::Headers Auth() const { return {{"Authorization", "Bearer " + token}}; }

    // Must succeed before Once, as Auth sends the token kept here. No answer at all and a status
    // other than 201 both count as failure.
    bool SignIn(const std::string& device) {
        auto r = http.Post("/v1/accounts/device", json({{"device_id", device}}).dump(),
                           "application/json");
        if (!r || r->status != 201) return false;
        token = json::parse(r->body)["token"];
        return true;
    }

    /// One call of the kind; false when it failed.
    bool Once(const std::string& kind) {
        // Counted before the call, so a failed call uses up its number too: the scores sent are 1,
        // 2, 3 and the ledger ids b1, b2, b3, with no repeats within a client.
        ++round;
        if (kind == "scores") {
            auto r =
                http.Post("/v1/scores", Auth(),
                          json({{"board", "career"}, {"score", round}}).dump(), "application/json");
            return r && r->status == 200;
        }
        if (kind == "ranks") {
            auto r = http.Get("/v1/leaderboards/career?around=me&limit=10", Auth());
            return r && r->status == 200;
        }
        // Only "saves" gets here, since main admits just the three kinds.
        json body = {{"save", {{"counters", {{"career_en", round}}}}},
                     {"ledger",
                      {{{"id", "b" + std::to_string(round)}, {"item", "diamonds"}, {"delta", 1}}}}};
        httplib::Headers headers = Auth();
        // Sends the version that the last successful save returned, 0 for the first one. A failed
        // save leaves it unchanged for the next try.
        headers.emplace("If-Match", std::to_string(version));
        auto r = http.Put("/v1/save", headers, body.dump(), "application/json");
        if (!r || r->status != 200) return false;
        version = json::parse(r->body)["version"];
        return true;
    }
};

// Needs ascending input. The index is p times the count, cut to a whole number and held to the
// last element: of 10 values, 0.5 takes index 5 and 0.99 takes index 9.
double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size())))];
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"services_load: a load of hexhunt-server calls"};
    int port = 8085, clients = 1;
    double seconds = 3;
    std::string kind = "scores", devicePrefix = "bench";
    app.add_option("--port", port);
    app.add_option("--clients", clients)->check(CLI::Range(1, 256));
    app.add_option("--seconds", seconds)->check(CLI::Range(0.1, 60.0));
    app.add_option("--kind", kind)->check(CLI::IsMember({"scores", "saves", "ranks"}));
    app.add_option("--devices", devicePrefix, "the devices' id prefix");
    bool freePort = false, waitHealthy = false;
    app.add_flag("--free-port", freePort);
    app.add_flag("--wait-healthy", waitHealthy);
    // On a parse error, a value out of range or a help request this macro returns from main
    // itself.
    CLI11_PARSE(app, argc, argv);
    if (freePort) {
        httplib::Server probe;
        // The system picks the port; a result that is not positive means the bind failed and gives
        // exit status 1.
        int p = probe.bind_to_any_port("127.0.0.1");
        std::printf("%d\n", p);
        return p > 0 ? 0 : 1;
    }
    if (waitHealthy) {
        httplib::Client http("127.0.0.1", port);
        // 200 tries with a sleep of 50 ms after each add up to 10 s of waiting, the requests' own
        // time aside.
        for (int i = 0; i < 200; ++i) {
            if (auto r = http.Get("/healthz"); r && r->status == 200) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::fprintf(stderr, "services_load: the server did not become healthy\n");
        return 1;
    }

    // Held by pointer, so a client stays at its address while the vector grows. All sign in before
    // the clock starts, which keeps that cost out of the figures.
    std::vector<std::unique_ptr<Client>> all;
    for (int i = 0; i < clients; ++i) {
        all.push_back(std::make_unique<Client>(port));
        // The id holds the kind, the client count and the index, such as bench-saves-4-0, so runs
        // with other settings use other devices.
        if (!all.back()->SignIn(devicePrefix + "-" + kind + "-" + std::to_string(clients) + "-" +
                                std::to_string(i))) {
            std::fprintf(stderr, "services_load: a client could not sign in\n");
            return 1;
        }
    }
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> failed{0};
    auto end = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    auto started = Clock::now();
    for (auto& c : all)
        threads.emplace_back([&, client = c.get()] {
            std::vector<double> mine;
            // The deadline is checked only between calls: one begun just before it still runs to
            // its end and is counted.
            while (Clock::now() < end) {
                auto t0 = Clock::now();
                // A failed call is also timed, so it counts in the calls, the rate and the
                // percentiles.
                if (!client->Once(kind)) ++failed;
                mine.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            // Each thread gathers its own latencies and takes the lock once, after its last call,
            // so locking does not disturb the measured calls.
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    for (auto& t : threads) t.join();
    // Taken after the join, so the rate covers the calls that ran past the deadline.
    double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "{\"kind\":\"%s\",\"clients\":%d,\"calls\":%zu,\"per_second\":%.0f,\"p50_ms\":%.3f,\"p99_"
        "ms\":%.3f,\"failed\":%ld}\n",
        kind.c_str(), clients, latencies.size(), double(latencies.size()) / elapsed,
        Percentile(latencies, 0.5), Percentile(latencies, 0.99), failed.load());
    return 0;
}
