#include "engine/core/Session.h"

#include <atomic>

namespace hh {

Session::Session() : previous_(current_) { current_ = this; }

Session::~Session() {
    // The parts go newest first, while this session is still in effect: a part that
    // reaches another as it goes finds it (or a new one of this session), never one of
    // the session before.
    while (!parts_.empty()) {
        std::unique_ptr<AnyPart> last = std::move(parts_.back());
        parts_.pop_back();
        last.reset();
    }
    if (current_ == this) {
        current_ = previous_;
        return;
    }
    // Not the newest (sessions given up out of order): take it out of the chain.
    for (Session* s = current_; s; s = s->previous_)
        if (s->previous_ == this) s->previous_ = previous_;
}

namespace {
/// The session of the process, for code that runs without one made for it; it lives to
/// the end of the process so that nothing outlives it. Null until it is needed.
Session*& ProcessSession() {
    static Session* process = nullptr;
    return process;
}
}  // namespace

Session& Session::Current() {
    if (current_) return *current_;
    ProcessSession() = new Session();
    return *ProcessSession();
}

bool Session::AnyMade() { return current_ && current_ != ProcessSession(); }

std::size_t Session::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace hh
