/*
 * Walks a parsed document depth first, the two overloads calling each other, and stops at the
 * first repeated name, leaving `name` untouched when there is none.
 */
#include "game/text/JsonDuplicates.h"

#include <set>
#include <string_view>

namespace hh {

bool JsonDuplicates::Find(simdjson::dom::object object, std::string& name) {
    std::set<std::string_view> seen;
    for (auto [key, value] : object) {
        if (!seen.insert(key).second) {
            name = std::string(key);
            return true;
        }
        // A nested value is searched before later siblings: {"a":{"b":1,"b":2},"a":3} reports b,
        // not a.
        if (Find(value, name)) return true;
    }
    return false;
}

bool JsonDuplicates::Find(simdjson::dom::element element, std::string& name) {
    simdjson::dom::object object;
    simdjson::dom::array array;
    if (!element.get_object().get(object)) {
        return Find(object, name);
    } else if (!element.get_array().get(array)) {
        for (simdjson::dom::element item : array)
            if (Find(item, name)) return true;
    }
    return false;
}

}  // namespace hh
