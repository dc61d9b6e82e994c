#pragma once
// An HTTP server on 127.0.0.1, on a free port, inside the test process. Each path
// answers as its route says: a good answer, a slow one, one cut short, an oversized
// one, a server error, a redirect. Every connection is served on its own thread and
// closed after one answer; the destructor ends waits early and joins everything.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace hh::test {

class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        double delaySeconds = 0;                   // waited before anything is sent
        std::size_t sendOnly = std::string::npos;  // sends this many bytes of the body, then closes
        std::string location;                      // a Location header (redirects)
        bool announceLength = true;  // false: no Content-Length, the end is the closed connection

        static Answer Good(std::string body);
        static Answer Slow(std::string body, double seconds);
        /// Announces the whole body's length but sends only `bytes` of it.
        static Answer Cut(std::string body, std::size_t bytes);
        static Answer Oversized(std::size_t bytes, bool announced = true);
        static Answer ServerError();
        static Answer Redirect(std::string to);
    };

    /// Listens on `host`, an address of the loopback network (127.0.0.2 stands for another
    /// host in tests of what may be fetched); a setup failure fails the test.
    explicit LocalHttpServer(std::string host = "127.0.0.1");
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Route(const std::string& path, Answer answer);
    /// "http://<host>:<port>" followed by `path`.
    std::string Url(std::string_view path) const;
    /// Requests received for `path` so far.
    int Hits(const std::string& path) const;

private:
    void AcceptLoop();
    void Serve(int client);
    bool WaitUnlessStopped(double seconds);

    std::string host_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Answer> routes_;
    std::map<std::string, int> hits_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace hh::test
