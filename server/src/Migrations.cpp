/*
 * Brings the database's schema up to the files of a folder. Apply lists and checks the files,
 * takes an advisory lock, reads which are recorded, then runs each of the others in its own
 * transaction. The lock belongs to the connection's session and outlasts those transactions, so
 * both ways out of the loop release it.
 */
#include "src/Migrations.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "src/Log.h"
#include "src/Secrets.h"

namespace hhs {

namespace {
constexpr long kLockKey = 0x68657868;  // the service's advisory lock for its schema

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, so the hash does not depend on line-end
    // translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the migration " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
void Unlock(pqxx::connection& connection) {
    pqxx::nontransaction unlock(connection);
    unlock.exec_params("SELECT pg_advisory_unlock($1)", kLockKey);
}
}  // namespace

std::vector<Migrations::File> Migrations::List(const std::string& folder) {
    static const std::regex name(R"(^(\d{3})_[a-z0-9_]+\.sql$)");
    std::vector<File> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        std::smatch m;
        // Files of other kinds are passed over, but a .sql file with another name stops the start:
        // "12_a.sql" throws, "notes.txt" is skipped.
        if (!std::regex_match(file, m, name)) {
            if (entry.path().extension() == ".sql")
                throw std::runtime_error("a migration is named NNN_name.sql: " + file);
            continue;
        }
        files.push_back({std::stoi(m[1]), file, entry.path().string()});
    }
    // directory_iterator promises no order. Sorting also puts equal numbers side by side, which
    // the check below relies on.
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.number < b.number; });
    for (std::size_t i = 1; i < files.size(); ++i)
        if (files[i].number == files[i - 1].number)
            throw std::runtime_error("two migrations have the number " +
                                     std::to_string(files[i].number));
    return files;
}

int Migrations::Apply(pqxx::connection& connection, const std::string& folder) {
    std::vector<File> files = List(folder);
    std::map<int, std::string> recorded;
    {
        // This block ends the nontransaction before the loop opens its own, since a pqxx
        // connection holds one transaction object at a time.
        pqxx::nontransaction session(connection);
        // Waits while another server holds the lock. The records are read only after it, so a
        // server that waited sees what the other applied.
        session.exec_params("SELECT pg_advisory_lock($1)", kLockKey);
        session.exec(
            "CREATE TABLE IF NOT EXISTS schema_migrations (number integer PRIMARY KEY, name text "
            "NOT NULL, "
            "sha256 text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())");
        for (const auto& row : session.exec("SELECT number, sha256 FROM schema_migrations"))
            recorded[row[0].as<int>()] = row[1].as<std::string>();
    }
    int applied = 0;
    try {
        for (const File& file : files) {
            std::string text = ReadAll(file.path), hash = Secrets::Hash(text);
            auto it = recorded.find(file.number);
            if (it != recorded.end()) {
                if (it->second != hash)
                    throw std::runtime_error("the applied migration " + file.name + " has changed");
                continue;
            }
            // The file's statements and its record commit together; if either fails, neither stays
            // and the next start tries the file again.
            pqxx::work tx(connection);
            tx.exec(text);
            tx.exec_params(
                "INSERT INTO schema_migrations (number, name, sha256) VALUES ($1, $2, $3)",
                file.number, file.name, hash);
            tx.commit();
            Log::Info("applied the migration " + file.name);
            ++applied;
        }
    } catch (...) {
        // Unwinding has already ended tx here, so Unlock can open a transaction object on the same
        // connection.
        Unlock(connection);
        throw;
    }
    Unlock(connection);
    return applied;
}

}  // namespace hhs
