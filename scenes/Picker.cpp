/*
 * Builds the screen on which a child picks its tile or is added on a card, and runs the presses
 * made there. The family's children are read once while building, and their names are kept in tile
 * order, so a tile's index is also its place in the picker's names. Choosing and adding both go
 * through engine::use_child and load the main menu only after it succeeds; a failure leaves the
 * screen up with a message. The card is built hidden, and open_card resets it before each showing.
 */
#include "scenes/Picker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/settings/systemlanguage.h"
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
namespace palette = kit::palette;

const Color kDim = Color::rgb(20, 30, 60, 170);
const Color kHintInk = Color::rgb(52, 58, 92);
const Color kDeepGrape = Color::rgb(112, 70, 205);
constexpr float kTouch = 140.0f;
// The youngest and oldest age of the new child's card, as on the first-run card.
constexpr float kYoungest = 3.0f;
constexpr float kOldest = 16.0f;
// Used for the slider's start, for each opening of the card and as the age when there is no
// slider. The card's labels spell out 3, 16 and 6 as text, so they have to change together with
// these constants.
constexpr float kFirstAge = 6.0f;

// Fills the first "{0}" of the text in the given language with the name; a text without that mark
// comes back unchanged.
std::string with_name(const Words& words, std::int32_t language, const std::string& name) {
    std::string text = words_for(words, language);
    const std::string::size_type at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, name);
    return text;
}

}  // namespace

void PlayerPicker::declare(engine::Fields& fields) {
    fields.add(
        "message", message,
        "the line that says why a press did nothing (a child playing elsewhere, a name taken)");
    fields.add("card", card, "the card for a new child");
    fields.add("name_input", name_input, "the new child's name field");
    fields.add("age_slider", age_slider, "the new child's age slider");
    fields.add("picture", picture, "the picture chosen on the card (0 to 7)");
    fields.add("age_moved", age_moved, "true once the card's age slider was moved");
    // The operations call the same methods as the buttons, so the index checks in choose and
    // choose_picture hold for them too.
    fields.op_int("choose", "plays as the child in the given place",
                  [this](std::int32_t i) { choose(i); });
    fields.op("open_card", "opens the card for a new child", [this] { open_card(); });
    fields.op("close_card", "closes the card for a new child", [this] { close_card(); });
    fields.op_int("choose_picture", "chooses the card's picture",
                  [this](std::int32_t i) { choose_picture(i); });
    fields.op("add_child", "adds the card's child and plays as it", [this] { add_child(); });
}

// update puts itself to sleep on each run, so the age label follows the slider only because the
// slider is watched here.
void PlayerPicker::start() {
    if (age_slider != nullptr) watch(*age_slider);
}

void PlayerPicker::update() {
    sleep();
    if (age_slider == nullptr || age_label == nullptr) return;
    // Rounded as in add_child, so the age on the badge is the age that gets stored. An unchanged
    // age leaves the label alone.
    const auto age = static_cast<std::int32_t>(std::lround(age_slider->value()));
    if (age == m_shown_age) return;
    m_shown_age = age;
    age_label->set_text(std::to_string(age));
}

// An empty text hides the line, which is how opening and closing the card clear an old message.
void PlayerPicker::say(const std::string& text) {
    if (message == nullptr) return;
    message->set_text(text);
    message->object().set_active(!text.empty());
}

void PlayerPicker::choose(std::int32_t index) {
    engine::Engine& e = engine();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
    const std::int32_t language = e.prefs().get_int(game::keys::sprache);
    // An empty answer means the switch worked; otherwise it is the reason, which goes to the log
    // while the player sees a translated text.
    const std::string why = engine::use_child(e, names[static_cast<std::size_t>(index)]);
    if (!why.empty()) {
        e.log().info("Picker: " + why);
        // The text is picked by the reason's wording: "another window" in it gives
        // playing_elsewhere, anything else try_again. Rewording that reason changes what the
        // player reads.
        say(with_name(why.find("another window") != std::string::npos ? texts::playing_elsewhere
                                                                      : texts::try_again,
                      language, shown_name(names[static_cast<std::size_t>(index)])));
        return;
    }
    e.scenes().load(kMainMenu);
}

void PlayerPicker::open_card() {
    if (card == nullptr) return;
    say(std::string());
    if (name_input != nullptr) name_input->set_text(std::string());
    if (age_slider != nullptr) age_slider->set_value(kFirstAge);
    // Cleared after set_value, so a change reported by the reset does not count as a move by the
    // child.
    age_moved = false;
    // The suggested picture moves on with the number of children and wraps around: with 8 pictures
    // and 9 children, 9 % 8 opens the card on picture 1.
    choose_picture(static_cast<std::int32_t>(names.size() % engine::Family::pictures));
    card->set_active(true);
}

void PlayerPicker::close_card() {
    if (card != nullptr) card->set_active(false);
    say(std::string());
}

// An index out of range keeps the earlier choice. The ring can copy the picture's local position
// because both are children of the same card.
void PlayerPicker::choose_picture(std::int32_t index) {
    if (index < 0 || index >= engine::Family::pictures) return;
    picture = index;
    if (chosen_ring != nullptr && static_cast<std::size_t>(index) < picture_choices.size()) {
        const engine::Vec3 at = picture_choices[static_cast<std::size_t>(index)]->local_position();
        chosen_ring->set_local_position(at);
    }
}

void PlayerPicker::add_child() {
    engine::Engine& e = engine();
    engine::Family* family = e.family();
    if (family == nullptr || name_input == nullptr) return;
    // Read before use_child, because afterwards e.prefs() is the new child's own store and no
    // longer tells which language the picker spoke.
    const std::int32_t language = e.prefs().get_int(game::keys::sprache);
    const std::string name = name_input->text();
    if (!engine::Family::name_problem(name).empty()) {
        say(words_for(texts::type_a_name, language));
        return;
    }
    engine::Child child;
    // Fills child, which use_child needs below. A taken name is told apart from other failures
    // because the player can mend it by typing another.
    const engine::Family::Result added = family->add(name, picture, &child);
    if (added == engine::Family::Result::NameTaken) {
        say(words_for(texts::name_taken, language));
        return;
    }
    // use_child runs only if the add went well, since the || stops at the first failure.
    if (added != engine::Family::Result::Ok || !engine::use_child(e, child).empty()) {
        say(words_for(texts::try_again, language));
        return;
    }
    // The card asked what the first-run card asks: the new store starts past it, in the
    // language the picker spoke.
    const float age = age_slider != nullptr ? age_slider->value() : kFirstAge;
    // Fetched only now, after the switch, so that the writes below land in the new child's store.
    engine::PreferenceStore& store = e.prefs();
    store.set_string(game::keys::name, name);
    // The stored number is the rounded age plus 3: a slider at 6 is saved as 9.
    store.set_int(game::keys::spalter, static_cast<std::int32_t>(std::lround(age)) + 3);
    store.set_int(game::keys::anfang3, 2);
    // With language 0 these three keys stay unwritten in the new store.
    if (language != 0) {
        // The first start's defaults, with the language the family already speaks here.
        store.set_float(game::keys::volume, 0.7f);
        store.set_int(game::keys::sprache, language);
        store.set_int(game::keys::anfang, 2);
    }
    // Loaded last, so the name and age are in the store before the menu's scene is built.
    e.scenes().load(kMainMenu);
}

void build_picker(Scene& scene) {
    engine::Engine& e = scene.engine();
    auto& root = kit::canvas(scene);
    root.add<game::systemlanguage>();
    auto& picker = root.add<PlayerPicker>();
    const Color cloud = Color::rgb(255, 255, 255, 160);
    kit::picture(scene, root, "Cloud1", art::cloud, {-760, -400}, {340, 180}, cloud);
    kit::picture(scene, root, "Cloud2", art::cloud, {720, 440}, {300, 160}, cloud);

    auto& title = kit::label(scene, root, "Title", texts::who_is_playing.de, {0, -430}, {1400, 140},
                             100.0f, palette::title);
    title.set_outline(8.0f, Color::rgb(255, 255, 255, 200));
    translate(title, texts::who_is_playing);

    std::vector<engine::Child> children;
    // Without a family the list stays empty and no child tiles are made.
    if (engine::Family* family = e.family()) children = family->children();
    // A full family gets no tile for adding, so the grid counts one more tile only while there is
    // room.
    const bool room = children.size() < static_cast<std::size_t>(engine::Family::max_children);
    const int tiles = static_cast<int>(children.size()) + (room ? 1 : 0);
    // Up to 4 tiles share one row, 5 to 8 go in rows of 4, and more in rows of 5. The columns stay
    // at 1 or above because they are divided by below.
    const int cols = tiles <= 4 ? std::max(tiles, 1) : (tiles <= 8 ? 4 : 5);
    // Rounds up: 7 tiles in 4 columns give (7 + 3) / 4 = 2 rows.
    const int rows = (tiles + cols - 1) / cols;
    const float cell_w = 1800.0f / static_cast<float>(cols);
    const float cell_h = 760.0f / static_cast<float>(rows);
    // The cell less a gap, with a cap so that a few tiles do not grow huge. For 7 tiles the cell
    // is 450 by 380 and the tile 380 by 350.
    const engine::Vec2 tile{std::min(cell_w - 40.0f, 380.0f), std::min(cell_h - 30.0f, 440.0f)};
    auto& area = kit::group(scene, root, "Children", {0, 20}, {1800, 760});
    // Centres each row on its own tiles, so a short last row sits in the middle. Of 7 tiles,
    // number 4 opens a second row of 3: x is (0 - 1) * 450 = -450 and y is 0.5 * 380 = 190.
    auto place = [&](int i) {
        const int row = i / cols;
        const int in_row = std::min(cols, tiles - row * cols);
        const float x =
            (static_cast<float>(i % cols) - static_cast<float>(in_row - 1) / 2.0f) * cell_w;
        const float y = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * cell_h;
        return engine::Vec2{x, y};
    };
    // Limited by both width and height: a tile of 380 by 350 gives min(340, 231) = 231, which
    // leaves 95 for the name.
    const float picture_size = std::min(tile.x - 40.0f, tile.y * 0.66f);
    const float name_h = tile.y - picture_size - 24.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::Child& child = children[i];
        // Pushed in the same order as the tiles are numbered, because choose looks the name up by
        // the tile's index.
        picker.names.push_back(child.name);
        const int index = static_cast<int>(i);
        auto& t = kit::panel(scene, area, "Child" + std::to_string(i), place(index), tile,
                             palette::white, 44.0f);
        t.get<engine::Image>()->set_shadow(10.0f);
        t.add<engine::Button>().on_press([&picker, index] { picker.choose(index); });
        // Keeps the array access in range whatever number is stored: with 8 pictures, a stored 12
        // shows picture 7.
        const int pic = std::clamp(child.picture, 0, engine::Family::pictures - 1);
        kit::picture(scene, t, "Picture", art::child_pictures[pic],
                     {0, -tile.y / 2 + 14.0f + picture_size / 2}, {picture_size, picture_size});
        kit::label(scene, t, "Name", shown_name(child.name), {0, tile.y / 2 - 12.0f - name_h / 2},
                   {tile.x - 30.0f, name_h}, std::min(64.0f, name_h * 0.8f), palette::ink);
    }
    if (room) {
        // Takes the last place in the grid, after the children's tiles.
        auto& plus = kit::button(
            scene, area, "Add", "", place(tiles - 1), tile, palette::grass,
            [&picker] { picker.open_card(); }, 56.0f);
        plus.get<engine::Image>()->set_gradient(palette::grass, palette::grass_deep);
        const float badge = std::min(tile.x, tile.y) * 0.6f;
        kit::picture(scene, plus, "Plus", art::plus, {0, 0}, {badge, badge});
    }

    auto& message =
        kit::label(scene, root, "Message", "", {0, 470}, {1700, 90}, 44.0f, palette::ink);
    message.object().set_active(false);
    picker.message = &message;

    // The card for a new child: name, picture and age, as the first-run card asks them.
    auto& overlay = kit::panel(scene, root, "NewChild", {0, 0}, {1920, 1080}, kDim, 0.0f);
    // Above the tiles and below the message, which is raised to layer 60 at the end.
    overlay.set_layer(50);
    auto& card = kit::panel(scene, overlay, "Card", {0, -20}, {1500, 960}, palette::white, 48.0f);
    card.get<engine::Image>()->set_shadow(14.0f);
    // The picker's card is the whole overlay, so showing or hiding it takes the dimmer along with
    // the white panel.
    picker.card = &overlay;
    auto& heading = kit::label(scene, card, "Title", texts::new_player.de, {0, -400}, {1000, 110},
                               84.0f, kDeepGrape);
    translate(heading, texts::new_player);
    auto& name_caption = kit::label(scene, card, "NameCaption", texts::your_name.de, {-430, -270},
                                    {500, 70}, 48.0f, palette::ink);
    translate(name_caption, texts::your_name);
    auto& field_object = kit::panel(scene, card, "NameInput", {230, -270}, {760, 140},
                                    Color::rgb(236, 240, 250), 30.0f);
    auto& field = field_object.add<engine::InputField>();
    field.set_character_limit(10);
    field.placeholder = "…";
    field.focused = true;
    picker.name_input = &field;

    auto& picture_caption = kit::label(scene, card, "PictureCaption", texts::your_picture.de,
                                       {0, -160}, {1000, 70}, 48.0f, palette::ink);
    translate(picture_caption, texts::your_picture);
    // Its place here is provisional: open_card moves it onto a picture through choose_picture
    // before the card shows. At 170 units it leaves a rim of 10 around a picture of 150.
    auto& ring = kit::panel(scene, card, "Chosen", {0, -20}, {170, 170}, palette::sun, 85.0f);
    picker.chosen_ring = &ring;
    for (int i = 0; i < engine::Family::pictures; ++i) {
        // Steps of 170 from -595 bring the eighth picture to 595, so the row is centred on the
        // card.
        const engine::Vec2 at{-595.0f + 170.0f * static_cast<float>(i), -20.0f};
        auto& choice = kit::picture(scene, card, "Picture" + std::to_string(i),
                                    art::child_pictures[i], at, {150, 150});
        choice.add<engine::Button>().on_press([&picker, i] { picker.choose_picture(i); });
        // Kept in index order, since choose_picture finds the ring's place by the same index.
        picker.picture_choices.push_back(&choice);
    }

    auto& age_caption = kit::label(scene, card, "AgeCaption", texts::your_age.de, {-300, 120},
                                   {600, 80}, 48.0f, palette::ink);
    translate(age_caption, texts::your_age);
    auto& badge = kit::panel(scene, card, "AgeBadge", {200, 120}, {150, 130}, palette::sun, 65.0f);
    picker.age_label =
        &kit::label(scene, badge, "Age", "6", {0, 0}, {140, 120}, 90.0f, palette::ink);
    auto& slider = kit::bar(scene, card, "Slider", {0, 240}, {900, 90}, palette::sun);
    slider.back_color = Color::rgb(230, 234, 246);
    slider.interactive = true;
    slider.set_whole_numbers(true);
    // The upper end is set first, so the lower end of 3 is below it when it arrives; the value
    // follows once the range can hold it.
    slider.set_max(kOldest);
    slider.set_min(kYoungest);
    slider.set_value(kFirstAge);
    // Attached after the first set_value, so building the card does not mark the age as moved.
    slider.on_value_changed([&picker](float) { picker.age_moved = true; });
    picker.age_slider = &slider;
    kit::label(scene, card, "Min", "3", {-500, 240}, {80, 50}, 34.0f, kHintInk);
    kit::label(scene, card, "Max", "16", {500, 240}, {80, 50}, 34.0f, kHintInk);

    auto& back = kit::button(
        scene, card, "Back", texts::back.de, {-300, 380}, {460, kTouch}, palette::grey,
        [&picker] { picker.close_card(); }, 48.0f);
    translate(*back.find("Text")->get<engine::Label>(), texts::back);
    auto& done = kit::button(
        scene, card, "Done", texts::done.de, {300, 380}, {460, kTouch}, palette::grass,
        [&picker] { picker.add_child(); }, 56.0f);
    translate(*done.find("Text")->get<engine::Label>(), texts::done);
    overlay.set_active(false);
    // The message shows over the card too.
    message.object().set_layer(60);
}

}  // namespace scenes
