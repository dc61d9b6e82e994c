#pragma once
// Redis as the service uses it: one connection per worker thread with short connect
// and command timeouts. Arguments travel as separate binary-safe strings (no command
// is ever built from text). A failure throws RedisDown and the connection is opened
// again on the next call, at most once a second while Redis stays away; every
// failure is counted, so the boards can be rebuilt once it answers again.
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace hhs {

struct RedisDown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A reply, flattened: an integer, a text (status, bulk string or error), nil, or an array.
struct RedisReply {
    enum class Kind { Nil, Integer, Text, Error, Array } kind = Kind::Nil;
    long long integer = 0;
    std::string text;
    std::vector<RedisReply> items;
};

class Redis {
public:
    Redis(std::string host, int port) : host_(std::move(host)), port_(port) {}

    /// Sends one command and waits for its reply; an error reply is returned, not thrown.
    RedisReply Command(const std::vector<std::string>& args) const;
    /// Several commands in one round trip.
    std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands) const;
    /// How many calls have failed since the start (the leaderboards watch it).
    std::uint64_t failures() const { return failures_.load(); }

private:
    void* ThreadContext() const;
    [[noreturn]] void Fail(const std::string& why) const;

    std::string host_;
    int port_;
    mutable std::atomic<std::uint64_t> failures_{0};
};

}  // namespace hhs
