/*
 * Reads the remote promotion list into two parallel vectors, or gives a reason that names the
 * offending spot. The whole text is parsed and searched for repeated names first; then each URL is
 * paired with the id at its index. Both are appended together, so the vectors stay equally long
 * even after a failure.
 */
#include "game/services/CrossPromoteList.h"

#include <simdjson.h>

#include "game/services/BuildSettings.h"
#include "game/text/JsonDuplicates.h"

namespace hh {

bool CrossPromoteList::Parse(std::string_view text, const std::string& platform,
                             CrossPromoteList& out, std::string& error, std::size_t maxVideos) {
    out.vidUrls.clear();
    out.vidIds.clear();
    // "android" gives "and"; a name shorter than three letters is used whole.
    std::string key = platform.substr(0, 3);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::array urls, ids;
    if (parser.parse(simdjson::padded_string(text)).get(root) || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (std::string name; JsonDuplicates::Find(root, name)) {
        error = "\"" + name + "\" is named twice";
        return false;
    }
    // A failed lookup passes its error along the chain, so a missing vids and a urls of the wrong
    // type both end here.
    if (root["vids"]["urls"].get_array().get(urls)) {
        error = "vids.urls is not a list";
        return false;
    }
    if (root["vids"]["ids"][key].get_array().get(ids)) {
        error = "vids.ids." + key + " is not a list";
        return false;
    }
    size_t i = 0;
    for (simdjson::dom::element url : urls) {
        std::string_view u, id;
        if (i == maxVideos) {
            error = "vids.urls holds more than " + std::to_string(maxVideos) + " videos";
            return false;
        }
        if (url.get_string().get(u)) {
            error = "vids.urls[" + std::to_string(i) + "] is not a text";
            return false;
        }
        // at(i) past the end is an error, which catches a list with too few ids; surplus ids are
        // ignored.
        if (ids.at(i).get_string().get(id)) {
            error = "vids.ids." + key + "[" + std::to_string(i) + "] is missing or not a text";
            return false;
        }
        // Videos come over https only (plain http from this machine, for tests).
        if (!BuildSettings::RemoteUrlAllowed(u)) {
            error = "vids.urls[" + std::to_string(i) + "] is not an https address";
            return false;
        }
        out.vidUrls.emplace_back(u);
        out.vidIds.emplace_back(id);
        ++i;
    }
    return true;
}

}  // namespace hh
