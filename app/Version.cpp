/*
 * Joins the generated macros into string literals while compiling, so both methods return pointers
 * that stay valid for the whole run.
 */
#include "app/Version.h"

#include "app/VersionText.h"  // generated in the build tree

namespace hh {

const char* Version::Number() { return HEXHUNT_VERSION; }

const char* Version::Line() {
    return HEXHUNT_GIT_DESCRIPTION[0] ? "hexhunt " HEXHUNT_VERSION " (git " HEXHUNT_GIT_DESCRIPTION
                                        ")"
                                      : "hexhunt " HEXHUNT_VERSION;
}

}  // namespace hh
