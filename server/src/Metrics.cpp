/*
 * Counts answered requests in maps guarded by one mutex and prints them in Prometheus's text
 * format. Record adds a request to its route's series, and Text reads them under the same lock, so
 * a scrape does not see a request half recorded.
 */
#include "src/Metrics.h"

#include <cstdio>
#include <sstream>

namespace hhs {

void Metrics::Record(const std::string& route, int status, double seconds) {
    std::lock_guard lock(mutex_);
    ++requests_[{route, status}];
    Latency& l = latency_[route];
    // The buckets are cumulative, as a Prometheus histogram needs: 0.03 s raises the six from 0.05
    // to 2.5, while 3 s raises none and shows only in count and sum.
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
        if (seconds <= kBuckets[i]) ++l.below[i];
    ++l.count;
    l.sum += seconds;
    if (status >= 500) ++errors_[route];
}

std::string Metrics::Text() const {
    std::lock_guard lock(mutex_);
    std::ostringstream out;
    out << "# HELP hexhunt_requests_total Requests answered, by route and status.\n"
        << "# TYPE hexhunt_requests_total counter\n";
    for (const auto& [key, n] : requests_)
        out << "hexhunt_requests_total{route=\"" << key.first << "\",status=\"" << key.second
            << "\"} " << n << "\n";
    out << "# HELP hexhunt_request_seconds Time to answer, by route.\n"
        << "# TYPE hexhunt_request_seconds histogram\n";
    for (const auto& [route, l] : latency_) {
        for (std::size_t i = 0; i < kBuckets.size(); ++i) {
            char le[32];
            // %g keeps the label short: 0.0005 stays 0.0005 and 1 is "1".
            std::snprintf(le, sizeof le, "%g", kBuckets[i]);
            out << "hexhunt_request_seconds_bucket{route=\"" << route << "\",le=\"" << le << "\"} "
                << l.below[i] << "\n";
        }
        // The +Inf bucket is the count itself, as it takes in requests slower than the last bound.
        out << "hexhunt_request_seconds_bucket{route=\"" << route << "\",le=\"+Inf\"} " << l.count
            << "\n"
            << "hexhunt_request_seconds_sum{route=\"" << route << "\"} " << l.sum << "\n"
            << "hexhunt_request_seconds_count{route=\"" << route << "\"} " << l.count << "\n";
    }
    out << "# HELP hexhunt_errors_total Requests answered with a server error, by route.\n"
        << "# TYPE hexhunt_errors_total counter\n";
    for (const auto& [route, n] : errors_)
        out << "hexhunt_errors_total{route=\"" << route << "\"} " << n << "\n";
    return out.str();
}

}  // namespace hhs
