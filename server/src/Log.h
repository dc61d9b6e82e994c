#pragma once
// One line a call on stderr, with the UTC time. A line never holds a token, a code or
// a header: callers pass what the request did, not what it carried.
#include <string>

namespace hhs {

class Log {
public:
    static void Info(const std::string& line);
    static void Warn(const std::string& line);
    static void Error(const std::string& line);

private:
    static void Write(const char* level, const std::string& line);
};

}  // namespace hhs
