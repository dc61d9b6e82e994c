#pragma once
// Reads the career file (careerEN and careerTR in the content model's own field
// names). A file that is missing or does not have the model's shape is refused
// with the file, the place in it and what is wrong.
#include <optional>
#include <string>
#include <string_view>

#include "game/puzzle/content/DMModel.h"

namespace hh {

class CareerLoader {
public:
    static std::optional<DMCareerInfo> LoadFile(const std::string& path, std::string& error);
    static std::optional<DMCareerInfo> Parse(std::string_view json, const std::string& sourceName, std::string& error);
};

}  // namespace hh
