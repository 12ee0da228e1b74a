/*
 * Adds a "Class" button to the grown-ups' screen and runs the panel behind it, where the child now
 * playing can join or leave a class. add_class_panel() builds the objects and hands their pointers
 * to one ClassPanel, whose methods the buttons call. join() and leave() pass the request to the
 * engine's ClassSync, and refresh() reads back what came of it, repeated by update() while the
 * panel is open. Picking a child also makes that child the one playing, so ids and names are taken
 * from the playing child. close() loads the screen again when the visit changed something it
 * shows.
 */
#include "scenes/GrownUpsClass.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sync/ClassSync.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/PlayerNames.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace palette = kit::palette;

const Color kDim = Color::rgb(20, 30, 60, 170);
const Color kDeepGrape = Color::rgb(104, 64, 196);
const Color kField = Color::rgb(236, 240, 250);
constexpr float kTouch = 140.0f;

// Without a family the device's and the child's ids live in the store.
constexpr const char* kDeviceKey = "class.device";
constexpr const char* kChildKey = "class.child";
constexpr const char* kDeviceFile = "device.id";

// Puts the value where the text has "{0}", replacing those three characters: "In {0}" with "3b"
// gives "In 3b". Just the first placeholder is filled, a text without one comes back unchanged,
// and the value itself is not searched again.
std::string with_value(const char* text, const std::string& value) {
    std::string out = text;
    if (const std::string::size_type at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, value);
    }
    return out;
}

/// The device's random id: kept beside the family's registry (one for every child), or in
/// the store of a single player.
std::string device_id(engine::Engine& e) {
    engine::Family* family = e.family();
    if (family == nullptr) {
        // A single player's id is made on first use and kept under its key, so later calls read
        // the same one back from the store.
        if (e.prefs().get_string(kDeviceKey).empty())
            e.prefs().set_string(kDeviceKey, engine::new_child_id());
        return e.prefs().get_string(kDeviceKey);
    }
    const std::string path = family->dir() + "/" + kDeviceFile;
    std::string id;
    if (FILE* in = std::fopen(path.c_str(), "r")) {
        // Room for an id's 32 characters, the line end and the closing zero. A file that cannot be
        // opened or read leaves the id empty, and a line of another length counts as no id; either
        // way a new one is made below.
        char line[64];
        if (std::fgets(line, sizeof line, in)) id = line;
        std::fclose(in);
        if (!id.empty() && id.back() == '\n') id.pop_back();
    }
    if (id.size() == 32) return id;
    id = engine::new_child_id();
    // Written whole to a temporary file and renamed, so a crash leaves the old id or the new.
    const std::string temp = path + ".new";
    if (FILE* out = std::fopen(temp.c_str(), "w")) {
        const bool written = std::fputs((id + '\n').c_str(), out) >= 0;
        // The result of fclose() counts too, because buffered text may fail to reach the disk only
        // then. Unless both steps worked, the rename is left out and the old file stays; the
        // caller gets the new id in either case.
        if (std::fclose(out) == 0 && written) std::rename(temp.c_str(), path.c_str());
    }
    return id;
}

// The id a child joins with: the family's own id for the child playing, or, without a family or a
// current child, one made on first use and kept in the store.
std::string child_id(engine::Engine& e) {
    engine::Family* family = e.family();
    if (family != nullptr && family->current()) return family->current()->id;
    if (e.prefs().get_string(kChildKey).empty())
        e.prefs().set_string(kChildKey, engine::new_child_id());
    return e.prefs().get_string(kChildKey);
}

// The family's name for the child playing comes first; if it is empty, or there is no family or
// current child, the name kept in the store is used.
std::string child_name(engine::Engine& e) {
    engine::Family* family = e.family();
    if (family != nullptr && family->current() && !family->current()->name.empty())
        return family->current()->name;
    return e.prefs().get_string(game::keys::name);
}

}  // namespace

void ClassPanel::declare(engine::Fields& fields) {
    fields.add("panel", panel, "the class panel");
    fields.add("address", address, "the field for the class server's address");
    fields.add("code", code, "the field for the class's join code");
    fields.add("klass", klass, "the name of the class joined");
    fields.add("waiting", waiting, "the answers still to send to the class");
    fields.add("status", status, "the line that says how joining, sending or leaving went");
    fields.add("who", who, "the line that names the child picked, who joins or is in the class");
    fields.add("chosen", chosen, "the child picked (its place in the family's order), who plays");
    fields.op("open", "opens the class panel", [this] { open(); });
    fields.op("close", "closes the class panel", [this] { close(); });
    fields.op("join", "joins the class with the typed address and code for the child picked",
              [this] { join(); });
    fields.op("leave", "leaves the class; nothing is sent any more", [this] { leave(); });
    fields.op("next_child", "picks the next child of the family, who then plays",
              [this] { pick(1); });
    fields.op("previous_child", "picks the previous child of the family, who then plays",
              [this] { pick(-1); });
}

// Prepares the panel before showing it. The address last used is filled in only when the field is
// empty, so an address typed earlier stays. The child playing is looked up by id to set the
// picker's place, which stays 0 when none is found.
void ClassPanel::open() {
    if (address != nullptr && address->text().empty() && engine().class_sync() != nullptr)
        address->set_text(engine().class_sync()->address());
    m_was_in_class = engine().class_sync() != nullptr && engine().class_sync()->joined();
    chosen = 0;
    if (const engine::Family* family = engine().family(); family && family->current()) {
        const std::vector<engine::Child> children = family->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].id == family->current()->id) chosen = static_cast<std::int32_t>(i);
        }
    }
    refresh();
    if (panel != nullptr) panel->set_active(true);
}

// Loads the screen again only if another child was picked or the class membership differs from the
// one noted by open(); joining and leaving within one visit cancel out. The exchange stands first
// in the condition, so the flag is cleared whatever the second test says.
void ClassPanel::close() {
    if (panel != nullptr) panel->set_active(false);
    const engine::ClassSync* sync = engine().class_sync();
    const bool changed = sync != nullptr && sync->joined() != m_was_in_class;
    if (std::exchange(m_picked_another, false) || changed) engine().scenes().load(kGrownUps);
}

// Moves the picker by one place and makes that child the one playing. It does nothing during a
// join or a leave, since the request under way was made for the child playing now.
void ClassPanel::pick(std::int32_t by) {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    const engine::ClassSync* sync = e.class_sync();
    if (family == nullptr || sync == nullptr) return;
    if (sync->state() == engine::ClassSync::State::Joining ||
        sync->state() == engine::ClassSync::State::Leaving)
        return;
    const std::vector<engine::Child> children = family->children();
    const auto n = static_cast<std::int32_t>(children.size());
    if (n < 2) return;
    // Wraps at both ends; n is added because the remainder of a negative number is negative in
    // C++. With three children, going back from 0 gives -1 % 3 = -1, then -1 + 3 = 2, the last
    // child.
    const std::int32_t next = ((chosen + by) % n + n) % n;
    const engine::Child& child = children[static_cast<std::size_t>(next)];
    // An empty text from use_child() means the switch worked. Otherwise the method returns before
    // the picker's place and the reload flag are touched.
    if (!engine::use_child(e, child).empty()) {
        // Shown in the status line; the child playing stays the same.
        refresh();
        if (status != nullptr) {
            status->set_text(with_value(
                words_for(texts::playing_elsewhere, e.prefs().get_int(game::keys::sprache)),
                shown_name(child.name)));
        }
        return;
    }
    // Set only after the switch, so the picker and the child playing agree. The code is emptied
    // while the address stays: join() refuses an empty code, so one has to be entered anew for
    // this child.
    chosen = next;
    m_picked_another = true;
    if (code != nullptr) code->set_text("");
    refresh();
}

// Asks for the join with the typed address and code and does nothing while either is empty. The
// ids are fetched here, so a device or single player without one gets it at the first attempt.
// refresh() then shows the state at once rather than at the next timed update.
void ClassPanel::join() {
    engine::Engine& e = engine();
    engine::ClassSync* sync = e.class_sync();
    if (sync == nullptr || address == nullptr || code == nullptr) return;
    if (address->text().empty() || code->text().empty()) return;
    sync->join(address->text(), code->text(), device_id(e), child_id(e), child_name(e));
    refresh();
}

void ClassPanel::leave() {
    if (engine::ClassSync* sync = engine().class_sync()) sync->leave();
    refresh();
}

void ClassPanel::start() {
    if (panel != nullptr) watch(*panel);
}

// Going to sleep comes first: with the panel hidden the early return leaves no timer running, and
// with it open the wake-up booked at the end brings the next round.
void ClassPanel::update() {
    // The panel follows the join and the upload while it is open.
    sleep();
    if (panel == nullptr || !panel->active_in_hierarchy()) return;
    refresh();
    wake_after(0.25);
}

// Rewrites the whole panel from the sync's present state and keeps nothing of its own, so it may
// be called at any time and any number of times.
void ClassPanel::refresh() {
    engine::Engine& e = engine();
    const engine::ClassSync* sync = e.class_sync();
    if (sync == nullptr) return;
    const std::int32_t language = e.prefs().get_int(game::keys::sprache);
    // Leaving still counts as in the class, so the class's part stays up until the leave is over.
    // Joining does not, so the form stays in view with the joining text in the status line.
    const bool in_class = sync->state() == engine::ClassSync::State::Joined ||
                          sync->state() == engine::ClassSync::State::Leaving;
    if (join_part != nullptr) join_part->set_active(!in_class);
    if (joined_part != nullptr) joined_part->set_active(in_class);
    if (child_row != nullptr) {
        // Under the join form's code before a join, under the title once in a class.
        child_row->set_local_position({0, in_class ? -250.0f : 90.0f, 0});
        const engine::Family* family = e.family();
        const bool several = family != nullptr && family->children().size() > 1;
        if (previous_button != nullptr) previous_button->set_active(several);
        if (next_button != nullptr) next_button->set_active(several);
    }
    // Shows the child playing, not the entry at the picker's place; pick() keeps the two the same.
    // In a class the name stands alone, before that it is set into the sentence about who joins.
    if (who != nullptr) {
        who->set_text(in_class ? shown_name(child_name(e))
                               : with_value(words_for(texts::class_joins, language),
                                            shown_name(child_name(e))));
    }
    if (klass != nullptr)
        klass->set_text(with_value(words_for(texts::class_in, language), sync->class_name()));
    if (waiting != nullptr) {
        waiting->set_text(
            with_value(words_for(texts::class_waiting, language), std::to_string(sync->waiting())));
    }
    if (status != nullptr) {
        status->set_text(sync->state() == engine::ClassSync::State::Joining
                             ? std::string(words_for(texts::class_joining, language))
                             : sync->problem());
    }
}

// Builds the button and the hidden panel, or nothing at all without a ClassSync. The button
// actions hold a reference to the ClassPanel added to root, so that component has to live as long
// as the buttons do.
void add_class_panel(Scene& scene, Object& root) {
    engine::Engine& e = scene.engine();
    if (e.class_sync() == nullptr) return;
    auto& logic = root.add<ClassPanel>();

    // Left of the pace button (or the CSV button).
    const Object* pace = root.find("Pace");
    // The pace button has to be in root by now to be found. The new button is 180 wide and keeps a
    // gap of 10, so its centre lies 10 + 90 left of that edge: from 460 it is 360, and the button
    // spans 270 to 450.
    const float right_end =
        pace != nullptr ? pace->local_position().x - pace->size().x / 2.0f : 460.0f;
    const float centre = right_end - 10.0f - 90.0f;
    auto& entry = kit::button(
        scene, root, "Class", texts::class_button.de, {centre, -468}, {180, kTouch}, palette::sea,
        [&logic] { logic.open(); }, 34.0f);
    translate(*entry.find("Text")->get<engine::Label>(), texts::class_button);

    auto& overlay = kit::panel(scene, root, "ClassPanel", {0, 0}, {1920, 1080}, kDim, 0.0f);
    // The family panel and its cards use layers 52 to 54, so this number stays above theirs.
    overlay.set_layer(55);
    auto& card = kit::panel(scene, overlay, "Card", {0, 0}, {1400, 900}, palette::white, 48.0f);
    logic.panel = &overlay;
    auto& heading = words_label(scene, card, "Title", texts::class_button, {0, -370}, {800, 100},
                                72.0f, kDeepGrape);
    heading.set_bold(true);
    auto& close = kit::button(scene, card, "Close", "", {600, -360}, {kTouch, kTouch}, palette::sea,
                              [&logic] { logic.close(); });
    kit::picture(scene, close, "Arrow", art::back_arrow, {0, 0}, {70, 70});

    // Before joining: where, which class, who.
    auto& join = kit::group(scene, card, "Join", {0, 0}, {1400, 900});
    logic.join_part = &join;
    words_label(scene, join, "AddressLabel", texts::class_address, {0, -260}, {1200, 60}, 34.0f)
        .set_bold(false);
    auto& address = kit::panel(scene, join, "Address", {0, -180}, {1100, 110}, kField, 30.0f);
    logic.address = &address.add<engine::InputField>();
    logic.address->set_character_limit(200);
    logic.address->placeholder = "http://192.168.1.20:8070";
    words_label(scene, join, "CodeLabel", texts::class_code, {0, -90}, {1200, 60}, 34.0f)
        .set_bold(false);
    auto& code = kit::panel(scene, join, "Code", {0, -10}, {600, 110}, kField, 30.0f);
    logic.code = &code.add<engine::InputField>();
    logic.code->set_character_limit(32);
    words_button(scene, join, "JoinButton", texts::class_join, {0, 210}, {460, kTouch},
                 palette::grass, [&logic] { logic.join(); });
    words_label(scene, join, "Sends", texts::class_sends, {0, 320}, {1300, 50}, 28.0f)
        .set_bold(false);

    // Once joined: the class, what waits, and the way out.
    auto& joined = kit::group(scene, card, "Joined", {0, 0}, {1400, 900});
    logic.joined_part = &joined;
    logic.klass = &kit::label(scene, joined, "ClassName", "", {0, -110}, {1200, 90}, 52.0f);
    logic.waiting = &kit::label(scene, joined, "Waiting", "", {0, 0}, {1200, 60}, 36.0f);
    logic.waiting->set_bold(false);
    words_button(scene, joined, "Leave", texts::class_leave, {0, 150}, {560, kTouch}, palette::red,
                 [&logic] { logic.leave(); });

    // Which child: the family's children one after the other (buttons only for two or more).
    auto& row = kit::group(scene, card, "Child", {0, 90}, {1200, kTouch});
    logic.child_row = &row;
    logic.who = &kit::label(scene, row, "Who", "", {0, 0}, {760, 60}, 36.0f, palette::ink);
    logic.previous_button = &kit::button(scene, row, "Previous", "", {-450, 0}, {kTouch, kTouch},
                                         palette::grape, [&logic] { logic.pick(-1); });
    kit::picture(scene, *logic.previous_button, "Arrow", art::back_arrow, {0, 0}, {70, 70});
    logic.next_button = &kit::button(scene, row, "Next", "", {450, 0}, {kTouch, kTouch},
                                     palette::grape, [&logic] { logic.pick(1); });
    kit::picture(scene, *logic.next_button, "Arrow", art::next_arrow, {0, 0}, {70, 70});

    // Also outside both parts, so a problem can be read before a join as well as after it.
    logic.status = &kit::label(scene, card, "Status", "", {0, 400}, {1300, 50}, 28.0f,
                               Color::rgb(180, 36, 36));
    logic.status->set_bold(false);
    overlay.set_active(false);
}

}  // namespace scenes
