#include "platform/device/AssetsFolder.h"

#include <cstdlib>

#ifndef HEXHUNT_SOURCE_DIR
#define HEXHUNT_SOURCE_DIR "."
#endif

namespace hh {

std::string AssetsFolder::Path() {
    const char* env = std::getenv("HEXHUNT_ASSETS");
    if (env && *env) return env;
    return std::string(HEXHUNT_SOURCE_DIR) + "/data";
}

}  // namespace hh
