/*
 * Puts the time stamp, level and text together and prints them to stderr under a mutex shared by
 * the process, so lines from different threads do not mix.
 */
#include "src/Log.h"

#include <cstdio>
#include <mutex>

#include "src/Clock.h"

namespace hhs {

void Log::Info(const std::string& line) { Write("info", line); }
void Log::Warn(const std::string& line) { Write("warn", line); }
void Log::Error(const std::string& line) { Write("error", line); }

void Log::Write(const char* level, const std::string& line) {
    static std::mutex mutex;
    std::string stamp = Clock::Timestamp(std::chrono::system_clock::now());
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s %s %s\n", stamp.c_str(), level, line.c_str());
}

}  // namespace hhs
