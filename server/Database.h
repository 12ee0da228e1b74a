#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/pqxx>

namespace server {

/// One step of the schema: the version it brings the database to and its SQL.
struct Migration {
    int version;
    const char* sql;
};
const std::vector<Migration>& migrations();

/// A fixed set of connections to one PostgreSQL database, handed out one request at a time.
/// A connection that broke (the database restarted) is opened again at its next use, so the
/// server outlives its database's restarts.
class Pool {
  public:
    Pool(std::string conninfo, std::size_t size);

    /// Runs work in a transaction on a free connection and commits it; waits for a connection
    /// when all are in use. Throws what the work or the database throws (the transaction is
    /// then rolled back).
    template <typename Work>
    auto transact(Work&& work) {
        Lease lease(*this);
        pqxx::work tx(lease.connection());
        if constexpr (std::is_void_v<decltype(work(tx))>) {
            work(tx);
            tx.commit();
        } else {
            auto out = work(tx);
            tx.commit();
            return out;
        }
    }

    /// Brings the schema to the newest version (each step in its own transaction, under an
    /// advisory lock so that servers starting together take turns). Returns the version.
    int migrate();

    /// Whether the database answers a query now.
    bool healthy();

  private:
    class Lease {
      public:
        explicit Lease(Pool& pool);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        pqxx::connection& connection();

      private:
        Pool& m_pool;
        std::size_t m_slot;
    };

    std::string m_conninfo;
    std::vector<std::unique_ptr<pqxx::connection>> m_connections;
    std::vector<bool> m_busy;
    std::mutex m_mutex;
    std::condition_variable m_free;
};

}  // namespace server
