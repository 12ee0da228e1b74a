#pragma once

#include <string>

#include <nlohmann/json.hpp>
#include <pqxx/pqxx>

namespace server {

/// The class at a glance: every child's minutes this week, answers, accuracy per operation
/// over 30 days, streak of days played and stars.
nlohmann::json class_overview(pqxx::work& tx, long long klass);

/// One child's figures (answers, accuracy and median time per operation over 7 and 30 days,
/// minutes on each of the last 7 days, the questions most often answered wrong), or null when
/// the child is not in the class.
nlohmann::json child_figures(pqxx::work& tx, long long klass, long long member);

/// Every answer of the class as CSV, one row an answer, with the child's name.
std::string class_csv(pqxx::work& tx, long long klass);

/// One CSV cell: quoted when it holds a separator (comma or semicolon), a quote or a line
/// break, and led by ' when a spreadsheet would take it for a formula.
std::string csv_cell(const std::string& text);

}  // namespace server
