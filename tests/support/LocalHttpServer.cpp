/*
 * Answers HTTP requests for tests from a table of routes. The constructor binds a listening socket
 * and starts one thread that accepts connections, and that thread starts another for each
 * connection. A connection thread reads the request, counts it, copies the route's answer and
 * sends it. Routes, hit counts and the list of connection threads are shared between threads and
 * guarded by one mutex. The destructor raises the stop flag, joins the accepting thread, then the
 * connection threads, and closes the listener last.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace hh::test {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return status >= 500 ? "Server Error" : "Status";
    }
}

// One send may take only part of the bytes, so the rest is sent in further rounds. MSG_NOSIGNAL
// turns a client that has hung up into an error result; without it SIGPIPE could end the whole
// test process.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

/// The path of the request line ("GET /path HTTP/1.1"), read up to the blank line.
std::string ReadRequestPath(int socket) {
    std::string request;
    char buffer[1024];
    // The blank line may arrive split over several reads, so the search runs over all that has
    // come in. The size limit ends the loop for a request that never sends one.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16 * 1024) {
        pollfd p{socket, POLLIN, 0};
        // A client silent for five seconds, or one that closes early, yields an empty path.
        if (::poll(&p, 1, 5000) <= 0) return "";
        ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return "";
        request.append(buffer, size_t(n));
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
    // "/a". A query string stays part of it.
    size_t start = request.find(' ');
    size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    return end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
}

}  // namespace

LocalHttpServer::Answer LocalHttpServer::Answer::Good(std::string body) {
    return {.body = std::move(body)};
}

LocalHttpServer::Answer LocalHttpServer::Answer::Slow(std::string body, double seconds) {
    return {.body = std::move(body), .delaySeconds = seconds};
}

LocalHttpServer::Answer LocalHttpServer::Answer::Cut(std::string body, std::size_t bytes) {
    return {.body = std::move(body), .sendOnly = bytes};
}

// With `announced` false a client learns the size only by counting what arrives.
LocalHttpServer::Answer LocalHttpServer::Answer::Oversized(std::size_t bytes, bool announced) {
    return {.body = std::string(bytes, ' '), .announceLength = announced};
}

LocalHttpServer::Answer LocalHttpServer::Answer::ServerError() {
    return {.status = 500, .body = "{\"error\": \"down\"}"};
}

LocalHttpServer::Answer LocalHttpServer::Answer::Redirect(std::string to) {
    return {.status = 302, .location = std::move(to)};
}

LocalHttpServer::LocalHttpServer(std::string host) : host_(std::move(host)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(listener_, 0) << "socket";
    sockaddr_in address{};
    address.sin_family = AF_INET;
    EXPECT_EQ(host_.rfind("127.", 0), 0u) << "a test server listens on the loopback network only";
    // A failed EXPECT does not end the constructor, so the host is tested again here. Returning
    // now leaves port 0 and no accepting thread, which the destructor allows for.
    if (host_.rfind("127.", 0) != 0 || ::inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1)
        return;
    address.sin_port = 0;  // the system picks a free port
    socklen_t length = sizeof address;
    // getsockname writes the port the system chose back into `address`, so it has to come after
    // bind.
    bool ready = listener_ >= 0 &&
                 ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(listener_, 16) == 0 &&
                 ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    EXPECT_TRUE(ready) << "the local HTTP server cannot listen on " << host_;
    if (!ready) return;
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Changing the flag under the mutex keeps a waiting thread from missing the notification
        // between its check of the flag and its sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& t : connections_) t.join();  // the acceptor has stopped adding
    if (listener_ >= 0) ::close(listener_);
}

void LocalHttpServer::Route(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + std::string(path);
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void LocalHttpServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The short timeout lets the loop look at the stop flag about every 20 ms even when no
        // client comes.
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] { Serve(client); });
    }
}

bool LocalHttpServer::WaitUnlessStopped(double seconds) {
    std::unique_lock lock(mutex_);
    // True when the full time has passed, false as soon as the server stops; Serve then closes the
    // connection without an answer.
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds),
                              [this] { return stop_.load(); });
}

void LocalHttpServer::Serve(int client) {
    std::string path = ReadRequestPath(client);
    Answer answer{.status = 404, .body = "not here"};
    {
        // The answer is copied so that the lock is free during the delay and the sending;
        // WaitUnlessStopped takes the same mutex. The hit is counted before anything is sent, so a
        // client holding its answer already finds itself in Hits.
        std::lock_guard lock(mutex_);
        ++hits_[path];
        if (auto it = routes_.find(path); it != routes_.end()) answer = it->second;
    }
    if (answer.delaySeconds <= 0 || WaitUnlessStopped(answer.delaySeconds)) {
        // The announced length is that of the whole body, whatever `sendOnly` says: a 6-byte body
        // cut to 2 announces 6, and the client sees the connection end early.
        std::string head =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n" +
            "Content-Type: " + answer.contentType + "\r\n" +
            (answer.announceLength
                 ? "Content-Length: " + std::to_string(answer.body.size()) + "\r\n"
                 : "") +
            (answer.location.empty() ? "" : "Location: " + answer.location + "\r\n") +
            "Connection: close\r\n\r\n";
        if (SendAll(client, head))
            SendAll(client, std::string_view(answer.body).substr(0, answer.sendOnly));
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
}

}  // namespace hh::test
