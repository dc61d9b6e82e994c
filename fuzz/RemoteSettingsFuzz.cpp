// The remote settings' answer and the cross-promotion list in it: values read or a
// refusal with a reason, URLs paired with ids one to one, never more than the cap and
// every one an address that may be fetched.
#include <string>

#include "FuzzInput.h"
#include "game/services/BuildSettings.h"
#include "game/services/CrossPromoteList.h"
#include "game/services/RemoteSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hh::RemoteSettings values;
    std::string error;
    std::string_view text = hh::fuzz::Text(data, size);
    if (!hh::RemoteSettings::Parse(text, values, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // The list of the answer, and the input itself read as a list.
    std::string answered = values.crossPromote.value_or("");
    for (std::string_view list : {std::string_view(answered), text}) {
        hh::CrossPromoteList lists;
        error.clear();
        bool ok = hh::CrossPromoteList::Parse(list, "android", lists, error);
        if (lists.vidUrls.size() != lists.vidIds.size() || ok != error.empty()) __builtin_trap();
        if (lists.vidUrls.size() > hh::CrossPromoteList::defaultMaxVideos) __builtin_trap();
        for (const std::string& url : lists.vidUrls)
            if (!hh::BuildSettings::RemoteUrlAllowed(url)) __builtin_trap();
    }
    return 0;
}
