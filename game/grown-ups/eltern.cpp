/*
 * Fills a screen with figures about a child's practice, taken from the answer history and the
 * stored progress. At scene start one HistorySummary is worked out and copied into public fields,
 * and labels and bars are written from it. Helpers then draw the rows per operation, the line
 * about a changed pace and the levels; the first two read the fields, so they may run only after
 * the copy. Later answers do not change the figures until the start hook runs again. The export
 * stands apart: it reads the history and the clock anew when pressed.
 */
#include "game/grown-ups/eltern.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/grown-ups/HistoryExport.h"
#include "game/grown-ups/HistorySummary.h"
#include "game/language/sprache.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The figures' text helpers, by their short names.
constexpr auto fill = &HistorySummary::fill;
constexpr auto one_decimal = &HistorySummary::one_decimal;
constexpr auto fact_text = &HistorySummary::fact_text;

// Row m of offen, sterne and stufe belongs to the mode at place m here. A new order would
// therefore move modes to other labels, while the field names, built from the mode's number, would
// stay right.
constexpr std::int32_t kCatalogue[eltern::kModes] = {
    kMultiplication, kAddition, kDivision, kSubtraction, kSquares, kRoots, kMixedMode};
// The median bar is full at this many seconds; slower medians fill it too.
constexpr float kMedianBarSeconds = 10.0f;

// Sets a bar's fill to a share of its full length, growing from the left; an empty share
// hides it (a panel of no width would still show its rounded ends).
void fill_across(engine::Object* bar, float full, float share) {
    if (bar == nullptr) return;
    share = std::clamp(share, 0.0f, 1.0f);
    bar->set_active(share > 0.0f);
    const engine::Vec2 size = bar->size();
    // The position is the bar's centre, so it moves with the width to keep the left edge still.
    // With full 240 and share 0.25, w is 60 and x is -120 + 30 = -90, and the bar spans -120 to
    // -60.
    const float w = full * share;
    bar->set_size({w, size.y});
    engine::Vec3 p = bar->local_position();
    p.x = -full / 2.0f + w / 2.0f;
    bar->set_local_position(p);
}

// The same upwards from the bottom, for the week's columns.
void fill_up(engine::Object* bar, float full, float share) {
    if (bar == nullptr) return;
    share = std::clamp(share, 0.0f, 1.0f);
    bar->set_active(share > 0.0f);
    const engine::Vec2 size = bar->size();
    // Here y counts downwards, so the bottom edge stays at full / 2. With full 200 and share 0.5,
    // h is 100 and y is 100 - 50 = 50, and the column spans 0 to 100.
    const float h = full * share;
    bar->set_size({size.x, h});
    engine::Vec3 p = bar->local_position();
    p.y = full / 2.0f - h / 2.0f;
    bar->set_local_position(p);
}

// Keeps the first ten characters, year, month and day (YYYY-MM-DD), and drops the time. Both the
// lines of the hardest facts and the export's file name use it.
std::string date_text(const engine::DateTime& when) {
    // The ISO date reads the same in every language.
    return when.format_o().substr(0, 10);
}

}  // namespace

void eltern::declare(engine::Fields& f) {
    f.add("leer", leer,
          "true while the history is empty and the explanation shows instead of the charts");
    f.add("antworten", antworten, "answers kept in the history");
    // Field names count from 1 while the arrays count from 0: "quote7_1" is quote7[0].
    for (int i = 0; i < kOperations; ++i) {
        const std::string n = std::to_string(i + 1);
        const auto k = static_cast<std::size_t>(i);
        f.add("antworten7_" + n, antworten7[k],
              "answers to this operation (1 to 6) in the last 7 days");
        f.add("richtig7_" + n, richtig7[k],
              "right answers to this operation (1 to 6) in the last 7 days");
        f.add("quote7_" + n, quote7[k],
              "percent right for this operation (1 to 6) in the last 7 days; -1 without answers");
        f.add("antworten30_" + n, antworten30[k],
              "answers to this operation (1 to 6) in the last 30 days");
        f.add("richtig30_" + n, richtig30[k],
              "right answers to this operation (1 to 6) in the last 30 days");
        f.add("quote30_" + n, quote30[k],
              "percent right for this operation (1 to 6) in the last 30 days; -1 without answers");
        f.add("median_" + n, median[k],
              "median seconds of an answer to this operation (1 to 6); -1 without answers");
    }
    for (int i = 0; i < kFacts; ++i)
        f.add("fakt" + std::to_string(i + 1), fakt[i],
              "one of the five hardest facts as the screen shows it; empty when fewer");
    for (int i = 0; i < kDays; ++i)
        f.add("minuten" + std::to_string(i + 1), minuten[i],
              "minutes spent answering on one of the last 7 days, today last");
    f.add("serie", serie, "the daily streak (\"tagx\")");
    // The name carries the mode's number from kCatalogue, not its row m, and the tier index from
    // 0.
    for (int m = 0; m < kModes; ++m) {
        for (int t = 0; t < kTiers; ++t) {
            const std::string n = std::to_string(kCatalogue[m]) + "_" + std::to_string(t);
            f.add("offen" + n, offen[m][t],
                  "levels open in this mode and tier (named by the mode's number and the tier "
                  "index)");
            f.add(
                "sterne" + n, sterne[m][t],
                "stars won in this mode and tier (named by the mode's number and the tier index)");
        }
    }
    f.add("tempo30", tempo30, "answers of the last 30 days played at a pace a grown-up changed");
    f.add("vorgesehen30", vorgesehen30, "answers of the last 30 days played as designed");
    f.add("vorgesehenquote30", vorgesehenquote30,
          "percent right of the last 30 days' answers played as designed (-1: none)");
    f.add("vorgesehenmedian30", vorgesehenmedian30,
          "median seconds of the last 30 days' answers played as designed (-1: none)");
    f.add("tempozeile", tempozeile, "the line about the answers played at a changed pace");
    f.add("exportiert", exportiert, "the file of the last export");
    f.add("exportfehler", exportfehler, "why the last export failed");
    f.add("leerpanel", leerpanel, "the explanation shown while the history is empty");
    f.add("inhalt", inhalt, "the charts, shown once there are answers");
    f.add("serietext", serietext, "the label of the daily streak");
    f.add("exporttext", exporttext, "the line that tells where the export went or why it failed");
    for (int i = 0; i < kFacts; ++i)
        f.add("faktzeile" + std::to_string(i + 1), faktzeile[i],
              "the line of one of the five hardest facts");
    f.add("keinfehler", keinfehler, "the words shown while no question was answered wrong");
    f.op("zurueck", "goes back to the main menu", [this] { zurueck(); });
    f.op("exportieren", "writes the answer history as CSV into the data folder",
         [this] { exportieren(); });
}

// Gives the fallback both for a missing reference and for an empty translation, so a label never
// loses its text or its number places. It relies on sprache having picked endwort in its early
// start hook, before this component's start hook runs.
std::string eltern::word(const sprache* w, const char* fallback) const {
    return w != nullptr && !w->endwort.empty() ? w->endwort : std::string(fallback);
}

void eltern::start() {
    const engine::AnswerHistory& history = engine().history();
    // The clock is read once for the whole summary, so the 7-day and 30-day figures end at the
    // same moment.
    const HistorySummary s = HistorySummary::of(history, engine().clock().now());
    antworten = s.total;
    leer = s.total == 0;
    set_active(leerpanel, leer);
    set_active(inhalt, !leer);

    for (int i = 0; i < kOperations; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const HistorySummary::Operation& o = s.operations[k];
        antworten7[k] = o.answers7;
        richtig7[k] = o.right7;
        quote7[k] = o.accuracy7;
        antworten30[k] = o.answers30;
        richtig30[k] = o.right30;
        quote30[k] = o.accuracy30;
        // The median covers the last 30 days, like the second bar, and has no 7-day counterpart.
        median[k] = o.median30;
    }
    for (int i = 0; i < kFacts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The summary may hold fewer than five facts. Clearing first leaves the remaining entries
        // empty, and their lines are then written as empty text.
        fakt[k].clear();
        if (k < s.hardest.size()) {
            // The places are {0} the question, {1} how often it was wrong, {2} how often it was
            // answered and {3} the day of the last mistake. A translation may reorder them but
            // must keep these numbers.
            const HistorySummary::Fact& f = s.hardest[k];
            fakt[k] = fill(word(wort_fakt, "{0}: {1} of {2} wrong · {3}"),
                           {fact_text(f.question), std::to_string(f.wrong),
                            std::to_string(f.answers), date_text(f.last_wrong)});
        }
        set_text(faktzeile[k], fakt[k]);
    }
    set_active(keinfehler, s.hardest.empty());
    const std::string comma = word(wort_komma, ".");
    // The columns are scaled to the busiest day, not to a fixed number of minutes: days of 10, 5
    // and 0 minutes give a full, a half and a hidden column. In a week without play most stays 0,
    // and the test below avoids dividing by it.
    float most = 0.0f;
    for (float m : s.minutes) most = std::max(most, m);
    for (int d = 0; d < kDays; ++d) {
        const auto k = static_cast<std::size_t>(d);
        minuten[k] = s.minutes[k];
        fill_up(tagbalken[k], tagbalkenhoehe, most > 0.0f ? s.minutes[k] / most : 0.0f);
        // A day with a little play shows at least 0.1, not a misleading 0.0.
        set_text(tagwert[k],
                 s.minutes[k] > 0.0f ? one_decimal(std::max(s.minutes[k], 0.1f), comma) : "");
        // The weekday is an index into wochentag, which starts with Monday, so it has to lie
        // between 0 and 6. The names move along with the days because the last column is today.
        const auto weekday = static_cast<std::size_t>(s.weekdays[k]);
        set_text(tagname[k], word(wochentag[weekday], "?"));
    }
    tempo30 = s.designed.changed30;
    vorgesehen30 = s.designed.answers30;
    vorgesehenquote30 = s.designed.accuracy30;
    vorgesehenmedian30 = s.designed.median30;
    serie = engine().prefs().get_int(keys::tagx);
    set_text(serietext, fill(word(wort_serie, "Daily streak: {0}"), {std::to_string(serie)}));

    // Has to follow the copying above, since the rows are built from the fields and not from the
    // summary.
    show_operations();
    show_levels();
}

void eltern::show_operations() {
    const std::string share = word(wort_anteil, "{0} · {1} %");
    const std::string secs = word(wort_sekunden, "{0} s");
    const std::string comma = word(wort_komma, ".");
    for (int i = 0; i < kOperations; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The number of answers decides, not the percentage. Three answers, all wrong, show as "3
        // · 0 %", while no answers show a dash, so the -1 that stands for "none" never reaches the
        // screen.
        auto cell = [&](std::int32_t answers, std::int32_t accuracy) {
            return answers > 0 ? fill(share, {std::to_string(answers), std::to_string(accuracy)})
                               : std::string("–");
        };
        set_text(text7[k], cell(antworten7[k], quote7[k]));
        set_text(text30[k], cell(antworten30[k], quote30[k]));
        // A median of 0 still counts as a figure and is written out; only the negative mark for
        // "no answers" turns into a dash.
        set_text(textmedian[k], median[k] >= 0.0f ? fill(secs, {one_decimal(median[k], comma)})
                                                  : std::string("–"));
        // Both -1 and 0 percent give an empty share, which hides the bar. 85 percent becomes 0.85,
        // or 204 of the default 240 units.
        fill_across(balken7[k], balkenbreite, quote7[k] > 0 ? quote7[k] / 100.0f : 0.0f);
        fill_across(balken30[k], balkenbreite, quote30[k] > 0 ? quote30[k] / 100.0f : 0.0f);
        // A median of 4 s fills 0.4 of the length, 96 of 240 units. One of 12 s gives 1.2, which
        // fill_across cuts to 1.
        fill_across(balkenmedian[k], balkenbreite,
                    median[k] > 0.0f ? median[k] / kMedianBarSeconds : 0.0f);
    }
    show_pace(share, secs, comma);
}

void eltern::show_pace(const std::string& share, const std::string& secs,
                       const std::string& comma) {
    // Only a history with answers at a changed pace shows the line.
    if (tempozeile != nullptr) set_active(&tempozeile->object(), tempo30 > 0);
    // The line is hidden by now, so its text need not be built.
    if (tempo30 <= 0) return;
    // Each half has its own test, because it is possible that all answers were played at a changed
    // pace. The line then ends in two dashes.
    const std::string designed =
        vorgesehen30 > 0
            ? fill(share, {std::to_string(vorgesehen30), std::to_string(vorgesehenquote30)})
            : std::string("–");
    const std::string time = vorgesehenmedian30 >= 0.0f
                                 ? fill(secs, {one_decimal(vorgesehenmedian30, comma)})
                                 : std::string("–");
    // {1} is the total of both groups, not the answers played as designed: 12 changed and 30
    // designed answers read "12 of 42".
    set_text(tempozeile, fill(word(wort_tempo,
                                   "{0} of {1} answers in 30 days at a changed pace · as "
                                   "designed: {2} · {3}"),
                              {std::to_string(tempo30), std::to_string(tempo30 + vorgesehen30),
                               designed, time}));
}

void eltern::show_levels() {
    auto& prefs = engine().prefs();
    const std::string cell = word(wort_stufe, "{0} open · {1} ★");
    for (int m = 0; m < kModes; ++m) {
        // A number added to kCatalogue must be one that find_mode knows, since the suffix is read
        // from the result straight away.
        const Mode* mode = find_mode(kCatalogue[m]);
        for (int t = 0; t < kTiers; ++t) {
            // Open levels follow the level map's rule: the first three of a tier, and one
            // more for every won run in it.
            const std::int32_t first = global_level(1, t);
            // The stored counter holds the levels opened beyond the first three: 0 gives 3 open
            // and 4 gives 7. A sum of exactly 0, from a counter of -3, is raised to 1. Lower sums
            // end at 0 and high ones at kLevelsPerTier through the clamp.
            std::int32_t open =
                engine::wrap_add(prefs.get_int(keys::tier_counter(first, mode->suffix)), 3);
            if (open == 0) open = 1;
            offen[m][t] = std::clamp(open, 0, kLevelsPerTier);
            std::int32_t stars = 0;
            // Levels count from 1 within a tier, and global_level turns them into the number that
            // the star's key is built from.
            for (std::int32_t level = 1; level <= kLevelsPerTier; ++level) {
                stars = engine::wrap_add(
                    stars, prefs.get_int(keys::star(global_level(level, t), mode->suffix)));
            }
            sterne[m][t] = stars;
            set_text(stufe[m][t],
                     fill(cell, {std::to_string(offen[m][t]), std::to_string(sterne[m][t])}));
        }
    }
}

void eltern::zurueck() {
    engine().scenes().load(scene::kMainMenu);
}

void eltern::exportieren() {
    const std::string& folder = engine().settings().data_dir;
    // Both results are emptied first, so that an earlier export's path or error cannot be taken
    // for this one's. Afterwards the text in exportfehler, not the return value, picks the branch,
    // so a failed export has to leave its reason there.
    exportiert.clear();
    exportfehler.clear();
    // Without this test the path would begin with "/" and point to the root of the file system.
    if (folder.empty()) {
        exportfehler = "no data folder to write into";
    } else {
        // The name changes once a day, so a second export on the same day goes to the same path.
        const std::string path =
            folder + "/starsums-history-" + date_text(engine().clock().now()) + ".csv";
        if (export_history(engine().history(), path, exportfehler)) exportiert = path;
    }
    if (!exportfehler.empty()) {
        // The exact reason goes to the log and stays readable in the field; the screen shows only
        // the translated general words.
        engine().log().error("Export of the answer history failed: " + exportfehler);
        set_text(exporttext, word(wort_fehler, "Could not save the file."));
        return;
    }
    engine().log().info("Answer history exported to " + exportiert);
    set_text(exporttext, fill(word(wort_gespeichert, "Saved: {0}"), {exportiert}));
}

}  // namespace game
