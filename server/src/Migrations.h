#pragma once
// The schema: server/migrations/NNN_name.sql, applied in the order of NNN, each in a
// transaction of its own with its record in schema_migrations (number, name, SHA-256).
// Servers starting together take an advisory lock, so each file runs once; a recorded
// file whose text changed stops the start, as a schema that no longer matches would.
#include <string>
#include <vector>

#include <pqxx/pqxx>

namespace hhs {

class Migrations {
public:
    struct File {
        int number = 0;
        std::string name, path;
    };
    /// The folder's migrations in order; throws on a badly named or doubled number.
    static std::vector<File> List(const std::string& folder);
    /// Applies those not yet recorded; returns how many ran.
    static int Apply(pqxx::connection& connection, const std::string& folder);
};

}  // namespace hhs
