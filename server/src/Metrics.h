#pragma once
// What GET /metrics shows, in Prometheus's text format: requests by route and
// status, a latency histogram by route, and errors (5xx) by route. Routes are the
// patterns the server knows, never a raw path, so the series stay few.
#include <array>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace hhs {

class Metrics {
public:
    void Record(const std::string& route, int status, double seconds);
    std::string Text() const;

private:
    static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                        0.05,   0.1,   0.25,   0.5,   1,    2.5};
    struct Latency {
        std::array<unsigned long long, kBuckets.size()> below{};
        unsigned long long count = 0;
        double sum = 0;
    };
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, unsigned long long> requests_;
    std::map<std::string, Latency> latency_;
    std::map<std::string, unsigned long long> errors_;
};

}  // namespace hhs
