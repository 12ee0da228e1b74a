/*
 * Shares a fixed set of PostgreSQL connections between threads. A Lease claims a slot under the
 * mutex, opens its connection on first use and frees the slot when destroyed; transact, migrate
 * and healthy all go through one.
 */
#include "Database.h"

namespace server {

// A size of 0 becomes 1, since a Lease on an empty pool would wait forever.
Pool::Pool(std::string conninfo, std::size_t size)
    : m_conninfo(std::move(conninfo)),
      m_connections(size == 0 ? 1 : size),
      m_busy(m_connections.size(), false) {}

Pool::Lease::Lease(Pool& pool) : m_pool(pool) {
    std::unique_lock lock(pool.m_mutex);
    for (;;) {
        for (std::size_t i = 0; i < pool.m_busy.size(); ++i) {
            if (!pool.m_busy[i]) {
                pool.m_busy[i] = true;
                m_slot = i;
                return;
            }
        }
        // Waking proves nothing: another thread may have taken the slot, so the scan starts over.
        pool.m_free.wait(lock);
    }
}

Pool::Lease::~Lease() {
    {
        std::lock_guard lock(m_pool.m_mutex);
        m_pool.m_busy[m_slot] = false;
    }
    m_pool.m_free.notify_one();
}

pqxx::connection& Pool::Lease::connection() {
    auto& slot = m_pool.m_connections[m_slot];
    // Needs no mutex, as the busy flag gives this slot to one Lease.
    if (!slot || !slot->is_open()) slot = std::make_unique<pqxx::connection>(m_pool.m_conninfo);
    return *slot;
}

int Pool::migrate() {
    constexpr long kLock = 0x5374617273756d73;  // "Starsums"
    Lease lease(*this);
    pqxx::connection& c = lease.connection();
    {
        pqxx::nontransaction n(c);
        // The lock belongs to the session, not a transaction, so it spans all steps below and must
        // be released before the connection returns to the pool.
        n.exec_params("SELECT pg_advisory_lock($1)", kLock);
        n.exec(
            "CREATE TABLE IF NOT EXISTS schema_version (version int PRIMARY KEY, "
            "applied_at timestamptz NOT NULL DEFAULT now())");
    }
    int version = 0;
    try {
        for (const Migration& m : migrations()) {
            pqxx::work tx(c);
            const bool done =
                !tx.exec_params("SELECT 1 FROM schema_version WHERE version = $1", m.version)
                     .empty();
            if (!done) {
                tx.exec(m.sql);
                // Commits together with the step's SQL, so a failed step leaves no version row and
                // runs again next time.
                tx.exec_params("INSERT INTO schema_version (version) VALUES ($1)", m.version);
            }
            tx.commit();
            version = m.version;
        }
    } catch (...) {
        pqxx::nontransaction n(c);
        n.exec_params("SELECT pg_advisory_unlock($1)", kLock);
        throw;
    }
    pqxx::nontransaction n(c);
    n.exec_params("SELECT pg_advisory_unlock($1)", kLock);
    return version;
}

bool Pool::healthy() {
    try {
        return transact([](pqxx::work& tx) { return tx.exec("SELECT 1").size() == 1; });
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace server
