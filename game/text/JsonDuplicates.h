#pragma once
// Duplicate names in a JSON document. A parser keeps the first (or the last) of two
// members with one name without a word, so a remote value could hide behind an earlier
// one; the game takes such a document as malformed.
#include <simdjson.h>

#include <string>

namespace hh {

class JsonDuplicates {
public:
    /// Whether any object in `element`, at any depth, names a member twice; `name` is then
    /// the first such name.
    static bool Find(simdjson::dom::element element, std::string& name);
    static bool Find(simdjson::dom::object object, std::string& name);
};

}  // namespace hh
