#pragma once
// Logging of the runtime and the game: "#tag: message" on standard error.
// Errors carry an "error " prefix so that a reader (or the built-in player) can
// tell them apart. A listener can watch every line (tests, autoplay).
#include <functional>
#include <string>
#include <string_view>

namespace hh::Log {

enum class Level { Info, Error };

/// Writes "#tag: message" as information.
void Info(std::string_view tag, std::string_view message);
/// Writes "error #tag: message".
void Error(std::string_view tag, std::string_view message);

using Listener = std::function<void(Level, std::string_view tag, std::string_view message)>;
/// Adds a listener that sees every line; returns its id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);
/// Silences standard error (the listeners still run); for benchmarks.
void SetQuiet(bool quiet);
/// Number of error lines written since start.
int ErrorCount();

}  // namespace hh::Log
