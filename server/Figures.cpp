/*
 * Computes a class's progress figures by querying answers, level_results, members and classes, and
 * returns them as JSON or CSV. The queries read only and run in the transaction the caller passes
 * in. Both JSON builders draw on one per-operation query and on the shared streak and star
 * queries, which bind the class first and the member second. The CSV export passes names,
 * operations, questions and answers through one quoting function.
 */
#include "Figures.h"

namespace server {

using json = nlohmann::json;

namespace {

// Days in a row, up to today or yesterday, on which the child answered at least once.
constexpr const char* kStreak = R"sql(
WITH days AS (SELECT DISTINCT (at AT TIME ZONE 'UTC')::date AS d FROM answers WHERE class_id = $1 AND member_id = $2),
runs AS (SELECT d, d - (row_number() OVER (ORDER BY d))::int AS run FROM days)
SELECT COALESCE((SELECT count(*) FROM runs WHERE run = (SELECT run FROM runs WHERE d = (SELECT max(d) FROM days))
        AND (SELECT max(d) FROM days) >= (now() AT TIME ZONE 'UTC')::date - 1), 0)
)sql";

// Takes the best result of each won level and adds those up, so replaying a level can't pile up
// stars: won with 1 star and later with 3, it counts 3, not 4. Without a win the sum is null,
// which COALESCE turns into 0.
constexpr const char* kStars = R"sql(
SELECT COALESCE(sum(best), 0) FROM (SELECT max(stars) AS best FROM level_results
  WHERE class_id = $1 AND member_id = $2 AND won GROUP BY mode, tier, level) b
)sql";

// The window rolls back from now by whole days. An operation without answers in it has no group,
// so its key is absent rather than zero. Three right answers of four give accuracy 0.75, and
// percentile_cont interpolates, so times of 2 and 4 seconds have a median of 3.
json per_operation(pqxx::work& tx, long long klass, long long member, int days) {
    json out = json::object();
    for (const auto& row :
         tx.exec_params("SELECT operation, count(*), avg(correct::int), percentile_cont(0.5) "
                        "WITHIN GROUP (ORDER BY seconds) "
                        "FROM answers WHERE class_id = $1 AND member_id = $2 AND at > now() - "
                        "$3::interval GROUP BY operation ORDER BY operation",
                        klass, member, std::to_string(days) + " days")) {
        out[row[0].as<std::string>()] = {{"answers", row[1].as<long long>()},
                                         {"accuracy", row[2].as<double>()},
                                         {"median_seconds", row[3].as<double>()}};
    }
    return out;
}

}  // namespace

json class_overview(pqxx::work& tx, long long klass) {
    json children = json::array();
    for (const auto& m : tx.exec_params(
             "SELECT id, name FROM members WHERE class_id = $1 ORDER BY lower(name), id", klass)) {
        const long long id = m[0].as<long long>();
        // An aggregate without GROUP BY yields exactly one row, so [0] holds even for a child with
        // no answers. date_trunc puts the start of the week on Monday.
        const auto week = tx.exec_params(
            "SELECT COALESCE(sum(seconds), 0) / 60.0, count(*) FROM answers WHERE class_id = $1 "
            "AND member_id = $2 "
            "AND at >= date_trunc('week', now())",
            klass, id)[0];
        json accuracy = json::object();
        const json operations = per_operation(tx, klass, id, 30);
        // items() refers to the object it is called on, so operations has to be a named variable
        // that outlives the loop.
        for (const auto& [op, f] : operations.items()) accuracy[op] = f["accuracy"];
        // In the streak query, day minus row number is equal for consecutive days: the 3rd, 4th
        // and 5th, numbered 1, 2 and 3, share one value. Counting the newest day's group gives the
        // run, and a last day of yesterday still counts.
        children.push_back({{"id", id},
                            {"name", m[1].as<std::string>()},
                            {"minutes_this_week", week[0].as<double>()},
                            {"answers_this_week", week[1].as<long long>()},
                            {"accuracy", accuracy},
                            {"streak", tx.exec_params(kStreak, klass, id)[0][0].as<long long>()},
                            {"stars", tx.exec_params(kStars, klass, id)[0][0].as<long long>()}});
    }
    // The first row is read directly, so klass has to name an existing class.
    const std::string name =
        tx.exec_params("SELECT name FROM classes WHERE id = $1", klass)[0][0].as<std::string>();
    return {{"id", klass}, {"name", name}, {"children", children}};
}

json child_figures(pqxx::work& tx, long long klass, long long member) {
    // Matching both ids makes a member of another class look absent, which ends in null before any
    // figure is computed.
    const pqxx::result m =
        tx.exec_params("SELECT name FROM members WHERE id = $1 AND class_id = $2", member, klass);
    if (m.empty()) return nullptr;
    json days = json::array();
    // generate_series supplies the seven UTC days, today included, so a day without answers still
    // appears, with 0 minutes.
    for (const auto& row :
         tx.exec_params("SELECT to_char(d, 'YYYY-MM-DD'), COALESCE((SELECT sum(seconds) FROM "
                        "answers WHERE class_id = $1 AND member_id = $2 "
                        "AND (at AT TIME ZONE 'UTC')::date = d), 0) / 60.0 FROM "
                        "generate_series((now() AT TIME ZONE 'UTC')::date - 6, "
                        "(now() AT TIME ZONE 'UTC')::date, '1 day') AS d ORDER BY d",
                        klass, member)) {
        days.push_back({{"day", row[0].as<std::string>()}, {"minutes", row[1].as<double>()}});
    }
    json hardest = json::array();
    // Ties in wrong answers go to the question asked more often: 3 wrong of 5 comes before 3 wrong
    // of 4.
    for (const auto& row :
         tx.exec_params("SELECT question, operation, count(*) FILTER (WHERE NOT correct), count(*) "
                        "FROM answers "
                        "WHERE class_id = $1 AND member_id = $2 GROUP BY question, operation "
                        "HAVING count(*) FILTER (WHERE NOT correct) > 0 "
                        "ORDER BY 3 DESC, 4 DESC, 1 LIMIT 10",
                        klass, member)) {
        hardest.push_back({{"question", row[0].as<std::string>()},
                           {"operation", row[1].as<std::string>()},
                           {"wrong", row[2].as<long long>()},
                           {"asked", row[3].as<long long>()}});
    }
    return {{"id", member},
            {"name", m[0][0].as<std::string>()},
            {"last_7_days", per_operation(tx, klass, member, 7)},
            {"last_30_days", per_operation(tx, klass, member, 30)},
            {"minutes_per_day", days},
            {"hardest", hardest},
            {"streak", tx.exec_params(kStreak, klass, member)[0][0].as<long long>()},
            {"stars", tx.exec_params(kStars, klass, member)[0][0].as<long long>()}};
}

// The apostrophe goes in before the quoting test, so it ends up inside the quotes: =1,2 becomes
// "'=1,2".
std::string csv_cell(const std::string& text) {
    std::string cell = text;
    if (!cell.empty() && std::string("=+-@\t\r").find(cell[0]) != std::string::npos)
        cell = "'" + cell;
    if (cell.find_first_of(",;\"\n\r") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        // A quote inside a quoted cell is doubled, as CSV readers expect.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The inner join leaves out answers whose member row is gone. Equal times fall back to row_id,
// which keeps a child's rows in a stable order, and a class without answers gives the header
// alone.
std::string class_csv(pqxx::work& tx, long long klass) {
    std::string out = "child,when,mode,operation,tier,level,question,answer,correct,seconds\n";
    for (const auto& row :
         tx.exec_params("SELECT m.name, to_char(a.at AT TIME ZONE 'UTC', "
                        "'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'), a.mode, a.operation, a.tier, a.level, "
                        "a.question, a.answer, a.correct, a.seconds FROM answers a JOIN members m "
                        "ON m.id = a.member_id "
                        "WHERE a.class_id = $1 ORDER BY lower(m.name), a.at, a.row_id",
                        klass)) {
        out += csv_cell(row[0].as<std::string>()) + "," + row[1].as<std::string>() + "," +
               row[2].as<std::string>() + "," + csv_cell(row[3].as<std::string>()) + "," +
               row[4].as<std::string>() + "," + row[5].as<std::string>() + "," +
               csv_cell(row[6].as<std::string>()) + "," + csv_cell(row[7].as<std::string>()) + "," +
               (row[8].as<bool>() ? "1" : "0") + "," + row[9].as<std::string>() + "\n";
    }
    return out;
}

}  // namespace server
