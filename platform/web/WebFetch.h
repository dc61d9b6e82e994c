#pragma once
// HTTP GET in a browser: each request is the page's own fetch(), its answer queued by the
// browser's callback and delivered from Poll on the main thread, as the desktop's worker
// delivers its own. The limits of HttpRequest hold: the connect time runs until the answer's
// headers, the total time until its last byte, a body past maxBytes is refused (the transfer
// is cut there), and a file is written beside its name and renamed into place only when
// complete. The browser follows redirects itself (up to its own limit); a request that
// allows none is refused at the first one.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/app/HttpClient.h"

namespace hh {

class WebFetch : public HttpClient {
public:
    WebFetch();
    ~WebFetch() override;
    RequestId Get(HttpRequest request, Done done) override;
    void Cancel(RequestId id) override;
    void Poll() override;

    /// The browser's answer to request `id` (called from the page's script).
    void Answered(RequestId id, long status, std::string body, std::string error);

private:
    struct Pending {
        HttpRequest request;
        Done done;
    };
    struct Answer {
        RequestId id;
        HttpResponse response;
    };
    void Deliver(Pending& pending, HttpResponse response);

    RequestId nextId_ = 1;
    std::map<RequestId, Pending> pending_;
    std::vector<Answer> answers_;
};

}  // namespace hh
