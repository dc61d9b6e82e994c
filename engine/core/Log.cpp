/*
 * Sends each line to standard error and then to the listeners, with one shared state behind all
 * functions. Quiet mode skips only the printing; errors are still counted and listeners still run.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace hh::Log {
namespace {
struct State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    bool quiet = false;
    int errors = 0;
};
State& state() {
    // Built on first use, so logging works even from another file's static initialisers.
    static State s;
    return s;
}
void Write(Level level, std::string_view tag, std::string_view message) {
    State& s = state();
    if (level == Level::Error) ++s.errors;
    if (!s.quiet) {
        std::fprintf(stderr, "%s#%.*s: %.*s\n", level == Level::Error ? "error " : "",
                     int(tag.size()), tag.data(), int(message.size()), message.data());
    }
    // Removal during the loop would invalidate its iterators; a listener removed by an earlier one
    // still gets this line.
    auto copy = s.listeners;  // a listener may remove itself
    for (auto& [id, fn] : copy) fn(level, tag, message);
}
}  // namespace

void Info(std::string_view tag, std::string_view message) { Write(Level::Info, tag, message); }
void Error(std::string_view tag, std::string_view message) { Write(Level::Error, tag, message); }

int AddListener(Listener listener) {
    State& s = state();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}
void RemoveListener(int id) {
    auto& l = state().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}
void SetQuiet(bool quiet) { state().quiet = quiet; }
int ErrorCount() { return state().errors; }

}  // namespace hh::Log
