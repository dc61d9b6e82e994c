#pragma once
// An answer other than success, thrown from inside a handler: its status and the
// reason the client reads in {"error"}. Unavailable is a store that did not answer
// (503 with Retry-After); nothing of the request was kept.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hhs {

struct ApiError : std::runtime_error {
    int status;
    nlohmann::json body;  // extra fields of the answer (412 carries the stored save)
    ApiError(int statusCode, const std::string& reason,
             nlohmann::json extra = nlohmann::json::object())
        : std::runtime_error(reason), status(statusCode), body(std::move(extra)) {}
};

struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace hhs
