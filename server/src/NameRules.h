#pragma once
// What a player may be called: 3 to 16 characters of letters (Latin, Turkish's
// among them), digits and single spaces inside, holding no word of the block list
// (compared in lower case, spaces and digits between the letters ignored).
#include <string>
#include <vector>

namespace hhs {

class NameRules {
public:
    explicit NameRules(std::vector<std::string> blocked = {});
    /// Reads the block list (one word a line, # starts a comment); "" blocks none.
    static NameRules FromFile(const std::string& path);
    /// "" when `name` may be used, else why not.
    std::string Refusal(const std::string& name) const;

private:
    std::vector<std::u32string> blocked_;
};

}  // namespace hhs
