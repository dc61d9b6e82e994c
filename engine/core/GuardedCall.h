#pragma once
// The one guard around every call the runtime makes into game code (lifecycle
// methods, delayed calls, routines and their wait conditions, animations, pointer
// handlers, triggers, platform answers):
// whatever the call throws is logged under the component's name and the phase,
// and the frame goes on.
#include <exception>
#include <string_view>

namespace hh {

/// Logs the exception `thrown` as "<phase> threw: <what>" under `who`.
void LogThrown(std::string_view who, std::string_view phase, std::exception_ptr thrown);

/// Runs fn; anything it throws is logged (see LogThrown) instead of leaving the
/// frame. True when fn returned, false when it threw.
template <class Fn>
bool GuardedCall(std::string_view who, std::string_view phase, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        LogThrown(who, phase, std::current_exception());
        return false;
    }
}

}  // namespace hh
