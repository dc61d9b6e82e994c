#pragma once
// Every SQL statement the service runs, by name. Each is prepared on every connection
// when it opens, so no request text is ever part of a statement.
#include <utility>
#include <vector>

namespace hhs {

class Statements {
public:
    static const std::vector<std::pair<const char*, const char*>>& All();
};

}  // namespace hhs
