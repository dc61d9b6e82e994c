/*
 * Builds and tears down the environment of the live tests: a temporary folder, PostgreSQL and
 * Redis through a shell script, and the server as a child process. Start has to run first, because
 * it sets the folder and ports that the other methods put into their commands and settings. The
 * server can then be stopped and started by itself, and failures to start something are thrown as
 * runtime_error.
 */
#include "LiveStack.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace live {

// Binding to port 0 lets the kernel choose a free port, and getsockname reads which one it was.
// The socket is closed before the return, so nothing reserves the port for the caller.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

LiveStack& LiveStack::Get() {
    static LiveStack stack;
    return stack;
}

void LiveStack::Stack(const std::string& args) {
    std::string command = std::string(HEXHUNT_SOURCE_DIR) + "/server/stack.sh " + args;
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::string LiveStack::ConnectionString() const {
    return "host=127.0.0.1 port=" + std::to_string(pgPort_) +
           " dbname=hexhunt user=hexhunt connect_timeout=2";
}

void LiveStack::Start() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/hexhunt-live-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
    dir_ = pattern;
    pgPort_ = FreePort();
    redisPort_ = FreePort();
    // The tests need no durability across a crash of the machine, only of the server.
    setenv("HEXHUNT_PG_FSYNC", "off", 1);
    Stack("start " + dir_ + " " + std::to_string(pgPort_) + " " + std::to_string(redisPort_));
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before the server starts.
    std::ofstream(dir_ + "/remote.json") << R"({"services_hello": "hi", "ads_every": 3})";
    std::ofstream(dir_ + "/blocked.txt") << "# words no name may hold\nbadword\n";
    StartServer();
}

// The server goes first because it uses the two engines. An empty dir_ means there is nothing to
// remove, which makes a second call harmless.
void LiveStack::Stop() {
    StopServer();
    if (dir_.empty()) return;
    Stack("stop " + dir_);
    std::filesystem::remove_all(dir_);
    dir_.clear();
}

void LiveStack::StartServer(const nlohmann::json& overrides) {
    nlohmann::json settings = {
        {"port", FreePort()},
        {"threads", 24},
        {"postgres", ConnectionString()},
        {"redis_port", redisPort_},
        {"migrations", std::string(HEXHUNT_SOURCE_DIR) + "/server/migrations"},
        {"remote_config", dir_ + "/remote.json"},
        {"block_list", dir_ + "/blocked.txt"},
        {"rate_capacity", 100000},
        {"rate_per_second", 100000},
    };
    // Only the named keys are replaced: {"rate_capacity", 5} lowers that one and keeps the other
    // defaults. The port is read after this, so an override of it counts too. By default each
    // start takes a new port, so a client made before a restart points at the old one.
    settings.update(overrides);
    serverPort_ = settings["port"];
    std::string file = dir_ + "/server.json";
    std::ofstream(file) << settings.dump();
    std::string log = dir_ + "/server.log";
    server_ = fork();
    if (server_ == 0) {
        // Append mode keeps the lines of earlier server runs in the same log.
        FILE* out = std::fopen(log.c_str(), "a");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        execl(HEXHUNT_SERVER_BINARY, HEXHUNT_SERVER_BINARY, "--settings", file.c_str(),
              (char*)nullptr);
        // Reached only if execl fails. _exit ends the child without running the exit handlers or
        // flushing the buffers it copied from the test process.
        _exit(127);
    }
    httplib::Client client("127.0.0.1", serverPort_);
    client.set_connection_timeout(0, 200000);
    for (int i = 0; i < 200; ++i) {
        // Any HTTP status counts as an answer, even an error one. 200 tries with 50 ms between
        // them make up the 10 s of the message below.
        if (auto r = client.Get("/healthz"); r && r->status > 0) return;
        int status = 0;
        if (waitpid(server_, &status, WNOHANG) == server_) {
            // The process has been reaped here, so its id must not be signalled later by
            // StopServer.
            server_ = -1;
            throw std::runtime_error("the server stopped at start; see " + log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the server did not answer within 10 s");
}

void LiveStack::StopServer(bool kill) {
    // Besides skipping a stopped server, this keeps -1 away from kill, which would signal every
    // process the user may signal.
    if (server_ <= 0) return;
    ::kill(server_, kill ? SIGKILL : SIGTERM);
    int status = 0;
    waitpid(server_, &status, 0);
    server_ = -1;
}

void LiveStack::StopRedis() { Stack("stop-redis " + dir_); }
void LiveStack::StartRedis() { Stack("start-redis " + dir_ + " " + std::to_string(redisPort_)); }
void LiveStack::StopPostgres() { Stack("stop-postgres " + dir_); }
void LiveStack::StartPostgres() { Stack("start-postgres " + dir_ + " " + std::to_string(pgPort_)); }

// Opens a connection for each call, so it also works after PostgreSQL was restarted. Only the
// first column of the first row comes back, as text; no rows or a null give an empty string. The
// commit is what makes a TRUNCATE last.
std::string LiveStack::Query(const std::string& sql) {
    pqxx::connection c(ConnectionString());
    pqxx::work tx(c);
    pqxx::result r = tx.exec(sql);
    tx.commit();
    return r.empty() || r[0].empty() || r[0][0].is_null() ? "" : r[0][0].as<std::string>();
}

void LiveStack::RedisCommand(const std::string& command) {
    std::string line =
        "redis-cli -h 127.0.0.1 -p " + std::to_string(redisPort_) + " " + command + " >/dev/null";
    if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + line);
}

void LiveStack::Reset() {
    Query(
        "TRUNCATE accounts, devices, link_codes, saves, save_ledger, board_scores, score_history, "
        "events "
        "RESTART IDENTITY CASCADE");
    RedisCommand("FLUSHALL");
}

}  // namespace live
