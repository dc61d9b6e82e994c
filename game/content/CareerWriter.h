#pragma once
// Writes the content in the model's own field names, one entry a line, always the
// same bytes for the same content.
#include <string>

#include "game/content/ContentRecords.h"

namespace hh {

class CareerWriter {
public:
    static std::string ToJson(const ContentBook& info);
};

}  // namespace hh
