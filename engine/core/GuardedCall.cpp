/*
 * Turns a caught exception into one log line, rethrowing it locally because an exception_ptr gives
 * no direct access to the object it holds.
 */
#include "engine/core/GuardedCall.h"

#include <string>

#include "engine/core/Log.h"

namespace hh {

void LogThrown(std::string_view who, std::string_view phase, std::exception_ptr thrown) {
    std::string message(phase);
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& ex) {
        message += std::string(" threw: ") + ex.what();
    } catch (...) {
        message += " threw something that is not a std::exception";
    }
    Log::Error(who, message);
}

}  // namespace hh
