/*
 * Sends the tests' HTTP requests to the service on the local machine and turns each reply into an
 * Answer. Json, NewPlayer, Score and Board all go through Call, which adds the bearer token and
 * parses the body. A failed connection is reported as status 0 and not as an exception.
 */
#include "ApiClient.h"

#include <atomic>
#include <stdexcept>

namespace live {

ApiClient::ApiClient(int port) : client_("127.0.0.1", port) {
    client_.set_connection_timeout(2, 0);
    client_.set_read_timeout(10, 0);
    client_.set_tcp_nodelay(true);
}

Answer ApiClient::Call(const std::string& method, const std::string& path, const std::string& body,
                       const std::string& token, httplib::Headers headers) {
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    // Any method other than GET and PUT is sent as POST; a body given with GET is dropped.
    httplib::Result r = method == "GET" ? client_.Get(path.c_str(), headers)
                        : method == "PUT"
                            ? client_.Put(path.c_str(), headers, body, "application/json")
                            : client_.Post(path.c_str(), headers, body, "application/json");
    Answer a;
    if (!r) return a;
    a.status = r->status;
    a.text = r->body;
    a.headers = r->headers;
    // With exceptions turned off, a reply that is not JSON gives a discarded value; the raw reply
    // is still in text.
    a.body = nlohmann::json::parse(r->body, nullptr, false);
    return a;
}

Answer ApiClient::Json(const std::string& method, const std::string& path,
                       const nlohmann::json& body, const std::string& token,
                       httplib::Headers headers) {
    // dump throws on strings that are not UTF-8, so a test that sends such bytes has to use Call
    // with a ready-made body.
    return Call(method, path, body.dump(), token, std::move(headers));
}

Player ApiClient::NewPlayer(const std::string& device) {
    // Shared by all clients in the process and atomic, so ids made here do not repeat, even across
    // threads.
    static std::atomic<int> next{1};
    Player p;
    p.device = device.empty() ? "test-device-" + std::to_string(next++) : device;
    Answer a = Json("POST", "/v1/accounts/device", {{"device_id", p.device}});
    // Only 201, a newly made account, will do: a device id that is already known makes this throw
    // as well.
    if (a.status != 201)
        throw std::runtime_error("sign-in failed: " + std::to_string(a.status) + " " + a.text);
    p.token = a.body["token"];
    p.account = a.body["account_id"];
    p.name = a.body["name"];
    return p;
}

Answer ApiClient::Score(const Player& p, long long score, const std::string& board) {
    return Json("POST", "/v1/scores", {{"board", board}, {"score", score}}, p.token);
}

Answer ApiClient::Board(const Player& p, const std::string& query) {
    return Call("GET", "/v1/leaderboards/" + query, "", p.token);
}

}  // namespace live
