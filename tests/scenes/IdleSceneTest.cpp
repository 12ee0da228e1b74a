// The game may sleep between frames for as long as next_frame_in() says. These tests hold it to
// that: the same scripted play, driven at 60 frames a second and the sleeping way (one frame
// for the whole wait), must leave everything a player or the store could tell apart the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/onboarding/anfang.h"
#include "game/run/pause.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

using engine::Engine;
using engine::Key;
using engine::PreferenceStore;
using Problem = PreferenceStore::Problem;

constexpr double kFrame = 1.0 / 60.0;
// Timed steps fire in the first frame past their time, and input waits for the next beat at
// 60 frames a second: numbers may differ by two frames' worth.
constexpr double kTolerance = 2.0 / 60.0;

// A store whose writes fail while the shared flag says so, as a disk that fills up would.
class FillingDisk : public PreferenceStore::Backend {
  public:
    explicit FillingDisk(std::shared_ptr<bool> full) : m_full(std::move(full)) {}
    std::map<std::string, PreferenceStore::Value, std::less<>> load() override { return {}; }
    bool save(
        bool,
        const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&) override {
        return !*m_full;
    }
    Problem problem() const override { return *m_full ? Problem::DiskFull : Problem::None; }
    std::string problem_text() const override { return "the disk is full"; }

  private:
    std::shared_ptr<bool> m_full;
};

// One observable value: a text compared exactly, or a number compared within kTolerance.
using Seen = std::variant<std::string, double>;
using Snapshot = std::map<std::string, Seen>;

struct Game {
    Engine engine;
    std::shared_ptr<bool> disk_full = std::make_shared<bool>(false);
    double now = 0.0;   // seconds since the scene was loaded
    double last = 0.0;  // when the last frame ended
    long frames = 0;
};

// What a scripted step does to the game; it runs between frames, as a front end queues input.
using Act = std::function<void(Game&)>;

struct Step {
    double at;
    Act act;
};

struct Script {
    const char* name;
    int scene;
    std::function<void(Game&)> prepare;
    std::vector<Step> steps;
    std::vector<double> checkpoints;
};

// A press on the button at a path, or on the first shown button of that name.
Act press(std::string where) {
    return [where](Game& g) {
        g.engine.input().queue_action([&g, where] {
            engine::Scene& scene = *g.engine.scenes().active();
            engine::Object* o = scene.find(where);
            for (engine::Object* candidate : scene.objects()) {
                if (o == nullptr && candidate->name() == where &&
                    candidate->active_in_hierarchy() && candidate->get<engine::Button>()) {
                    o = candidate;
                }
            }
            if (o == nullptr) return;
            if (auto* b = o->get<engine::Button>()) b->press();
        });
    };
}

Act key(Key k) {
    return [k](Game& g) { g.engine.input().queue_key(k); };
}

// The onboarding card's age slider, dragged to a value.
Act drag_age(float value) {
    return [value](Game& g) {
        g.engine.input().queue_action([&g, value] {
            auto* onboarding = g.engine.scenes().active()->first<game::anfang>();
            if (onboarding != nullptr && onboarding->slider != nullptr) {
                onboarding->slider->set_value(value);
            }
        });
    };
}

// The pause menu's volume slider, dragged to a value.
Act drag_volume(float value) {
    return [value](Game& g) {
        g.engine.input().queue_action([&g, value] {
            auto* menu = g.engine.scenes().active()->first<game::pause>();
            if (menu != nullptr && menu->slider != nullptr) menu->slider->set_value(value);
        });
    };
}

Act type_name(std::string text) {
    return [text](Game& g) {
        g.engine.input().queue_action([&g, text] {
            for (auto* field : g.engine.scenes().active()->all<engine::InputField>()) {
                if (field->object().active_in_hierarchy()) field->type(text);
            }
        });
    };
}

Act fill_disk(bool full) {
    return [full](Game& g) { *g.disk_full = full; };
}

void put(Snapshot& s, const std::string& key, std::string v) {
    s[key] = std::move(v);
}
void put(Snapshot& s, const std::string& key, double v) {
    s[key] = v;
}

void put_field(Snapshot& s, const std::string& at, const engine::FieldInfo& f) {
    const std::string key = at + "." + f.name;
    switch (f.kind) {
        case engine::FieldKind::Int:
            put(s, key, std::to_string(*static_cast<std::int32_t*>(f.address)));
            break;
        case engine::FieldKind::Float:
            put(s, key, static_cast<double>(*static_cast<float*>(f.address)));
            break;
        case engine::FieldKind::Bool:
            put(s, key, *static_cast<bool*>(f.address) ? std::string("true") : "false");
            break;
        case engine::FieldKind::String:
            put(s, key, *static_cast<std::string*>(f.address));
            break;
        case engine::FieldKind::Vec2: {
            const auto& v = *static_cast<engine::Vec2*>(f.address);
            put(s, key + ".x", static_cast<double>(v.x));
            put(s, key + ".y", static_cast<double>(v.y));
            break;
        }
        case engine::FieldKind::Vec3: {
            const auto& v = *static_cast<engine::Vec3*>(f.address);
            put(s, key + ".x", static_cast<double>(v.x));
            put(s, key + ".y", static_cast<double>(v.y));
            put(s, key + ".z", static_cast<double>(v.z));
            break;
        }
        case engine::FieldKind::LabelRef: {
            const auto* l = *static_cast<engine::Label**>(f.address);
            put(s, key, l != nullptr ? l->text() : std::string("null"));
            break;
        }
        case engine::FieldKind::SliderRef: {
            const auto* sl = *static_cast<engine::Slider**>(f.address);
            if (sl != nullptr) put(s, key, static_cast<double>(sl->value()));
            break;
        }
        case engine::FieldKind::InputRef: {
            const auto* in = *static_cast<engine::InputField**>(f.address);
            put(s, key, in != nullptr ? in->text() : std::string("null"));
            break;
        }
        case engine::FieldKind::Enum:
            put(s, key, std::to_string(f.read()));
            break;
        case engine::FieldKind::ObjectRef:
        case engine::FieldKind::ScrollRef:
        case engine::FieldKind::ComponentRef: {
            const engine::Object* o = f.referenced_object();
            put(s, key, o == nullptr ? "null" : o->active_in_hierarchy() ? "active" : "inactive");
            break;
        }
    }
}

// Everything a player could see or hear, or the store keep: the scene, every object's
// activity, placement and pose, the texts, pictures and bars, every declared field, the
// store's keys and the sounds played.
Snapshot observe(Game& g) {
    Snapshot s;
    Engine& e = g.engine;
    put(s, "scene", std::to_string(e.scenes().active_index()));
    put(s, "paused", e.game_paused() ? std::string("yes") : "no");
    put(s, "time scale", static_cast<double>(e.time().time_scale()));
    put(s, "volume", static_cast<double>(e.audio().volume()));
    const std::vector<std::string>& sounds = e.events().lines();
    for (std::size_t i = 0; i < sounds.size(); ++i) put(s, "event " + std::to_string(i), sounds[i]);
    for (const std::string& k : e.prefs().keys()) {
        const PreferenceStore::Value* v = e.prefs().find(k);
        if (v == nullptr) continue;
        const std::string at = "prefs " + k;
        if (const auto* i = std::get_if<std::int32_t>(v)) {
            put(s, at, std::to_string(*i));
        } else if (const auto* f = std::get_if<float>(v)) {
            put(s, at, static_cast<double>(*f));
        } else if (const auto parsed = engine::DateTime::parse_o(std::get<std::string>(*v))) {
            // Clocks kept from frame times round each frame to a tick: a date-time is compared
            // to the millisecond.
            put(s, at, static_cast<double>(parsed->ticks / 10000));
        } else {
            put(s, at, std::get<std::string>(*v));
        }
    }
    engine::Scene* scene = e.scenes().active();
    if (scene == nullptr) return s;
    const std::vector<engine::Object*> objects = scene->objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        engine::Object& o = *objects[i];
        const std::string at = "#" + std::to_string(i) + " " + o.path();
        put(s, at + " active", o.active_self() ? std::string("yes") : "no");
        const engine::Vec3 p = o.local_position();
        put(s, at + " x", static_cast<double>(p.x));
        put(s, at + " y", static_cast<double>(p.y));
        const engine::Vec3 sc = o.local_scale();
        put(s, at + " scale", static_cast<double>(sc.x));
        const engine::Pose& pose = o.pose();
        put(s, at + " pose dx", static_cast<double>(pose.offset.x));
        put(s, at + " pose dy", static_cast<double>(pose.offset.y));
        put(s, at + " pose scale", static_cast<double>(pose.scale.x));
        put(s, at + " pose rotation", static_cast<double>(pose.rotation));
        put(s, at + " pose alpha", static_cast<double>(pose.alpha));
        put(s, at + " visible", pose.visible ? std::string("yes") : "no");
        int n = 0;
        for (const auto& c : o.components()) {
            const std::string ca = at + " " + c->type_name() + std::to_string(n++);
            put(s, ca + " enabled", c->enabled() ? std::string("yes") : "no");
            if (const auto* l = dynamic_cast<const engine::Label*>(c.get())) {
                put(s, ca + " text", l->text());
                const engine::Color col = l->color();
                put(s, ca + " colour", static_cast<double>(col.r + col.g * 2 + col.b * 4));
            }
            if (const auto* im = dynamic_cast<const engine::Image*>(c.get())) {
                put(s, ca + " sprite", im->sprite());
                const engine::Color col = im->color();
                put(s, ca + " colour", static_cast<double>(col.r + col.g * 2 + col.b * 4));
            }
            if (const auto* sl = dynamic_cast<const engine::Slider*>(c.get())) {
                put(s, ca + " value", static_cast<double>(sl->value()));
                put(s, ca + " max", static_cast<double>(sl->max()));
            }
            if (const auto* a = dynamic_cast<const engine::AudioSource*>(c.get())) {
                put(s, ca + " clip", a->clip() ? a->clip()->name : std::string("none"));
                put(s, ca + " volume", static_cast<double>(a->volume()));
                put(s, ca + " playing", a->playing() ? std::string("yes") : "no");
            }
            if (const auto* b = dynamic_cast<const engine::Button*>(c.get())) {
                put(s, ca + " interactable", b->interactable() ? std::string("yes") : "no");
                put(s, ca + " focused", b->focused ? std::string("yes") : "no");
            }
            engine::Fields fields;
            c->declare(fields);
            for (const engine::FieldInfo& f : fields.fields()) put_field(s, ca, f);
        }
    }
    return s;
}

std::string show(const Seen& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return "\"" + *t + "\"";
    std::ostringstream out;
    out << std::get<double>(v);
    return out.str();
}

bool same(const Seen& a, const Seen& b) {
    if (a.index() != b.index()) return false;
    if (const auto* t = std::get_if<std::string>(&a)) return *t == std::get<std::string>(b);
    const double x = std::get<double>(a);
    const double y = std::get<double>(b);
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
    return x == y || std::fabs(x - y) <= kTolerance;
}

// The differences between two snapshots, one line each (at most a dozen).
std::string differences(const Snapshot& steady, const Snapshot& sleeping) {
    std::string out;
    int n = 0;
    auto note = [&](const std::string& line) {
        if (n++ < 12) out += "  " + line + "\n";
    };
    for (const auto& [k, v] : steady) {
        auto it = sleeping.find(k);
        if (it == sleeping.end()) {
            note(k + ": " + show(v) + " / missing");
        } else if (!same(v, it->second)) {
            note(k + ": " + show(v) + " / " + show(it->second));
        }
    }
    for (const auto& [k, v] : sleeping) {
        if (steady.count(k) == 0) note(k + ": missing / " + show(v));
    }
    return out;
}

// Plays on until `until` as a front end would: 60 frames a second on a steady beat, or the
// sleeping way, where the next frame comes when next_frame_in() says (one frame at the
// soonest) or at once when input arrived during a longer wait, and covers all the time since
// the last frame. A sleeping game is looked at as it rests, without a frame for the look.
void run_to(Game& g, double until, bool sleeping) {
    while (true) {
        double due = g.last + kFrame;
        if (sleeping) {
            due = std::max(g.last + std::max(g.engine.next_frame_in(), kFrame), g.now);
        }
        if (due > until + 1e-9) break;
        g.engine.frame(static_cast<float>(due - g.last));
        g.last = due;
        g.now = due;
        ++g.frames;
    }
    g.now = until;
}

// Input ends a sleep: the time slept is played out first, in one frame that the input is not
// part of, so that what the input starts does not count the wait before it.
void wake(Game& g) {
    if (g.now - g.last <= 1e-9) return;
    g.engine.frame(static_cast<float>(g.now - g.last));
    g.last = g.now;
    ++g.frames;
}

struct Played {
    std::vector<Snapshot> checkpoints;
    long frames = 0;
};

Played play(const Script& script, bool sleeping) {
    Game g;
    g.engine.log().set_echo(false);
    g.engine.set_prefs(
        std::make_unique<PreferenceStore>(std::make_unique<FillingDisk>(g.disk_full)));
    g.engine.clock().set(*engine::DateTime::parse_o("2026-12-23T17:59:59.2500000+01:00"));
    g.engine.random().seed(4711);
    scenes::register_all(g.engine.scenes());
    if (script.prepare) script.prepare(g);
    g.engine.scenes().load_now(script.scene);
    // Steps and checkpoints in time order; a step at the time of a checkpoint comes after it.
    std::map<double, std::vector<const Act*>> steps;
    for (const Step& st : script.steps) steps[st.at].push_back(&st.act);
    std::vector<double> times = script.checkpoints;
    for (const Step& st : script.steps) times.push_back(st.at);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    Played out;
    for (double t : times) {
        run_to(g, t, sleeping);
        if (std::find(script.checkpoints.begin(), script.checkpoints.end(), t) !=
            script.checkpoints.end()) {
            out.checkpoints.push_back(observe(g));
        }
        if (!steps[t].empty() && sleeping) wake(g);
        for (const Act* act : steps[t]) (*act)(g);
    }
    out.frames = g.frames;
    return out;
}

void returning_player(Game& g) {
    auto& prefs = g.engine.prefs();
    prefs.set_int(game::keys::anfang3, 2);
    prefs.set_int(game::keys::spalter, 11);
    prefs.set_int(game::keys::modus, 2);
    prefs.set_int(game::keys::xp0, 300);
}

const Script kScripts[] = {
    {"first run: onboarding, settings, gate and a full disk",
     game::scene::kMainMenu,
     nullptr,
     {{0.37, type_name("Ada")},
      {0.81, drag_age(9.0f)},
      {1.13, key(Key::Tab)},
      {1.71, press("Canvas/Onboarding/Card/Fertig")},
      {3.05, press("Canvas/Lautstaerke")},
      {3.93, key(Key::Escape)},
      {4.41, press("Canvas/LanguagePanel")},
      {5.26, key(Key::Escape)},
      {5.77, press("Canvas/GrownUps")},
      {6.29, key(Key::Escape)},
      {6.83, fill_disk(true)},
      {6.9, press("Canvas/Musik")},
      {11.37, press("Canvas/Musik")},
      {16.5, fill_disk(false)},
      {17.4, press("Canvas/Musik")}},
     {1.6, 2.9, 4.3, 5.6, 6.7, 8.2, 11.2, 13.9, 15.3, 16.9, 19.3}},
    {"level map: a locked level shakes, the tiers slide",
     game::scene::kLevelMapPhone,
     returning_player,
     {{0.41, press("Canvas/Tiers/Easy/Levels/5")},
      {0.63, press("Canvas/Tiers/Easy/Levels/5")},
      {1.77, press("Canvas/Tiers/Easy/Levels/9")},
      {2.53, press("Canvas/Tiers/Easy/Next")},
      {4.1, key(Key::Tab)},
      {4.6, key(Key::Right)}},
     {1.5, 2.4, 4.0, 5.9, 7.5}},
    {"mode selection into the tablet map",
     game::scene::kModeSelection,
     [](Game& g) {
         returning_player(g);
         engine::DeviceInfo tablet;
         tablet.width = 2048;
         tablet.height = 1536;
         tablet.dpi = 264.0f;
         tablet.safe_area = {0.0f, 0.0f, 2048.0f, 1536.0f};
         tablet.model = "iPad7,5";
         tablet.platform = "iOS";
         g.engine.device().set(tablet);
     },
     {{0.8, key(Key::Tab)},
      {1.3, key(Key::Right)},
      {2.9, press("Canvas/Modes/Addition")},
      {4.45, press("Canvas/Tiers/Easy/Levels/7")}},
     {2.2, 3.7, 5.5, 7.0}},
    {"daily screen: the clock turns, the board closes",
     game::scene::kDailyChallenge,
     [](Game& g) {
         returning_player(g);
         auto& prefs = g.engine.prefs();
         prefs.set_string(game::keys::LastRewardTime, "2026-12-23T15:10:00.0000000+01:00");
         prefs.set_int(game::keys::LastReward, 1);
         prefs.set_int(game::keys::reward, 2);
         prefs.set_int(game::keys::heutegeschafft, 2);
         prefs.set_int(game::keys::heutegeschafftx, 2);
         // Past the track's end no arrow pulses, so the screen can rest between seconds.
         prefs.set_int(game::keys::tagx, 5);
     },
     {{0.5, key(Key::Tab)}, {2.31, press("Canvas/Board/CloseWindow")}, {3.2, key(Key::Tab)}},
     {1.6, 3.0, 4.4, 6.1}},
    {"practice screen and grown-ups",
     game::scene::kPractice,
     returning_player,
     {{0.6, key(Key::Down)}, {1.47, key(Key::Tab)}, {2.2, press("Canvas/Back")}},
     {1.2, 2.0, 3.9, 5.0}},
    {"grown-ups' screen",
     game::scene::kGrownUps,
     returning_player,
     {{0.6, key(Key::Tab)}, {1.9, key(Key::Tab)}, {3.1, key(Key::Escape)}},
     {1.2, 2.8, 4.6}},
    {"level run: answers, then a long pause with the volume moved",
     game::scene::kLevelRun,
     returning_player,
     {{3.9, press("Answer1")},
      {4.37, key(Key::Digit2)},
      {5.11, key(Key::Escape)},
      {7.3, press("Leise")},
      {8.15, drag_volume(0.45f)},
      {9.45, key(Key::Tab)},
      {10.27, key(Key::Escape)}},
     {3.0, 5.0, 6.5, 8.0, 9.2, 10.2, 11.9}},
};

class SleepingPlay : public ::testing::TestWithParam<Script> {};

TEST_P(SleepingPlay, LeavesEverythingAsSixtyFramesASecondDo) {
    const Script& script = GetParam();
    const Played steady = play(script, false);
    const Played sleeping = play(script, true);
    ASSERT_EQ(steady.checkpoints.size(), sleeping.checkpoints.size());
    for (std::size_t i = 0; i < steady.checkpoints.size(); ++i) {
        const std::string diff = differences(steady.checkpoints[i], sleeping.checkpoints[i]);
        EXPECT_TRUE(diff.empty()) << script.name << ", at " << script.checkpoints[i]
                                  << " s (60 fps / sleeping):\n"
                                  << diff;
        if (!diff.empty()) break;
    }
    // The sleeping way did sleep: otherwise the comparison proves nothing.
    EXPECT_LT(sleeping.frames, steady.frames) << script.name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SleepingPlay, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& info) {
                             return "Scene" + std::to_string(info.param.scene) + "_" +
                                    std::to_string(info.index);
                         });

// A screen where the child sits and thinks comes to rest soon after it settles: the game then
// needs no frame for a quarter of a second or more (or none until input).
struct Resting {
    const char* name;
    int scene;
    std::function<void(Game&)> prepare;
    // Done once the scene has run its first second (a panel opened, the pause key).
    Act then;
};

void seen_daily_today(Game& g) {
    returning_player(g);
    auto& prefs = g.engine.prefs();
    prefs.set_string(game::keys::LastRewardTime, "2026-12-23T15:10:00.0000000+01:00");
    prefs.set_int(game::keys::LastReward, 1);
    prefs.set_int(game::keys::heutegeschafft, 2);
    prefs.set_int(game::keys::tagx, 5);
}

const Resting kResting[] = {
    {"main menu, first run", game::scene::kMainMenu, nullptr, nullptr},
    {"main menu", game::scene::kMainMenu, returning_player, nullptr},
    {"main menu, volume panel", game::scene::kMainMenu, returning_player,
     press("Canvas/Lautstaerke")},
    {"main menu, languages", game::scene::kMainMenu, returning_player,
     press("Canvas/LanguagePanel")},
    {"main menu, grown-ups' gate", game::scene::kMainMenu, returning_player,
     press("Canvas/GrownUps")},
    {"main menu, focus ring shown", game::scene::kMainMenu, returning_player, key(Key::Tab)},
    {"level map", game::scene::kLevelMapPhone, returning_player, nullptr},
    {"tablet level map", game::scene::kLevelMapTablet, returning_player, nullptr},
    {"mode selection", game::scene::kModeSelection, returning_player, nullptr},
    {"daily screen between its clock's seconds", game::scene::kDailyChallenge, seen_daily_today,
     nullptr},
    {"practice screen", game::scene::kPractice, returning_player, nullptr},
    {"grown-ups' screen", game::scene::kGrownUps, returning_player, nullptr},
    {"level run, paused", game::scene::kLevelRun, returning_player, key(Key::Escape)},
};

class RestingScreen : public ::testing::TestWithParam<Resting> {};

TEST_P(RestingScreen, NeedsNoFrameForAQuarterSecondWithinTwoSecondsOfSettling) {
    const Resting& r = GetParam();
    Game g;
    g.engine.log().set_echo(false);
    g.engine.clock().set(*engine::DateTime::parse_o("2026-12-23T17:59:59.2500000+01:00"));
    scenes::register_all(g.engine.scenes());
    if (r.prepare) r.prepare(g);
    ASSERT_TRUE(g.engine.scenes().load_now(r.scene));
    run_to(g, 1.0, false);
    if (r.then) r.then(g);
    double longest = 0.0;
    for (int i = 0; i < 120 && longest < 0.25; ++i) {
        g.engine.frame(static_cast<float>(kFrame));
        longest = std::max(longest, g.engine.next_frame_in());
    }
    EXPECT_GE(longest, 0.25) << r.name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RestingScreen, ::testing::ValuesIn(kResting),
                         [](const ::testing::TestParamInfo<Resting>& info) {
                             return "Scene" + std::to_string(info.param.scene) + "_" +
                                    std::to_string(info.index);
                         });

TEST(PlayingRun, WantsEveryFrameWhileItsClockCounts) {
    Game g;
    g.engine.log().set_echo(false);
    scenes::register_all(g.engine.scenes());
    returning_player(g);
    ASSERT_TRUE(g.engine.scenes().load_now(game::scene::kLevelRun));
    // The start countdown, then questions: the clock counts in every frame.
    for (int i = 0; i < 6 * 60; ++i) {
        g.engine.frame(static_cast<float>(kFrame));
        ASSERT_EQ(g.engine.next_frame_in(), 0.0) << "frame " << i;
    }
}

}  // namespace
