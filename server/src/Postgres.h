#pragma once
// PostgreSQL as the service uses it: one connection per worker thread, opened on its
// first use with every statement prepared, and opened again after it breaks. A lost
// connection or a server that does not answer becomes Unavailable (503); the
// transaction it held is rolled back by PostgreSQL, so nothing is half-written.
#include <functional>
#include <memory>
#include <string>

#include <pqxx/pqxx>

namespace hhs {

class Postgres {
public:
    explicit Postgres(std::string connection) : connection_(std::move(connection)) {}

    /// Runs `work` in one transaction and commits it; throws Unavailable when the
    /// database does not answer (before or during the work, or at the commit).
    void Transact(const std::function<void(pqxx::work&)>& work) const;
    /// Runs `work`'s reads outside a transaction: each statement sees its own snapshot,
    /// and no BEGIN and COMMIT travel (two round trips of every sign-in check).
    void Read(const std::function<void(pqxx::nontransaction&)>& work) const;
    /// Runs one statement that writes, outside a transaction: it commits on its own in
    /// one round trip, so it must keep the data whole by itself. It is never run again
    /// (a write whose answer was lost may have been committed): a break is Unavailable.
    /// A Read just before it on the same worker finds a connection a restart broke.
    void Write(const std::function<void(pqxx::nontransaction&)>& work) const;
    /// A connection of its own, outside the pool (for the migrations at start).
    std::unique_ptr<pqxx::connection> Open() const;

private:
    pqxx::connection& ThreadConnection() const;
    void Forget() const;
    template <typename Tx>
    void Run(const std::function<void(Tx&)>& work, bool commit, bool again) const;

    std::string connection_;
};

}  // namespace hhs
