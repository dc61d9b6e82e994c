#pragma once
// A PostgreSQL and a Redis of the tests' own on free ports of 127.0.0.1, in a
// temporary folder (server/stack.sh), and the real hexhunt-server on them. Made once
// for the whole binary; each test starts from empty tables and an empty Redis. The
// engines and the server can be stopped and started again for the fault tests.
#include <sys/types.h>

#include <string>

#include <nlohmann/json.hpp>

namespace live {

class LiveStack {
public:
    static LiveStack& Get();
    void Start();
    void Stop();

    /// The server again, its settings the base ones with `overrides`; waits until it answers.
    void StartServer(const nlohmann::json& overrides = nlohmann::json::object());
    /// SIGTERM (or SIGKILL), then waits for the process.
    void StopServer(bool kill = false);
    void StopRedis();
    void StartRedis();
    void StopPostgres();
    void StartPostgres();
    /// Empty tables and an empty Redis.
    void Reset();
    /// A statement on the database, outside the service (for what a test checks there).
    std::string Query(const std::string& sql);
    void RedisCommand(const std::string& command);

    int serverPort() const { return serverPort_; }
    const std::string& dir() const { return dir_; }
    std::string ConnectionString() const;

private:
    void Stack(const std::string& args);

    std::string dir_;
    int pgPort_ = 0, redisPort_ = 0, serverPort_ = 0;
    pid_t server_ = -1;
};

int FreePort();

}  // namespace live
