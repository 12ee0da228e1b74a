#pragma once

#include <cstddef>
#include <string>

#include <httplib.h>

#include "Database.h"

namespace server {

/// Limits of what a device may send in one request.
inline constexpr std::size_t kMostRowsPerBatch = 500;
inline constexpr std::size_t kMostBodyBytes = 1 << 20;

/// Tunables of the server (the command line sets them).
struct ApiOptions {
    /// Failed logins per address, and per e-mail address, within kLoginWindowMinutes before
    /// the next try is refused for a while.
    int most_login_failures_per_email = 5;
    int most_login_failures_per_address = 20;
    /// How long a teacher's session lasts.
    int session_hours = 12;
};
inline constexpr int kLoginWindowMinutes = 15;

/// Every route of the server on http: the health check, the teacher's page and its API, and
/// the devices' join and sync. Keeps no state of its own between requests: everything lives in
/// the database, so several servers can serve one database.
void install_routes(httplib::Server& http, Pool& pool, const ApiOptions& options = {});

}  // namespace server
