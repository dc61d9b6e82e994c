#pragma once
// A token bucket per caller (an account, or an address before sign-in) in Redis, so
// every server behind the load balancer draws on the same bucket. While Redis does
// not answer, each server keeps buckets of its own with the same sizes.
#include <map>
#include <mutex>
#include <string>

#include "src/Clock.h"
#include "src/Redis.h"

namespace hhs {

class RateLimiter {
public:
    RateLimiter(const Redis& redis, const Clock& clock, double capacity, double perSecond)
        : redis_(redis), clock_(clock), capacity_(capacity), perSecond_(perSecond) {}

    /// Takes a token from `caller`'s bucket; false when it is empty (429).
    bool Allow(const std::string& caller);

private:
    bool AllowLocally(const std::string& caller, double now);

    const Redis& redis_;
    const Clock& clock_;
    double capacity_, perSecond_;
    std::mutex mutex_;
    struct Bucket {
        double tokens = 0, at = 0;
    };
    std::map<std::string, Bucket> local_;
};

}  // namespace hhs
