#include "src/Postgres.h"

#include "src/ApiError.h"
#include "src/Log.h"
#include "src/Statements.h"

namespace hhs {

namespace {
thread_local std::unique_ptr<pqxx::connection> threadConnection;

/// A lost connection, a server shutting down or refusing connections.
bool IsUnavailable(const pqxx::sql_error& e) {
    const std::string state = e.sqlstate();
    return state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0 || state == "53300";
}
}  // namespace

std::unique_ptr<pqxx::connection> Postgres::Open() const {
    return std::make_unique<pqxx::connection>(connection_);
}

pqxx::connection& Postgres::ThreadConnection() const {
    if (!threadConnection || !threadConnection->is_open()) {
        threadConnection = Open();
        for (const auto& [name, sql] : Statements::All()) threadConnection->prepare(name, sql);
    }
    return *threadConnection;
}

void Postgres::Forget() const { threadConnection.reset(); }

template <typename Tx>
void Postgres::Run(const std::function<void(Tx&)>& work, bool commit, bool again) const {
    // A connection kept from before a restart of the database breaks on its first use;
    // the transaction it was in never began there, so it runs once more on a new one.
    // A commit whose outcome is unknown is never run again, nor is a write (`again` false).
    for (int attempt = 0;; ++attempt) {
        bool reused = threadConnection && threadConnection->is_open();
        std::string why;
        try {
            Tx tx(ThreadConnection());
            work(tx);
            if (commit) tx.commit();
            return;
        } catch (const pqxx::in_doubt_error& e) {
            Forget();
            throw Unavailable(std::string("PostgreSQL lost the commit: ") + e.what());
        } catch (const pqxx::broken_connection& e) {
            why = e.what();
        } catch (const pqxx::sql_error& e) {
            if (!IsUnavailable(e)) throw;
            why = e.what();
        }
        Forget();
        if (!again || !reused || attempt > 0) throw Unavailable("PostgreSQL: " + why);
    }
}

void Postgres::Transact(const std::function<void(pqxx::work&)>& work) const {
    Run<pqxx::work>(work, true, true);
}

void Postgres::Read(const std::function<void(pqxx::nontransaction&)>& work) const {
    Run<pqxx::nontransaction>(work, false, true);
}

void Postgres::Write(const std::function<void(pqxx::nontransaction&)>& work) const {
    Run<pqxx::nontransaction>(work, false, false);
}

}  // namespace hhs
