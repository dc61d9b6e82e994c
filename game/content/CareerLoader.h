#pragma once
// Reads the career file (careerEN and careerTR in the content model's own field
// names). A file that is missing or does not have the model's shape is refused
// with the file, the place in it and what is wrong.
#include <optional>
#include <string>
#include <string_view>

#include "game/content/ContentRecords.h"

namespace hh {

class CareerLoader {
public:
    /// Reads both careers, or with `onlyLanguage` ("en" or "tr") just that one (the
    /// other stays empty), which halves the start-up work.
    static std::optional<ContentBook> LoadFile(const std::string& path, std::string& error,
                                               const std::string& onlyLanguage = "");
    static std::optional<ContentBook> Parse(std::string_view json, const std::string& sourceName,
                                            std::string& error,
                                            const std::string& onlyLanguage = "");
};

}  // namespace hh
