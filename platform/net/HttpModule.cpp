// The entries of the module hexhunt-http.so (LazyHttpClient loads it at the first request).
#include "platform/net/HttpFetcher.h"

extern "C" __attribute__((visibility("default"))) hh::HttpClient* hexhunt_http_client_create() {
    return new hh::HttpFetcher();
}

/// HttpFetcher::WaitForAnswer for a client made above.
extern "C" __attribute__((visibility("default"))) bool hexhunt_http_client_wait(
    hh::HttpClient* client, double seconds) {
    return static_cast<hh::HttpFetcher*>(client)->WaitForAnswer(seconds);
}
