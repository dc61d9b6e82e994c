/*
 * Takes one token a call from the caller's bucket, through a script that Redis runs atomically, or
 * from a map in this process when Redis fails or answers with something other than an integer.
 */
#include "src/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace hhs {

namespace {
// KEYS[1] the bucket; ARGV capacity, tokens a second, now in milliseconds.
constexpr const char* kBucketScript = R"(
local b = redis.call('HMGET', KEYS[1], 't', 'v')
local cap, rate, now = tonumber(ARGV[1]), tonumber(ARGV[2]), tonumber(ARGV[3])
local t = tonumber(b[1]) or now
local v = tonumber(b[2]) or cap
v = math.min(cap, v + math.max(0, now - t) * rate / 1000)
local ok = 0
if v >= 1 then v = v - 1; ok = 1 end
redis.call('HSET', KEYS[1], 't', now, 'v', tostring(v))
redis.call('PEXPIRE', KEYS[1], math.ceil(cap / rate * 1000) + 1000)
return ok
)";
}  // namespace

bool RateLimiter::Allow(const std::string& caller) {
    double now = Clock::Seconds(clock_.Now());
    std::string key = "hh:rate:{" + caller + "}";
    std::string ms = std::to_string((long long)std::llround(now * 1000));
    try {
        // With capacity 10 and 2 tokens a second, a bucket at 0 holds 3 after 1500 ms and this
        // call leaves 2. The key expires after 6 s, when it would be full anyway.
        RedisReply r = redis_.Command({"EVAL", kBucketScript, "1", key, std::to_string(capacity_),
                                       std::to_string(perSecond_), ms});
        if (r.kind == RedisReply::Kind::Integer) return r.integer == 1;
    } catch (const RedisDown&) {}
    return AllowLocally(caller, now);
}

bool RateLimiter::AllowLocally(const std::string& caller, double now) {
    std::lock_guard lock(mutex_);
    if (local_.size() > 100000)
        local_.clear();  // bounded: a full map starts again with full buckets
    // A new caller starts with a full bucket; for a known one try_emplace changes nothing.
    auto [it, fresh] = local_.try_emplace(caller, Bucket{capacity_, now});
    Bucket& b = it->second;
    b.tokens = std::min(capacity_, b.tokens + std::max(0.0, now - b.at) * perSecond_);
    b.at = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

}  // namespace hhs
