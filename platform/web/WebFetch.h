#pragma once
// HTTP in a browser (GET, POST and PUT): each request is the page's own fetch(), its answer
// queued by the browser's callback and delivered from Poll on the main thread, as the
// desktop's worker delivers its own. The rules of HttpRequest hold: https, or plain http to
// this machine only; the connect time runs until the answer's headers, the total time until
// its last byte; a body past maxBytes is refused (the transfer is cut there); a file is
// written beside its name and renamed into place only when complete; a POST or PUT is never
// redirected. The browser follows a GET's redirects itself and shows only where they ended:
// that address is held to the same rule as a hop (from https only to https), and a request
// that allows no redirect is refused at the first one. Cookies are never sent.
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
    RequestId Send(HttpRequest request, Done done) override;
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
    /// Refuses a request before it starts: its answer comes at the next Poll.
    RequestId Refuse(Pending pending, std::string why);

    RequestId nextId_ = 1;
    std::map<RequestId, Pending> pending_;
    std::vector<Answer> answers_;
};

}  // namespace hh
