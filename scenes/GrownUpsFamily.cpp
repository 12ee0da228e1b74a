/*
 * Adds a control with the playing child's picture and name to the grown-ups' screen, and behind it
 * a panel that compares the family's children and changes one at a time. add_family_panel() builds
 * the objects and gives their pointers to one FamilyPanel, whose methods the buttons call. The
 * actions work on the child at the place held in chosen, read the family's list afresh, and mostly
 * end in refresh(), which redraws switcher and table. Removing a child or replacing its progress
 * goes through a question card whose step is held in asking. The child playing is read from the
 * engine's open store, the others from their files.
 */
#include "scenes/GrownUpsFamily.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreLock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/grown-ups/HistorySummary.h"
#include "game/settings/changeage.h"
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
const Color kSoftInk = Color::rgb(84, 90, 118);
const Color kDeepGrape = Color::rgb(104, 64, 196);
const Color kRowShade = Color::rgb(240, 243, 250);
constexpr float kTouch = 140.0f;
// The modes whose stars are added up for the table; one that find_mode() does not know is passed
// over there.
constexpr std::int32_t kModes[] = {game::kMultiplication, game::kAddition, game::kDivision,
                                   game::kSubtraction,    game::kSquares,  game::kRoots,
                                   game::kMixedMode};

// Fills the first "{0}" of a text with the name. A text without the placeholder comes back
// unchanged, and a name that itself holds "{0}" is not filled again.
std::string with_name(const char* text, const std::string& name) {
    std::string out = text;
    if (const std::string::size_type at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, name);
    }
    return out;
}

// The overview's figures of one child, from its store and answers.
struct Figures {
    float minutes = 0.0f;
    // A percentage; below zero there is none, and refresh() draws a dash. It starts at -1 so that
    // a child whose store cannot be opened shows the dash and not 0 %.
    std::int32_t right = -1;
    std::int32_t streak = 0;
    std::int32_t stars = 0;
};

// Takes the store and the history as arguments, so the same sums serve the child playing, from the
// engine, and the others, from their files.
Figures figures_of(const engine::PreferenceStore& prefs, const engine::AnswerHistory& history,
                   engine::DateTime now) {
    Figures f;
    const game::HistorySummary s = game::HistorySummary::of(history, now);
    for (float m : s.minutes) f.minutes += m;
    std::int32_t answers = 0, right = 0;
    // Answers are added up over the operations before the percentage is taken, so an operation
    // practised more weighs more: 9 right of 10 and 1 of 2 make 10 of 12, about 83 %, and not the
    // 70 % midway between 90 and 50.
    for (const auto& op : s.operations) {
        answers += op.answers7;
        right += op.right7;
    }
    f.right = game::HistorySummary::percent(right, answers);
    f.streak = prefs.get_int(game::keys::tagx);
    for (std::int32_t modus : kModes) {
        const game::Mode* mode = game::find_mode(modus);
        if (mode == nullptr) continue;
        // Level numbers start at 1 and run through all three tiers, the last one included.
        for (std::int32_t g = 1; g <= 3 * game::kLevelsPerTier; ++g) {
            // The stored numbers are not checked for range here, and a plain signed + would be
            // undefined if they overflowed.
            f.stars = engine::wrap_add(f.stars, prefs.get_int(game::keys::star(g, mode->suffix)));
        }
    }
    return f;
}

}  // namespace

// The operations call the same methods as the buttons, so a caller that works by name meets the
// same checks and questions as a grown-up at the screen.
void FamilyPanel::declare(engine::Fields& fields) {
    fields.add("panel", panel, "the family panel");
    fields.add("name", name, "the name of the child chosen with the switcher");
    fields.add("status", status, "the line that says what the last action did");
    fields.add("confirm", confirm, "the card that asks before a removal or a replaced progress");
    fields.add("question", question, "the question on that card");
    fields.add("rename_card", rename_card, "the card for a new name");
    fields.add("rename_input", rename_input, "the field for the new name");
    fields.add("chosen", chosen,
               "the child chosen with the switcher (its place in the family's order)");
    fields.add("asking", asking,
               "the open question: 0 none, 1 and 2 the two questions of a removal, 3 before a "
               "progress file replaces the child's");
    fields.op("open", "opens the family panel", [this] { open(); });
    fields.op("close", "closes the family panel", [this] { close(); });
    fields.op("next", "chooses the next child", [this] { next(); });
    fields.op("previous", "chooses the previous child", [this] { previous(); });
    fields.op("next_picture", "gives the chosen child the next picture",
              [this] { next_picture(); });
    fields.op("move_up", "moves the chosen child one place up", [this] { move_up(); });
    fields.op_int("change_age",
                  "makes the chosen child a year older (1) or younger (-1), within 6 to 60",
                  [this](std::int32_t by) { change_age(by); });
    fields.add("age", age, "the chosen child's age");
    fields.op("ask_remove", "asks whether the chosen child is to be removed",
              [this] { ask_remove(); });
    fields.op("answer_yes", "the yes to the open question", [this] { answer_yes(); });
    fields.op("answer_no", "the no to the open question", [this] { answer_no(); });
    fields.op("ask_rename", "opens the card for a new name", [this] { ask_rename(); });
    fields.op("finish_rename", "gives the chosen child the typed name",
              [this] { finish_rename(); });
    fields.op("show", "shows the chosen child's figures on the grown-ups' screen",
              [this] { show(); });
    fields.op("save_progress", "saves the chosen child's progress to a file in the data folder",
              [this] { save_progress(); });
    fields.op("open_progress", "offers the next progress file of the data folder (newest first)",
              [this] { open_progress(); });
    fields.op("import_new", "adds the offered progress file as a new child",
              [this] { import_new(); });
    fields.op("import_replace",
              "asks, then replaces the chosen child's progress with the offered file",
              [this] { import_replace(); });
    fields.op("close_import", "closes the card of the offered progress file",
              [this] { close_import(); });
    fields.add("import_card", import_card,
               "the card that offers a progress file found in the data folder");
    fields.add("import_file", import_file, "the name of the offered progress file");
    fields.add("offered", offered, "the full path of the offered progress file, empty when none");
}

std::int32_t FamilyPanel::language() {
    return engine().prefs().get_int(game::keys::sprache);
}

// Writes the status line and returns the text as a string of its own. Callers may pass c_str() of
// a temporary string, since that lives until the whole call statement has ended.
std::string FamilyPanel::say(const char* words) {
    if (status != nullptr) status->set_text(words);
    return words;
}

// Starts at the child playing, found by id, and clears the last action's message. The contents are
// redrawn before the panel is shown.
void FamilyPanel::open() {
    chosen = 0;
    if (engine::Family* family = engine().family(); family && family->current()) {
        const std::vector<engine::Child> children = family->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].id == family->current()->id) chosen = static_cast<std::int32_t>(i);
        }
    }
    say("");
    refresh();
    if (panel != nullptr) panel->set_active(true);
}

// Goes through answer_no() so that an open question does not outlast the panel: a later yes then
// finds nothing to answer.
void FamilyPanel::close() {
    if (panel != nullptr) panel->set_active(false);
    answer_no();
}

// Redraws the switcher and the table from the family's present list. Actions call it after a
// change and leave it to put the chosen place back in range.
void FamilyPanel::refresh() {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (children.empty()) return;
    // A removal can leave the place past the end: with the last of four children removed, 3
    // becomes 2. The empty list has to be ruled out before this, because clamp() needs a lower
    // bound that is not above the upper one.
    chosen = std::clamp<std::int32_t>(chosen, 0, static_cast<std::int32_t>(children.size()) - 1);
    const engine::Child& child = children[static_cast<std::size_t>(chosen)];
    if (picture != nullptr)
        picture->set_sprite(art::child_pictures[std::clamp(child.picture, 0, 7)]);
    if (name != nullptr) name->set_text(shown_name(child.name));
    if (age != nullptr) {
        std::int32_t stored = 0;
        // The child playing is read from the engine's open store, which may be ahead of its file;
        // another child's file is opened just for this look.
        if (family->current() && family->current()->id == child.id) {
            stored = e.prefs().get_int(game::keys::spalter);
        } else if (auto store =
                       engine::PreferenceStore::open_file(family->store_path(child), e.log())) {
            stored = store->get_int(game::keys::spalter);
        }
        // The store keeps the age plus three, so a stored 11 is shown as 8. change_age() uses the
        // same offset.
        age->set_text(words_for(texts::age_prefix, language()) + std::to_string(stored - 3));
    }

    // The overview: the child playing here from the engine, the others from their files.
    const engine::DateTime now = e.clock().now();
    // The rows were all made in advance, so this loop only fills and hides them. Row i shows the
    // child at place i of the family's order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        row.row->set_active(i < children.size());
        if (i >= children.size()) continue;
        const engine::Child& c = children[i];
        Figures f;
        if (family->current() && family->current()->id == c.id) {
            f = figures_of(e.prefs(), e.history(), now);
        } else if (auto store =
                       engine::PreferenceStore::open_file(family->store_path(c), e.log())) {
            // A history of its own for this child, read from that child's store. Only plain
            // numbers are copied out into f, so the history can be closed and the store let go
            // before the cells are written.
            engine::AnswerHistory history(e.clock());
            history.attach(*store, e.log());
            f = figures_of(*store, history, now);
            history.close();
        }
        row.picture->set_sprite(art::child_pictures[std::clamp(c.picture, 0, 7)]);
        row.cells[0]->set_text(shown_name(c.name));
        // Adding a half before the cast rounds to the nearest minute, as the cast alone would cut
        // off: 12.6 becomes 13.1 and then 13, while 12.4 becomes 12.9 and then 12.
        row.cells[1]->set_text(std::to_string(static_cast<int>(f.minutes + 0.5f)));
        row.cells[2]->set_text(f.right < 0 ? std::string("–") : std::to_string(f.right) + " %");
        row.cells[3]->set_text(std::to_string(f.streak));
        row.cells[4]->set_text(std::to_string(f.stars) + " ★");
    }
}

void FamilyPanel::next() {
    engine::Family* family = engine().family();
    if (family == nullptr) return;
    const auto n = static_cast<std::int32_t>(family->children().size());
    // Goes round to the first child after the last: with three children, 2 + 1 = 3 and 3 % 3 = 0.
    // The test for n keeps an empty family from a division by zero.
    if (n > 0) chosen = (chosen + 1) % n;
    say("");
    refresh();
}

void FamilyPanel::previous() {
    engine::Family* family = engine().family();
    if (family == nullptr) return;
    const auto n = static_cast<std::int32_t>(family->children().size());
    // Adds n before taking the remainder so that the sum never falls below zero: with three
    // children, 0 + 3 - 1 = 2 goes from the first child to the last.
    if (n > 0) chosen = (chosen + n - 1) % n;
    say("");
    refresh();
}

// Gives the child the picture after its present one, and picture 0 after the last. The family is
// told which child by name, as in the other changes here.
void FamilyPanel::next_picture() {
    engine::Family* family = engine().family();
    if (family == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= children.size()) return;
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    family->set_picture(c.name, (c.picture + 1) % engine::Family::pictures);
    refresh();
}

// Makes the chosen child older or younger by the given years. The child playing is changed in the
// engine's open store; any other child's file is locked, opened, changed and committed here.
void FamilyPanel::change_age(std::int32_t by) {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= children.size()) return;
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    // The same ages as the main menu's age dialog.
    auto changed = [by](std::int32_t spalter) {
        return std::clamp(spalter - 3 + by, static_cast<std::int32_t>(game::changeage::kYoungest),
                          static_cast<std::int32_t>(game::changeage::kOldest)) +
               3;
    };
    if (family->current() && family->current()->id == c.id) {
        e.prefs().set_int(game::keys::spalter, changed(e.prefs().get_int(game::keys::spalter)));
    } else {
        const std::string path = family->store_path(c);
        // Taken before the file is opened and held to the end of this block, so reading, changing
        // and committing happen under one lock. The store is declared after it and is therefore
        // let go first.
        engine::StoreLock lock(path);
        if (lock.state() == engine::StoreLock::State::InUse) {
            say(with_name(words_for(texts::playing_elsewhere, language()), shown_name(c.name))
                    .c_str());
            return;
        }
        auto store = engine::PreferenceStore::open_file(path, e.log());
        if (store == nullptr) return;
        store->set_int(game::keys::spalter, changed(store->get_int(game::keys::spalter)));
        if (!store->commit()) say(words_for(texts::try_again, language()));
    }
    refresh();
}

void FamilyPanel::move_up() {
    engine::Family* family = engine().family();
    if (family == nullptr || chosen <= 0) return;
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    // The place follows the child only when the move worked, so the switcher stays on the same
    // child: one moved from place 2 is then chosen at 1. The first child cannot go higher and was
    // turned away above.
    if (family->move(children[static_cast<std::size_t>(chosen)].name, chosen - 1) ==
        engine::Family::Result::Ok) {
        --chosen;
    }
    refresh();
}

// Puts the first of two questions and removes nothing itself; answer_yes() carries on from the
// step set here.
void FamilyPanel::ask_remove() {
    engine::Family* family = engine().family();
    if (family == nullptr || confirm == nullptr || question == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    // The cast turns a negative place into a very large number, so this one comparison refuses
    // both ends. The same test guards the methods below.
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    const std::string who = shown_name(children[static_cast<std::size_t>(chosen)].name);
    asking = 1;
    question->set_text(with_name(words_for(texts::remove_ask, language()), who));
    confirm->set_active(true);
}

// Carries the open question one step on. From 1 it goes to the second question, from 2 it removes
// the child, from 3 it replaces the child's progress with the offered file; at 0 it does nothing.
void FamilyPanel::answer_yes() {
    engine::Family* family = engine().family();
    if (family == nullptr || asking == 0) return;
    // A copy of the list, so c and its name can still be used for the messages after the family
    // has removed or changed the child.
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return answer_no();
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    if (asking == 3) {
        // The question is closed before the work starts, so no outcome leaves it open and a second
        // yes cannot repeat the step.
        answer_no();
        std::string error;
        const engine::Family::Result r = family->replace_from(c.name, offered, error);
        // Only success closes the offer as well. After a failure the file stays on offer, the
        // reason goes to the log and the status line gets a short text.
        if (r == engine::Family::Result::Ok) {
            close_import();
        } else {
            engine().log().error("Progress not taken in: " + error);
            say(r == engine::Family::Result::InUse
                    ? with_name(words_for(texts::playing_elsewhere, language()), shown_name(c.name))
                          .c_str()
                    : words_for(texts::bad_progress_file, language()));
        }
        refresh();
        return;
    }
    if (asking == 1) {
        // The first yes just swaps the question's text; the card stays up and the child is
        // untouched until the second yes.
        asking = 2;
        question->set_text(
            with_name(words_for(texts::remove_sure, language()), shown_name(c.name)));
        return;
    }
    answer_no();
    if (family->current() && family->current()->id == c.id) {
        // The child whose figures this screen shows plays here: another one first.
        say(words_for(texts::show_another_first, language()));
        return;
    }
    // If the last child in the list goes, the chosen place is now one too high; refresh() at the
    // end brings it back.
    const engine::Family::Result r = family->remove(c.name);
    if (r == engine::Family::Result::InUse) {
        say(with_name(words_for(texts::playing_elsewhere, language()), shown_name(c.name)).c_str());
    } else if (r != engine::Family::Result::Ok) {
        say(words_for(texts::try_again, language()));
    }
    refresh();
}

// Ends whatever question is open and hides its card. close() and answer_yes() use it too, so the
// step and the card change together.
void FamilyPanel::answer_no() {
    asking = 0;
    if (confirm != nullptr) confirm->set_active(false);
}

void FamilyPanel::ask_rename() {
    engine::Family* family = engine().family();
    if (family == nullptr || rename_card == nullptr || rename_input == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    // The field starts with the name as the family keeps it, not the form made for display,
    // because its text is what finish_rename() saves.
    rename_input->set_text(children[static_cast<std::size_t>(chosen)].name);
    rename_input->focused = true;
    rename_card->set_active(true);
}

// Checks the typed name, then renames. With an unusable or taken name it returns early, so the
// card stays open with the typed text for another try.
void FamilyPanel::finish_rename() {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr || rename_input == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    const std::string wanted = rename_input->text();
    if (!engine::Family::name_problem(wanted).empty()) {
        say(words_for(texts::type_a_name, language()));
        return;
    }
    const engine::Family::Result r = family->rename(c.name, wanted);
    if (r == engine::Family::Result::NameTaken) {
        say(words_for(texts::name_taken, language()));
        return;
    }
    // The name the child's screens show is the one its store keeps.
    if (r == engine::Family::Result::Ok && family->current() && family->current()->id == c.id) {
        e.prefs().set_string(game::keys::name, wanted);
    }
    rename_input->focused = false;
    rename_card->set_active(false);
    say("");
    refresh();
}

// Makes the chosen child the one playing, then loads the screen anew so that its figures are that
// child's. If use_child() gives a reason against it, the screen stays as it is and the status line
// says so.
void FamilyPanel::show() {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    if (const std::string why = engine::use_child(e, c); !why.empty()) {
        say(with_name(words_for(texts::playing_elsewhere, language()), shown_name(c.name)).c_str());
        return;
    }
    e.scenes().load(kGrownUps);
}

void FamilyPanel::save_progress() {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    // The copy is made from the child's store file, so what the engine still holds for the child
    // playing has to be written there first.
    if (family->current() && family->current()->id == c.id) e.commit_store();
    // The file is named by the child's id and the day, never by the typed name: a name may
    // hold anything, a file name must not.
    const std::string path = e.settings().data_dir + "/starsums-progress-" + c.id.substr(0, 8) +
                             "-" + e.clock().now().format_o().substr(0, 10) + ".sqlite";
    std::string error;
    if (family->save_copy(c, path, error) == engine::Family::Result::Ok) {
        say(with_name(words_for(texts::saved_to, language()), path).c_str());
        e.log().info("Progress saved to " + path);
    } else {
        e.log().error("Progress not saved: " + error);
        say(words_for(texts::try_again, language()));
    }
}

// Offers one file per call and moves on, so pressing again leads through the list. Nothing is
// taken in here; that is left to the buttons on the card.
void FamilyPanel::open_progress() {
    engine::Engine& e = engine();
    const std::vector<std::string> files = engine::Family::progress_files(e.settings().data_dir);
    if (files.empty()) {
        offered.clear();
        say(words_for(texts::no_progress_files, language()));
        return;
    }
    // Starts over after the last file, and also when the folder now holds fewer files than before:
    // with three files the offers go 0, 1, 2 and then 0 again. The empty list was dealt with
    // above, so an entry exists.
    if (m_file_index >= files.size()) m_file_index = 0;
    offered = files[m_file_index++];
    say("");
    if (import_file != nullptr) {
        // Only the part after the last slash is shown; the full path stays in offered for the
        // import.
        const std::string::size_type slash = offered.find_last_of('/');
        import_file->set_text(slash == std::string::npos ? offered : offered.substr(slash + 1));
    }
    if (replace_caption != nullptr) {
        engine::Family* family = e.family();
        const std::vector<engine::Child> children =
            family != nullptr ? family->children() : std::vector<engine::Child>{};
        // The button names the child whose progress would be replaced. The question mark stands in
        // when there is no child at the chosen place.
        const std::string who = static_cast<std::size_t>(chosen) < children.size()
                                    ? shown_name(children[static_cast<std::size_t>(chosen)].name)
                                    : std::string("?");
        replace_caption->set_text(with_name(words_for(texts::replace_child, language()), who));
    }
    if (import_card != nullptr) import_card->set_active(true);
}

// Takes the offered file in as another child and leaves the chosen one alone. Success closes the
// card; after a failure it stays open with the file still on offer.
void FamilyPanel::import_new() {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr || offered.empty()) return;
    // The child's name as the file keeps it; a name taken here gets a number.
    std::string base = engine::Family::stored_name_of(offered);
    if (!engine::Family::name_problem(base).empty()) base = "?";
    std::string name = base;
    // Numbers start at 2: if "?" is taken, "? 2" is tried and then "? 3". The search ends with 99;
    // should that be taken as well, the name is passed on as it is and import_copy() decides.
    for (int n = 2; family->find(name) && n < 100; ++n) name = base + " " + std::to_string(n);
    std::string error;
    const engine::Family::Result r = family->import_copy(offered, name, 0, error);
    if (r == engine::Family::Result::Ok) {
        close_import();
    } else {
        e.log().error("Progress not taken in: " + error);
        say(words_for(
            r == engine::Family::Result::Full ? texts::try_again : texts::bad_progress_file,
            language()));
    }
    refresh();
}

// Only asks; the replacing is done by answer_yes() when it finds step 3. The child playing is
// turned away before the question, as its store is open in the engine.
void FamilyPanel::import_replace() {
    engine::Family* family = engine().family();
    if (family == nullptr || offered.empty() || confirm == nullptr || question == nullptr) return;
    const std::vector<engine::Child> children = family->children();
    if (static_cast<std::size_t>(chosen) >= children.size()) return;
    const engine::Child& c = children[static_cast<std::size_t>(chosen)];
    if (family->current() && family->current()->id == c.id) {
        say(words_for(texts::show_another_first, language()));
        return;
    }
    asking = 3;
    question->set_text(with_name(words_for(texts::replace_sure, language()), shown_name(c.name)));
    confirm->set_active(true);
}

// Hides the card but keeps the offered path and the place in the list, so the next open_progress()
// carries on with the following file.
void FamilyPanel::close_import() {
    if (import_card != nullptr) import_card->set_active(false);
}

// Builds the control and the hidden panel, or nothing without a family and a current child. The
// button actions hold a reference to the FamilyPanel added to root, so it has to live as long as
// they do.
void add_family_panel(Scene& scene, Object& root) {
    engine::Engine& e = scene.engine();
    engine::Family* family = e.family();
    if (family == nullptr || !family->current()) return;
    auto& panel_logic = root.add<FamilyPanel>();

    // The control that opens the panel, with the shown child's picture and name; the title
    // moves over for it.
    if (Object* title = root.find("Title")) {
        // Makes room for the control, which is 360 wide around -560 and so ends at -380; the
        // title, now 520 wide around -110, begins at -370. The smaller type goes with the narrower
        // box.
        title->set_local_position({-110, -470, 0});
        title->set_size({520, 100});
        if (auto* l = title->get<engine::Label>()) l->set_font_size(60.0f);
    }
    auto& chip = kit::panel(scene, root, "Family", {-560, -470}, {360, 135}, palette::white, 36.0f);
    chip.get<engine::Image>()->set_shadow(8.0f);
    chip.add<engine::Button>().on_press([&panel_logic] { panel_logic.open(); });
    const engine::Child& child = *family->current();
    kit::picture(scene, chip, "Picture", art::child_pictures[std::clamp(child.picture, 0, 7)],
                 {-120, 0}, {110, 110});
    kit::label(scene, chip, "Name",
               shown_name(child.name.empty() ? e.prefs().get_string(game::keys::name) : child.name),
               {55, 0}, {230, 110}, 40.0f, palette::ink);

    // The panel.
    auto& overlay = kit::panel(scene, root, "FamilyPanel", {0, 0}, {1920, 1080}, kDim, 0.0f);
    // The lowest of three layers: the rename and import cards use 53 and the question 54, because
    // import_replace() asks while the import card is still open.
    overlay.set_layer(52);
    auto& card = kit::panel(scene, overlay, "Card", {0, 0}, {1840, 1020}, palette::white, 48.0f);
    panel_logic.panel = &overlay;
    auto& heading =
        words_label(scene, card, "Title", texts::family, {0, -440}, {800, 100}, 72.0f, kDeepGrape);
    heading.set_bold(true);
    auto& close = kit::button(scene, card, "Close", "", {820, -420}, {kTouch, kTouch}, palette::sea,
                              [&panel_logic] { panel_logic.close(); });
    kit::picture(scene, close, "Arrow", art::back_arrow, {0, 0}, {70, 70});

    // The overview, one row per child.
    auto& table = kit::group(scene, card, "Overview", {-440, 40}, {900, 860});
    const float cols[5] = {-270, -30, 120, 260, 380};
    const Words* heads[5] = {&texts::your_name, &texts::family_minutes, &texts::family_right,
                             &texts::family_streak, &texts::family_stars};
    for (int c = 0; c < 5; ++c) {
        auto& h = words_label(scene, table, "Head" + std::to_string(c), *heads[c], {cols[c], -360},
                              {c == 0 ? 260.0f : 150.0f, 60}, 26.0f, kSoftInk);
        h.set_bold(false);
    }
    // Makes a row for as many children as a family can have, since refresh() fills rows but adds
    // none. It also writes to the picture and all five cells without a test, so each row has to be
    // complete before it is stored.
    for (int i = 0; i < engine::Family::max_children; ++i) {
        FamilyPanel::Row row;
        // Rows are 54 high and 58 apart, which leaves 4 between them: the first lies at -300, the
        // second at -242.
        auto& r = kit::panel(scene, table, "Row" + std::to_string(i),
                             {0, -300.0f + 58.0f * static_cast<float>(i)}, {900, 54},
                             i % 2 == 0 ? kRowShade : palette::white, 16.0f);
        r.get<engine::Image>()->set_shadow(0.0f);
        row.row = &r;
        row.picture = kit::picture(scene, r, "Picture", art::child_pictures[0], {-420, 0}, {50, 50})
                          .get<engine::Image>();
        for (int c = 0; c < 5; ++c) {
            // The name's cell is 260 wide around -250 and starts at -380, just right of the
            // picture, which ends at -395; the other cells share their heading's position.
            auto& cell = kit::label(scene, r, "Cell" + std::to_string(c), "",
                                    {c == 0 ? -250.0f : cols[c], 0}, {c == 0 ? 260.0f : 150.0f, 50},
                                    30.0f, palette::ink);
            if (c == 0) cell.set_align(engine::Align::Left);
            row.cells[c] = &cell;
        }
        r.set_active(false);
        panel_logic.rows.push_back(row);
    }

    // One child at a time: the switcher and what a grown-up can do for that child.
    auto& one = kit::group(scene, card, "Child", {480, 40}, {780, 860});
    kit::button(scene, one, "Previous", "", {-300, -330}, {kTouch, kTouch}, palette::grape,
                [&panel_logic] { panel_logic.previous(); });
    kit::picture(scene, *one.find("Previous"), "Arrow", art::back_arrow, {0, 0}, {70, 70});
    kit::button(scene, one, "Next", "", {300, -330}, {kTouch, kTouch}, palette::grape,
                [&panel_logic] { panel_logic.next(); });
    kit::picture(scene, *one.find("Next"), "Arrow", art::next_arrow, {0, 0}, {70, 70});
    // The picture is a button too: pressing it goes on to the child's next picture.
    auto& pic = kit::picture(scene, one, "Picture", art::child_pictures[0], {0, -330}, {170, 170});
    pic.add<engine::Button>().on_press([&panel_logic] { panel_logic.next_picture(); });
    panel_logic.picture = pic.get<engine::Image>();
    panel_logic.name = &kit::label(scene, one, "Name", "", {0, -200}, {700, 80}, 56.0f);
    // The age the chosen child's levels are made for.
    kit::button(
        scene, one, "Younger", "−", {-230, -80}, {kTouch, kTouch}, palette::sea,
        [&panel_logic] { panel_logic.change_age(-1); }, 72.0f);
    kit::button(
        scene, one, "Older", "+", {230, -80}, {kTouch, kTouch}, palette::sea,
        [&panel_logic] { panel_logic.change_age(1); }, 72.0f);
    panel_logic.age = &kit::label(scene, one, "Age", "", {0, -80}, {300, 80}, 44.0f);
    // Two columns at 190 to each side, 360 wide, leave 20 between them; rows 150 apart with a
    // height of 140 leave 10.
    const Vec2 size{360, kTouch};
    words_button(scene, one, "Show", texts::show_child, {-190, 70}, size, palette::grass,
                 [&panel_logic] { panel_logic.show(); });
    words_button(scene, one, "Rename", texts::rename_child, {190, 70}, size, palette::sea,
                 [&panel_logic] { panel_logic.ask_rename(); });
    words_button(scene, one, "MoveUp", texts::move_up, {-190, 220}, size, palette::grape,
                 [&panel_logic] { panel_logic.move_up(); });
    words_button(scene, one, "Remove", texts::remove_child, {190, 220}, size, palette::red,
                 [&panel_logic] { panel_logic.ask_remove(); });
    words_button(scene, one, "Save", texts::save_progress, {-190, 370}, size, palette::orange,
                 [&panel_logic] { panel_logic.save_progress(); });
    words_button(scene, one, "Open", texts::open_progress, {190, 370}, size, palette::orange,
                 [&panel_logic] { panel_logic.open_progress(); });
    auto& status =
        kit::label(scene, card, "Status", "", {-440, 465}, {860, 60}, 26.0f, palette::ink);
    status.set_bold(false);
    panel_logic.status = &status;

    // The rename card and the two questions of a removal, over the panel.
    auto& rename = kit::panel(scene, overlay, "Rename", {0, 0}, {1920, 1080}, kDim, 0.0f);
    rename.set_layer(53);
    auto& rc = kit::panel(scene, rename, "Card", {0, 0}, {1000, 460}, palette::white, 48.0f);
    auto& field_object =
        kit::panel(scene, rc, "NameInput", {0, -80}, {760, 140}, Color::rgb(236, 240, 250), 30.0f);
    auto& field = field_object.add<engine::InputField>();
    // Holds typing to the family's longest name; finish_rename() still puts the text through
    // name_problem() before using it.
    field.set_character_limit(engine::Family::max_name_chars);
    panel_logic.rename_input = &field;
    words_button(scene, rc, "Done", texts::done, {0, 110}, {460, kTouch}, palette::grass,
                 [&panel_logic] { panel_logic.finish_rename(); });
    rename.set_active(false);
    panel_logic.rename_card = &rename;

    // The card that offers a progress file: as a new child, or over the chosen child.
    auto& offer = kit::panel(scene, overlay, "Import", {0, 0}, {1920, 1080}, kDim, 0.0f);
    offer.set_layer(53);
    auto& oc = kit::panel(scene, offer, "Card", {0, 0}, {1300, 560}, palette::white, 48.0f);
    auto& offer_title = words_label(scene, oc, "Title", texts::open_progress, {0, -200}, {1100, 90},
                                    56.0f, kDeepGrape);
    offer_title.set_bold(true);
    panel_logic.import_file = &kit::label(scene, oc, "File", "", {0, -90}, {1200, 70}, 32.0f);
    words_button(scene, oc, "New", texts::add_as_new, {-310, 60}, {560, kTouch}, palette::grass,
                 [&panel_logic] { panel_logic.import_new(); });
    // Made without a text because the caption depends on the child chosen; open_progress() writes
    // it through the label kept below.
    auto& replace = kit::button(
        scene, oc, "Replace", "", {310, 60}, {560, kTouch}, palette::red,
        [&panel_logic] { panel_logic.import_replace(); }, 40.0f);
    panel_logic.replace_caption = replace.find("Text")->get<engine::Label>();
    words_button(scene, oc, "Back", texts::back, {0, 210}, {460, kTouch}, palette::grey,
                 [&panel_logic] { panel_logic.close_import(); });
    offer.set_active(false);
    panel_logic.import_card = &offer;

    auto& ask = kit::panel(scene, overlay, "Confirm", {0, 0}, {1920, 1080}, kDim, 0.0f);
    ask.set_layer(54);
    auto& ac = kit::panel(scene, ask, "Card", {0, 0}, {1200, 520}, palette::white, 48.0f);
    // One card serves the removal's two questions and the replacing; the text is set by whichever
    // method asks.
    panel_logic.question = &kit::label(scene, ac, "Question", "", {0, -90}, {1100, 200}, 48.0f);
    words_button(scene, ac, "Yes", texts::yes, {-230, 140}, {380, kTouch}, palette::red,
                 [&panel_logic] { panel_logic.answer_yes(); });
    words_button(scene, ac, "No", texts::no, {230, 140}, {380, kTouch}, palette::grass,
                 [&panel_logic] { panel_logic.answer_no(); });
    ask.set_active(false);
    panel_logic.confirm = &ask;
    // The rename, import and question cards lie inside this overlay and were hidden one by one, so
    // open() brings up the panel without them.
    overlay.set_active(false);
}

}  // namespace scenes
