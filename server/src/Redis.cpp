/*
 * Sends commands through hiredis on a connection that each thread keeps for itself, so no lock is
 * needed around it. Pipeline gets the connection from ThreadContext, queues the commands and reads
 * one reply for each, in order; Command is a pipeline of one. A failure is counted, and the next
 * call after it starts without the broken connection.
 */
#include "src/Redis.h"

#include <hiredis/hiredis.h>

#include <chrono>

namespace hhs {

namespace {
struct ThreadLink {
    redisContext* context = nullptr;
    std::chrono::steady_clock::time_point lastTry{};
    ~ThreadLink() { Drop(); }
    void Drop() {
        if (context) redisFree(context);
        context = nullptr;
    }
};
thread_local ThreadLink threadLink;

// Copies the reply, nested arrays by recursion, so the caller can free hiredis's own at once. Nil
// and types not listed stay Kind::Nil.
RedisReply Flatten(const redisReply* r) {
    RedisReply out;
    switch (r->type) {
        case REDIS_REPLY_INTEGER:
            out.kind = RedisReply::Kind::Integer;
            out.integer = r->integer;
            break;
        case REDIS_REPLY_STRING:
        case REDIS_REPLY_STATUS:
            out.kind = RedisReply::Kind::Text;
            // The length is passed because the text may hold zero bytes.
            out.text.assign(r->str, r->len);
            break;
        case REDIS_REPLY_ERROR:
            out.kind = RedisReply::Kind::Error;
            out.text.assign(r->str, r->len);
            break;
        case REDIS_REPLY_ARRAY:
            out.kind = RedisReply::Kind::Array;
            for (size_t i = 0; i < r->elements; ++i) out.items.push_back(Flatten(r->element[i]));
            break;
        default: break;
    }
    return out;
}

// Only queues the command in the context's buffer; the first redisGetReply sends what is queued.
// The pointers into args are needed just for this call.
void Append(redisContext* c, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const std::string& a : args) {
        argv.push_back(a.data());
        lengths.push_back(a.size());
    }
    redisAppendCommandArgv(c, int(argv.size()), argv.data(), lengths.data());
}
}  // namespace

void Redis::Fail(const std::string& why) const {
    ++failures_;
    // The connection cannot be kept: replies still unread on it would be taken for those of the
    // next command.
    threadLink.Drop();
    throw RedisDown("Redis: " + why);
}

void* Redis::ThreadContext() const {
    if (threadLink.context) return threadLink.context;
    auto now = std::chrono::steady_clock::now();
    // Within a second of the last attempt a call without a connection fails at once, instead of
    // waiting for another connect timeout.
    if (now - threadLink.lastTry < std::chrono::seconds(1)) {
        ++failures_;
        throw RedisDown("Redis: not answering");
    }
    threadLink.lastTry = now;
    // Seconds and microseconds: half a second to connect, one second for a command.
    timeval connectTimeout{0, 500000}, commandTimeout{1, 0};
    redisContext* c = redisConnectWithTimeout(host_.c_str(), port_, connectTimeout);
    if (!c || c->err) {
        std::string why = c ? c->errstr : "cannot connect";
        // hiredis returns a context even when the connect fails, and it has to be freed; its error
        // text is copied first.
        if (c) redisFree(c);
        ++failures_;
        throw RedisDown("Redis: " + why);
    }
    redisSetTimeout(c, commandTimeout);
    threadLink.context = c;
    return c;
}

RedisReply Redis::Command(const std::vector<std::string>& args) const {
    return Pipeline({args}).front();
}

std::vector<RedisReply> Redis::Pipeline(
    const std::vector<std::vector<std::string>>& commands) const {
    auto* c = static_cast<redisContext*>(ThreadContext());
    for (const auto& args : commands) Append(c, args);
    std::vector<RedisReply> replies;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        void* raw = nullptr;
        if (redisGetReply(c, &raw) != REDIS_OK || !raw) Fail(c->errstr[0] ? c->errstr : "no reply");
        auto* reply = static_cast<redisReply*>(raw);
        replies.push_back(Flatten(reply));
        freeReplyObject(reply);
    }
    return replies;
}

}  // namespace hhs
