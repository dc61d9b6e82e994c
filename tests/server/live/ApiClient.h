#pragma once
// The service as a client sees it, for the tests: calls with JSON bodies and bearer
// tokens, and a signed-in player.
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace live {

struct Answer {
    int status = 0;  // 0: no answer
    nlohmann::json body;
    std::string text;
    httplib::Headers headers;
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? "" : it->second;
    }
};

struct Player {
    std::string device, token, account, name;
};

class ApiClient {
public:
    explicit ApiClient(int port);
    Answer Call(const std::string& method, const std::string& path, const std::string& body = "",
                const std::string& token = "", httplib::Headers headers = {});
    Answer Json(const std::string& method, const std::string& path, const nlohmann::json& body,
                const std::string& token = "", httplib::Headers headers = {});
    /// A new device signed in; its account is new.
    Player NewPlayer(const std::string& device = "");
    Answer Score(const Player& p, long long score, const std::string& board = "career");
    Answer Board(const Player& p, const std::string& query);

private:
    httplib::Client client_;
};

}  // namespace live
