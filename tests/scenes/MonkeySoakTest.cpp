// A deterministic "monkey" that plays the real game headless the way an impatient child would:
// random presses on whatever button is showing, bursts of frames, odd frame lengths, stray keys
// and odd values in the store. After every action the game's invariants are checked, so a
// crash, a sanitizer report or a broken rule shows up with the seed and step that found it.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "game/grown-ups/eltern.h"
#include "game/grown-ups/elterntor.h"
#include "game/practice/addieren.h"
#include "game/practice/addierenl.h"
#include "game/practice/mmsicher.h"
#include "game/practice/mmultip1.h"
#include "game/run/addierenmm.h"
#include "game/run/mmultip.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

constexpr int kSteps = 15000;

// STARSUMS_MONKEY_STEPS=<n> plays longer (or shorter) for a soak by hand.
int steps() {
    const char* v = std::getenv("STARSUMS_MONKEY_STEPS");
    const int n = v != nullptr ? std::atoi(v) : 0;
    // atoi gives 0 for text that does not start with a number, so an unset, unreadable, zero or
    // negative value falls back to kSteps.
    return n > 0 ? n : kSteps;
}
// The results of find_mode() for these values are used below without a null check, so a number
// added here must be one that find_mode() knows.
constexpr std::int32_t kCatalogue[] = {1, 2, 3, 4, 5, 6, game::kMixedMode};

// Error lines the game writes on purpose during such play. Anything else is a finding.
bool expected_error(const std::string& line) {
    (void)line;
    // With no exceptions listed, each error line counts as unexpected and fails the test at the
    // end.
    return false;
}

// Filled by Monkey during play and read by the test afterwards. The entered scenes, won and lost
// runs and unexpected errors decide the result; the other counters just go into the printed
// summary.
struct Tally {
    std::map<int, int> entered;  // scene index -> times started
    int won = 0;
    int lost = 0;
    int presses = 0;
    int answers_right = 0;
    int resets = 0;
    int store_writes = 0;
    std::vector<std::string> unexpected_errors;
};

// Owns one engine and plays it step by step: act() does one random thing, collect_errors() empties
// the log, and check() tests the invariants. The choices come from m_rng alone, so a seed repeats
// the same play as long as the game behaves the same. The scene callback holds this pointer, so
// the object must stay where it was built.
class Monkey {
  public:
    // Device, random seed and data folder are set before the scenes are registered, and no scene
    // is loaded here; play() does that, when the callback is already in place.
    Monkey(std::uint32_t seed, const engine::DeviceInfo& device) : m_rng(seed) {
        engine.log().set_echo(false);
        engine.device().set(device);
        engine.random().seed(seed);
        // The grown-ups' screen's export writes here.
        char folder[] = "/tmp/starsums-monkey-XXXXXX";
        // mkdtemp writes the final name into the array it is given, so a writable array is needed.
        // On failure m_folder stays empty and the destructor removes nothing.
        if (mkdtemp(folder) != nullptr) m_folder = folder;
        engine.settings().data_dir = m_folder;
        scenes::register_all(engine.scenes());
        // Points the quiz pointers at the scene that has just started. They are reset before the
        // lookups, so a scene without a quiz leaves null behind and not pointers into the scene
        // that ended.
        engine.scenes().set_on_scene_started([this](engine::Scene& s) {
            ++tally.entered[s.index()];
            m_run = s.first<game::mmultip>();
            m_times_run = s.first<game::addierenmm>();
            m_run_counted = false;
            m_answer = nullptr;
            m_answers_open = nullptr;
            if (m_run != nullptr) {
                m_answer = &m_run->h;
                m_answers_open = &m_run->o;
            } else if (m_times_run != nullptr) {
                m_answer = &m_times_run->h;
                m_answers_open = &m_times_run->o;
            } else if (auto* d = s.first<game::mmsicher>()) {
                m_answer = &d->h;
            } else if (auto* d1 = s.first<game::mmultip1>()) {
                m_answer = &d1->h;
            } else if (auto* d2 = s.first<game::addieren>()) {
                m_answer = &d2->h;
            } else if (auto* d3 = s.first<game::addierenl>()) {
                m_answer = &d3->h;
            }
        });
    }

    /// Plays `steps` random actions; returns false (with a failure added) at the first broken
    /// invariant.
    bool play(int steps) {
        // Loads the first scene at once instead of waiting for a frame, so that the first action
        // finds a scene to act on.
        if (!engine.scenes().load_now(0)) {
            ADD_FAILURE() << "scene 0 did not load";
            return false;
        }
        // The baseline is taken after the load, so whatever the first scene stores while starting
        // belongs to it.
        remember();
        for (m_step = 0; m_step < steps; ++m_step) {
            act();
            // Errors are gathered before the check, so the lines of a step that breaks an
            // invariant are still reported.
            collect_errors();
            if (!check()) return false;
        }
        return true;
    }

    ~Monkey() {
        // The error_code overload keeps a file system error from being thrown out of the
        // destructor.
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }

    engine::Engine engine;
    Tally tally;

  private:
    // Gives 0 to n - 1, so n must be at least 1, and a test such as pick(10) < 4 holds in 4 of 10
    // cases. The standard does not fix how the distribution uses the generator, so one seed may
    // play differently with another standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // Takes a braced list as an array, so the elements of one call must share a type. T and N are
    // deduced from the list.
    template <class T, std::size_t N>
    T pick_of(const T (&values)[N]) {
        return values[pick(static_cast<int>(N))];
    }

    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine.frame(dt);
            // Looks after each frame and not just after the burst, since a run can end, and its
            // scene can change, in the middle of up to 120 frames.
            watch_run();
        }
    }

    // Counts each run once, when its result panel opens.
    void watch_run() {
        if (m_run_counted) return;
        const bool won =
            m_run != nullptr ? m_run->jjj != 0 : m_times_run != nullptr && m_times_run->jjj != 0;
        // A loss is recognised at the value 2 of kkk, not at just any value other than 0. Should
        // both conditions hold in one frame, the run counts as won.
        const bool lost =
            m_run != nullptr ? m_run->kkk == 2 : m_times_run != nullptr && m_times_run->kkk == 2;
        if (won) {
            ++tally.won;
            m_run_counted = true;
        } else if (lost) {
            ++tally.lost;
            m_run_counted = true;
        }
    }

    // Collects the buttons a player could press now: shown, with all their parents, and
    // interactable. The pointers belong to the active scene and must not be kept across a frame
    // that may change it.
    std::vector<engine::Button*> pressable() {
        std::vector<engine::Button*> out;
        engine::Scene* s = engine.scenes().active();
        if (s == nullptr) return out;
        for (engine::Button* b : s->all<engine::Button>()) {
            if (b->object().active_in_hierarchy() && b->interactable()) out.push_back(b);
        }
        return out;
    }

    // Recognises the buttons that empty the store, one by its full path, the other by its object
    // name wherever it stands. A further button of this kind has to be added here, or its press is
    // neither kept rare nor announced to check().
    static bool clears_store(const engine::Button& b) {
        const std::string p = b.object().path();
        return p == "Canvas/Sure/Card/Yes" || b.object().name() == "Wipe";
    }

    void press(engine::Button& b) {
        m_last = "press " + b.object().path();
        if (clears_store(b)) {
            // Tells check() that counters may fall in this step; remember() takes the mark away
            // again.
            m_cleared = true;
            ++tally.resets;
        }
        ++tally.presses;
        b.press();
    }

    // Tries the likely actions in a fixed order: the gate, resuming, the right answer, the result
    // panel, then any button. A chance that fails, or a wanted button that is not pressable, falls
    // through to the next. So the right answer can still be hit by the free choice at the end.
    void press_something() {
        std::vector<engine::Button*> buttons = pressable();
        if (buttons.empty()) {
            m_last = "press (nothing to press)";
            frames(1, 1.0f / 60.0f);
            return;
        }
        // A grown-up at the gate types the right product now and then.
        game::elterntor* gate = engine.scenes().active()->first<game::elterntor>();
        if (gate != nullptr && gate->panel != nullptr && gate->panel->active_in_hierarchy() &&
            pick(10) < 4) {
            m_last = "gate: the right product";
            // Types the product digit by digit from the left: 7 * 8 gives "56", so ziffer(5) and
            // then ziffer(6), before pruefen() judges the entry. This way through the gate does
            // not count as a press.
            for (char c : std::to_string(gate->a * gate->b)) gate->ziffer(c - '0');
            gate->pruefen();
            return;
        }
        // A paused run is mostly resumed, and the pause button is found now and then, not
        // at every press.
        if (m_answer != nullptr && engine.game_paused() && pick(10) < 8) {
            for (engine::Button* b : buttons) {
                if (b->object().name() == "Weiter") {
                    press(*b);
                    return;
                }
            }
        }
        // Lean toward the buttons that lead on, so the monkey plays whole runs.
        if (m_answer != nullptr) {
            // A quiz with a flag takes answers while the flag is 2. One without a flag counts as
            // open throughout.
            const bool open = m_answers_open == nullptr || *m_answers_open == 2;
            if (open && pick(10) < 7) {
                // The buttons are named by number: a correct answer of 3 looks for "Answer3".
                const std::string want = "Answer" + std::to_string(*m_answer);
                for (engine::Button* b : buttons) {
                    if (b->object().name() == want) {
                        ++tally.answers_right;
                        press(*b);
                        return;
                    }
                }
            }
            // The list handed in holds nothing hidden, so choices stays empty until one of these
            // buttons shows. Then 6 of 10 tries take one of them, each equally likely.
            std::vector<engine::Button*> choices;
            for (engine::Button* b : buttons) {
                const std::string& n = b->object().name();
                if (n == "m1" || n == "m3" || n == "m5") choices.push_back(b);
            }
            if (!choices.empty() && pick(10) < 6) {
                press(*choices[static_cast<std::size_t>(pick(static_cast<int>(choices.size())))]);
                return;
            }
        }
        engine::Button* b =
            buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
        // One pause in four goes through. Otherwise the step ends without a press and without a
        // frame.
        if (b->object().name() == "PauseButton" && pick(4) != 0) {
            m_last = "press (thought better of pausing)";
            return;
        }
        // The wipes are rare: a child who finds them presses them, but not every time.
        if (clears_store(*b) && pick(5) != 0) {
            b = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
            if (clears_store(*b)) {
                m_last = "press (skipped a wipe)";
                return;
            }
        }
        press(*b);
        // Impatient fingers: a second tap lands before the next frame, on the same button
        // or another one still showing (presses never end a scene before the frame ends).
        if (pick(8) == 0) {
            // The second button comes from the list made before the first press. Its pointers
            // still hold, because no frame has run since.
            engine::Button* again =
                pick(2) == 0
                    ? b
                    : buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
            if (!clears_store(*again)) {
                press(*again);
                // press() overwrites m_last, so the note can be added just after it.
                m_last += " (double tap)";
            }
        }
    }

    // Writes straight into the store, as a damaged or edited file would, and runs no frame; the
    // game meets the value when it next reads the key. The star keys and the tier counters are
    // left out, since check() would take a lowered counter for a broken rule.
    void write_odd_value() {
        auto& prefs = engine.prefs();
        ++tally.store_writes;
        std::ostringstream what;
        switch (pick(10)) {
            case 0: {
                const std::int32_t v = pick_of({0, 1, 2, 3, 4, 5, 6, 7, 2107, -1, INT_MAX});
                prefs.set_int(game::keys::modus, v);
                what << "modus=" << v;
                break;
            }
            case 1: {
                const std::int32_t v = pick_of({0, 3, 11, 38, -5, INT_MAX});
                prefs.set_int(game::keys::spalter, v);
                what << "spalter=" << v;
                break;
            }
            case 2: {
                const std::int32_t v = pick_of({0, 1, 2, 11, 12, -1});
                prefs.set_int(game::keys::sprache, v);
                what << "sprache=" << v;
                break;
            }
            case 3: {
                const char* key = pick_of({game::keys::xp0, game::keys::level0});
                const std::int32_t v = pick_of({0, 999, 1000, -1000, 100000});
                prefs.set_int(key, v);
                what << key << "=" << v;
                break;
            }
            case 4: {
                // A negative maximum fills the bar without ever finishing it: kept rare.
                const std::int32_t v = pick(10) == 0 ? -1000 : pick_of({0, 999, 1000, 100000});
                prefs.set_int(game::keys::max, v);
                what << "max=" << v;
                break;
            }
            case 5: {
                const game::Mode* mode = game::find_mode(pick_of(kCatalogue));
                const std::string key =
                    pick(2) == 0 ? game::keys::s1(mode->suffix) : game::keys::s2(mode->suffix);
                const std::int32_t v = pick_of({0, 1, -3, 2, 50, 1000, INT_MAX});
                prefs.set_int(key, v);
                what << key << "=" << v;
                break;
            }
            case 6: {
                // The level the next run plays, as a damaged store might hold it.
                const game::Mode* mode = game::find_mode(pick_of(kCatalogue));
                const std::string s = mode->suffix;
                // Gives the three keys equal chances: 1/3 for the first, then half of the
                // remaining 2/3 for each of the others.
                const std::string key = pick(3) == 0   ? game::keys::level(s)
                                        : pick(2) == 0 ? game::keys::levellos(s)
                                                       : game::keys::splevel(s);
                // The tiers begin at 1, 36 and 71, so 35 and 36 lie on both sides of the first
                // border, while 105 and 106 are the last level of the third tier and the number
                // after it.
                const std::int32_t v = pick_of({0, 1, 35, 36, 105, 106, -1, INT_MAX});
                prefs.set_int(key, v);
                what << key << "=" << v;
                break;
            }
            case 7: {
                // The daily challenge's own keys as an outside edit might leave them.
                const char* key = pick_of({game::keys::LastReward, game::keys::tagx,
                                           game::keys::DebugTime, game::keys::verlorentimer});
                const std::int32_t v = pick_of({-1, 0, 1, 2, 4, 7, 8, INT_MAX, INT_MIN});
                prefs.set_int(key, v);
                what << key << "=" << v;
                // One time in three the reward time is replaced too: by an empty text, one that is
                // no date, the very end of the year 9999, or an ordinary time with an offset.
                if (pick(3) == 0) {
                    const char* text = pick_of({"", "garbage", "9999-12-31T23:59:59.9999999+00:00",
                                                "2026-12-23T18:00:00.0000000+01:00"});
                    prefs.set_string(game::keys::LastRewardTime, text);
                    what << ", LastRewardTime=\"" << text << "\"";
                }
                break;
            }
            case 8: {
                // The device clock moves on (a night, a day, two) or is set back.
                const double hours = pick_of({1.0, 10.0, 30.0, 50.0, -24.0});
                // The jump starts from the current clock, so several of them add up, and -24 can
                // undo part of the earlier ones.
                engine.clock().set(engine.clock().now() + engine::TimeSpan::from_hours(hours));
                what << "clock " << hours << " h";
                break;
            }
            // Reached for 9 alone, as the cases above cover 0 to 8.
            default:
                prefs.set_int(game::keys::daily, 2);
                what << "daily=2";
                break;
        }
        m_last = "store " + what.str();
    }

    void act() {
        // Out of 100 steps about 45 press, 30 run a burst of frames, 5 run an empty frame, 5 a
        // long one, 5 send a key and 10 write to the store. A press usually runs no frame itself,
        // so a scene change it asks for happens in a later step that does.
        const int r = pick(100);
        if (r < 45) {
            press_something();
        } else if (r < 75) {
            const int n = 1 + pick(120);
            // At 1/60 s a frame, a burst lasts from one frame up to 120 frames, or 2 s of play.
            m_last = "frames " + std::to_string(n);
            frames(n, 1.0f / 60.0f);
        } else if (r < 80) {
            m_last = "frame 0 s";
            // No time passes here, which shows up code that divides by the frame time or expects
            // it to be above 0.
            frames(1, 0.0f);
        } else if (r < 85) {
            m_last = "frame 0.5 s";
            // As much time as 30 ordinary frames in a single jump, so timers may skip past a limit
            // instead of landing near it.
            frames(1, 0.5f);
        } else if (r < 90) {
            const engine::Key keys[] = {engine::Key::A,      engine::Key::Escape,
                                        engine::Key::Digit1, engine::Key::Digit2,
                                        engine::Key::Digit3, engine::Key::Digit4};
            // Must keep the order of keys, as one index picks from both, and pick(6) must match
            // their length.
            const char* names[] = {"A", "Escape", "1", "2", "3", "4"};
            const int k = pick(6);
            m_last = std::string("key ") + names[k];
            engine.input().queue_key(keys[k]);
            frames(1, 1.0f / 60.0f);
        } else {
            write_odd_value();
        }
    }

    // Taking the lines out of the log after each action ties an error to the step that caused it.
    // An error does not stop the play; the test reports them all at the end.
    void collect_errors() {
        for (const engine::Log::Line& line : engine.log().take_lines()) {
            if (line.level != engine::Log::Level::Error || expected_error(line.text)) continue;
            tally.unexpected_errors.push_back(where() + ": " + line.text);
        }
    }

    std::string where() {
        return "step " + std::to_string(m_step) + " (" + m_last + ", scene " +
               std::to_string(engine.scenes().active_index()) + ")";
    }

    // The counters that only ever grow while the store is not wiped.
    std::map<std::string, std::int32_t> growing() {
        std::map<std::string, std::int32_t> out;
        auto& prefs = engine.prefs();
        for (std::int32_t m : kCatalogue) {
            const game::Mode* mode = game::find_mode(m);
            out[mode->star_total_key] = prefs.get_int(mode->star_total_key);
            // tier_counter() names the counter of the tier a level belongs to, so one level from
            // each tier is enough. With the star total that makes four values a mode, 28 at most.
            for (std::int32_t g : {1, 36, 71}) {
                const std::string k = game::keys::tier_counter(g, mode->suffix);
                out[k] = prefs.get_int(k);
            }
        }
        return out;
    }

    // Makes the present state the one that later steps are compared with. Called at the start of
    // play and after a wipe.
    void remember() {
        m_growing = growing();
        m_size = engine.prefs().size();
        m_cleared = false;
    }

    // Returns false so that check() can report and leave in one statement.
    bool fail(const std::string& what) {
        ADD_FAILURE() << where() << ": " << what;
        return false;
    }

    // Stops at the first broken rule. The scene index is tested first because the lines below use
    // the active scene without a null check.
    bool check() {
        auto& prefs = engine.prefs();
        const int index = engine.scenes().active_index();
        // Takes kTrickyFacts as the highest index, so a scene placed after it in the catalogue
        // would be reported here until this limit is moved.
        if (index < 0 || index > scenes::kTrickyFacts) {
            return fail("active scene " + std::to_string(index));
        }
        if (engine.history().size() > engine::AnswerHistory::max_kept) {
            return fail("history holds " + std::to_string(engine.history().size()));
        }
        if (m_cleared && !engine.history().empty()) return fail("a wipe left the history");
        if (const game::eltern* grown = engine.scenes().active()->first<game::eltern>()) {
            for (int op = 0; op < game::eltern::kOperations; ++op) {
                // The counts must nest: 5 right out of 8, with 20 in the longer count, passes,
                // while 9 right out of 8 fails, and so does 8 against a longer count of 7.
                if (grown->richtig7[op] > grown->antworten7[op] ||
                    grown->antworten7[op] > grown->antworten30[op] || grown->quote30[op] > 100) {
                    return fail("grown-ups' figures of operation " + std::to_string(op + 1));
                }
            }
        }

        // Time stands still exactly while the pause menu is open, and the menu then shows.
        const bool paused = engine.game_paused();
        // Catches both directions: a pause with time running, and stopped time without a pause.
        if (paused != (engine.time().time_scale() == 0.0f)) return fail("pause and time apart");
        if (paused) {
            const engine::Object* menu = engine.scenes().active()->find("Canvas/Pause/PauseMenuUi");
            if (menu == nullptr || !menu->active_in_hierarchy()) return fail("paused, no menu");
        }

        if (const auto* v = prefs.find(game::keys::volume)) {
            if (const float* f = std::get_if<float>(v)) {
                // Written as a negated range so that NaN fails too, since a comparison with NaN is
                // false. A missing volume, or one stored as another type, is passed over.
                if (!(*f >= 0.0f && *f <= 1.0f)) return fail("volume " + std::to_string(*f));
            }
        }

        // The store may hold a mode number such as 7 or -1 that has no mode, and then there are no
        // star keys to look at.
        if (const game::Mode* mode = game::find_mode(prefs.get_int(game::keys::modus))) {
            std::vector<std::int32_t> levels;
            for (std::int32_t g = 1; g <= 3 * game::kLevelsPerTier; ++g) levels.push_back(g);
            // The run's own level is added because odd store values can put it outside the regular
            // range, for instance at 106 or -1.
            if (m_run != nullptr) levels.push_back(m_run->level2);
            for (std::int32_t g : levels) {
                const std::string k = game::keys::star(g, mode->suffix);
                if (prefs.get_int(k) > 3) {
                    return fail("star key " + k + " holds " + std::to_string(prefs.get_int(k)));
                }
            }
        }

        // The multiplication run writes the multiplication mode's star keys whatever "modus" holds.
        if (m_times_run != nullptr) {
            const std::string k = game::keys::star(m_times_run->level2, "");
            if (prefs.get_int(k) > 3) {
                return fail("star key " + k + " holds " + std::to_string(prefs.get_int(k)));
            }
        }

        // A wipe (or a store that shrank) starts the bookkeeping afresh.
        if (m_cleared || prefs.size() < m_size) {
            remember();
            return true;
        }
        const auto now = growing();
        for (const auto& [key, before] : m_growing) {
            // growing() builds the same keys on each call, so at() finds them all.
            const std::int32_t after = now.at(key);
            if (after < before) {
                return fail(key + " went down from " + std::to_string(before) + " to " +
                            std::to_string(after));
            }
        }
        // The baseline moves up with the counters, so a rise from 5 to 6 followed by a fall to 5
        // is caught, though 5 was once the right value.
        m_growing = now;
        m_size = prefs.size();
        return true;
    }

    // Separate from the engine's generator, though both get the same seed. Random draws made by
    // the game therefore do not shift the monkey's choices.
    std::mt19937 m_rng;
    std::string m_folder;
    int m_step = 0;
    // The latest action in words, used by where() to describe an error or a broken rule.
    std::string m_last = "start";
    // Not owned: these two point into the running scene and are set anew by the scene callback.
    game::mmultip* m_run = nullptr;
    game::addierenmm* m_times_run = nullptr;
    // The correct button of the question showing, and whether presses are taken now (no flag:
    // always), for whichever quiz the scene plays.
    const std::int32_t* m_answer = nullptr;
    const std::int32_t* m_answers_open = nullptr;
    bool m_run_counted = false;
    bool m_cleared = false;
    // The number of stored entries at the last check, against which a shrunken store is noticed.
    std::size_t m_size = 0;
    std::map<std::string, std::int32_t> m_growing;
};

struct Play {
    std::uint32_t seed;
    const char* platform;
    const char* model;
    int width;
    int height;
    float dpi;
};

// Names the case in test listings (ctest shows it), instead of the raw bytes of the struct.
void PrintTo(const Play& play, std::ostream* os) {
    *os << "seed " << play.seed << " on " << play.model;
}

class MonkeySoak : public ::testing::TestWithParam<Play> {};

TEST_P(MonkeySoak, PlaysWithoutBreakingTheGame) {
    const Play& play = GetParam();
    const std::uint32_t seed = play.seed;
    engine::DeviceInfo device;
    device.platform = play.platform;
    device.model = play.model;
    device.width = play.width;
    device.height = play.height;
    device.dpi = play.dpi;
    device.safe_area = {0.0f, 0.0f, static_cast<float>(play.width),
                        static_cast<float>(play.height)};
    Monkey monkey(seed, device);
    const auto t0 = std::chrono::steady_clock::now();
    const int n = steps();
    // The result is kept and asserted after the summary, so a failed play still prints what it had
    // reached.
    const bool ok = monkey.play(n);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    const Tally& t = monkey.tally;
    std::ostringstream summary;
    summary << "seed " << seed << " on " << play.model << ": " << n << " steps in " << seconds
            << " s, " << t.presses << " presses (" << t.answers_right << " right answers), "
            << t.store_writes << " odd store values, " << t.resets << " wipes; runs won " << t.won
            << ", lost " << t.lost << "; scenes entered";
    for (const auto& [index, count] : t.entered) summary << " " << index << ":" << count;
    std::cout << summary.str() << std::endl;
    RecordProperty("summary", summary.str());

    EXPECT_TRUE(ok);
    for (const std::string& e : t.unexpected_errors) ADD_FAILURE() << "error line at " << e;

    // The monkey must get round the whole game, not stay stuck on one screen.
    const auto reached = [&t](int i) { return t.entered.count(i) != 0; };
    EXPECT_TRUE(reached(scenes::kMainMenu));
    EXPECT_TRUE(reached(scenes::kLevelRun));
    // Which map opens depends on the device, so either of them will do.
    EXPECT_TRUE(reached(scenes::kLevelMapPhone) || reached(scenes::kLevelMapTablet));
    EXPECT_TRUE(reached(scenes::kModeSelection));
    EXPECT_TRUE(reached(scenes::kDailyChallenge));
    EXPECT_TRUE(reached(scenes::kPractice));
    int practice_scenes = 0;
    // Relies on the practice scenes having consecutive indices between these two. kTrickyFacts
    // lies outside the range and is added by itself below.
    for (int i = scenes::kMultiplicationRun; i <= scenes::kPowersDrill; ++i) {
        practice_scenes += reached(i) ? 1 : 0;
    }
    practice_scenes += reached(scenes::kTrickyFacts) ? 1 : 0;
    EXPECT_GE(practice_scenes, 3);
    // These goals suit the default number of steps. A much shorter play set through the
    // environment can miss them although no rule was broken.
    EXPECT_GT(t.won, 0);
    EXPECT_GT(t.lost, 0);
}

// Each seed goes with one device, which makes four cases and not all combinations. Two of the
// devices get the phone map and two the tablet map.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak,
                         ::testing::Values(Play{1u, "Linux", "Desktop", 1920, 1080, 96.0f},
                                           Play{7u, "Android", "Phone", 2400, 1080, 400.0f},
                                           Play{2024u, "Android", "Tablet", 1920, 1200, 224.0f},
                                           Play{99u, "iOS", "iPad13,4", 2388, 1668, 264.0f}));

}  // namespace
