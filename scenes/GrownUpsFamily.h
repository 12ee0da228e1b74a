#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class InputField;
class Label;
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The grown-ups' family panel: an overview of every child (minutes this week, right answers
/// over the last 7 days, daily streak, stars), and one child at a time, chosen with a
/// switcher, to rename, give another picture, change the age, move up, remove (confirmed twice; the
/// store is kept aside), show on the grown-ups' screen, or save to a progress file.
class FamilyPanel : public engine::Component {
  public:
    engine::Object* panel = nullptr;
    engine::Image* picture = nullptr;
    engine::Label* name = nullptr;
    engine::Label* status = nullptr;
    engine::Label* age = nullptr;
    engine::Object* confirm = nullptr;
    engine::Label* question = nullptr;
    engine::Object* rename_card = nullptr;
    engine::InputField* rename_input = nullptr;
    /// The overview's rows: picture, name and the four figures of each child.
    struct Row {
        engine::Object* row = nullptr;
        engine::Image* picture = nullptr;
        engine::Label* cells[5] = {};
    };
    std::vector<Row> rows;
    /// The card that offers a progress file found in the data folder.
    engine::Object* import_card = nullptr;
    engine::Label* import_file = nullptr;
    engine::Label* replace_caption = nullptr;
    /// The progress file offered (full path), empty when none.
    std::string offered;

    /// The child chosen with the switcher (an index into the family's order).
    std::int32_t chosen = 0;
    /// 0: no question open; 1 and 2: the first and the second question of a removal; 3: the
    /// question before a progress file replaces the chosen child's progress.
    std::int32_t asking = 0;

    const char* type_name() const override { return "FamilyPanel"; }
    void declare(engine::Fields& fields) override;

    void open();
    void close();
    void next();
    void previous();
    void next_picture();
    /// Makes the chosen child a year older (1) or younger (-1), within the ages the main
    /// menu's age dialog offers (6 to 60).
    void change_age(std::int32_t by);
    void move_up();
    void ask_remove();
    void answer_yes();
    void answer_no();
    void ask_rename();
    void finish_rename();
    /// Shows the chosen child's figures on the grown-ups' screen (plays as that child).
    void show();
    void save_progress();
    /// Offers the next progress file of the data folder (newest first).
    void open_progress();
    /// Adds the offered file as a new child, named as its store names the child.
    void import_new();
    /// Asks, then replaces the chosen child's progress with the offered file.
    void import_replace();
    void close_import();

  private:
    void refresh();
    std::size_t m_file_index = 0;
    [[nodiscard]] std::int32_t language();
    std::string say(const char* text);
};

/// In a family, the grown-ups' screen gets the family panel and a control that opens it
/// (with the shown child's picture and name). Without a family nothing changes.
void add_family_panel(engine::Scene& scene, engine::Object& root);

}  // namespace scenes
