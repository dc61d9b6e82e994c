#pragma once
// The session of a test: the outermost fixture that has one makes it, so the test starts
// from the starting values of everything a run holds; a fixture inside another (a fresh
// profile in a scene test) shares the one made already.
#include <optional>

#include "engine/core/Session.h"

namespace hh::test {

class TestSession {
public:
    TestSession() {
        if (!Session::AnyMade()) own_.emplace();
    }

private:
    std::optional<Session> own_;
};

}  // namespace hh::test
