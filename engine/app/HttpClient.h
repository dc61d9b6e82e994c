#pragma once
// HTTP as the engine offers it (GET, and POST and PUT with a body and headers for a
// service of the game's own): a request is started from the main thread and
// its answer arrives later, on the main thread, in the platform-answers phase of a
// frame (Scene polls the active client there). The backend that is active is set
// once at start; without one nothing can be fetched.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Session.h"

namespace hh {

struct HttpRequest {
    // https://, or http:// to this machine only (127.0.0.1, localhost, [::1]); a backend
    // holds every redirect hop to the same rule as this first URL (from https only to
    // https, from http to https or the same local host) and refuses the rest.
    std::string url;
    double connectTimeoutSeconds = 5;
    double totalTimeoutSeconds = 20;
    std::size_t maxBytes = 256 * 1024;  // a longer answer is refused, not cut
    int maxRedirects = 3;
    /// Empty: the body arrives in HttpResponse::body. Otherwise the body is written to a
    /// temporary file beside this path, which takes this name only when the answer is
    /// complete; a failed transfer leaves no file behind (and the old one, if any, as it was).
    std::string toFile;
    /// GET, POST or PUT. A POST or PUT sends `body` and is never redirected.
    std::string method = "GET";
    std::string body;
    /// Extra header lines ("Name: value"), sent as given and never logged (they may carry a token).
    std::vector<std::string> headers;
};

struct HttpResponse {
    bool ok = false;        // a complete 2xx answer within the limits
    long status = 0;        // the HTTP status; 0 when none arrived
    std::string body;       // the answer (not with toFile)
    std::string errorBody;  // what an error status (4xx, 5xx) carried, for a service's reasons
    std::string error;      // why it is not ok, for the log
};

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    /// Starts a GET; `done` runs once, on the main thread, from Poll.
    virtual RequestId Get(HttpRequest request, Done done) = 0;
    /// Starts the request's method. A backend that speaks GET only answers any other
    /// with an error, the way it answers an address it does not fetch.
    virtual RequestId Send(HttpRequest request, Done done) {
        if (request.method != "GET") request.url = "unsupported-method:" + request.url;
        return Get(std::move(request), std::move(done));
    }
    /// The transfer is abandoned and its `done` never runs (for an owner that goes away).
    virtual void Cancel(RequestId id) = 0;
    /// Once a frame on the main thread: finished transfers deliver their answers here.
    virtual void Poll() = 0;

    static HttpClient* Active() { return inUse().active_; }
    static void SetActive(HttpClient* client) { inUse().active_ = client; }

private:
    /// What a session holds of this class.
    struct InUse {
        HttpClient* active_ = nullptr;
    };
    static InUse& inUse() { return Session::Part<InUse>(); }
};

}  // namespace hh
