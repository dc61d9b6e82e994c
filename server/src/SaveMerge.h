#pragma once
// How a save sent by a device joins the stored one, so nothing is lost or doubled:
//   "counters" {name: n}        the furthest of each (career levels, tutorial done, ...)
//   "levels"   {key: {"progress": n, ...}}  the level progress that went furthest
//   "solved"   [key, ...]       every level solved on either
//   "wallet"   {item: n}        only the ledger changes it: each entry {"id","item","delta"}
//                               is applied once, whichever device sends it and however often
// Any other field is the sender's (it saw the stored version: the save's If-Match).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hhs {

struct LedgerEntry {
    std::string id, item;
    long long delta = 0;
};

class SaveMerge {
public:
    /// The stored save with what `sent` went further in; the wallet stays the stored one.
    static nlohmann::json Furthest(const nlohmann::json& stored, const nlohmann::json& sent);
    /// The wallet with `entries` added (each already known to be new); an item ends at 0 at least.
    static void Apply(nlohmann::json& save, const std::vector<LedgerEntry>& entries);
    /// The ledger of a request; throws std::invalid_argument with the reason.
    static std::vector<LedgerEntry> ParseLedger(const nlohmann::json& ledger);
    /// Throws std::invalid_argument when a known field has the wrong shape.
    static void CheckShape(const nlohmann::json& save);
};

}  // namespace hhs
