/*
 * Builds the glossary by running the game's scenes and asking their live components what they
 * declare, rather than by reading sources. Each visit sets up a fresh engine through console
 * lines, loads the scenes one after another and merges the declarations into one map keyed by type
 * name. That map is shared by the visits, so later ones add only names not met before. The result
 * is then written as Markdown, followed by the store keys. The description of a single component
 * uses the same declarations but adds current values.
 */
#include "app/console/Glossary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include "app/console/Console.h"
#include "app/console/FamilyOpening.h"
#include "app/console/FieldText.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sync/HttpClient.h"
#include "game/shell/uebergang.h"
#include "game/state/StoreKeys.h"
#include "scenes/Catalogue.h"

namespace app {

namespace {

// These words appear both in the glossary's kind column and in `describe` answers, so changing one
// changes both outputs.
const char* kind_name(engine::FieldKind kind) {
    switch (kind) {
        case engine::FieldKind::Int:
            return "int";
        case engine::FieldKind::Float:
            return "float";
        case engine::FieldKind::Bool:
            return "bool";
        case engine::FieldKind::String:
            return "string";
        case engine::FieldKind::Vec2:
            return "vec2";
        case engine::FieldKind::Vec3:
            return "vec3";
        case engine::FieldKind::ObjectRef:
            return "object";
        case engine::FieldKind::LabelRef:
            return "label";
        case engine::FieldKind::SliderRef:
            return "slider";
        case engine::FieldKind::InputRef:
            return "input";
        case engine::FieldKind::ScrollRef:
            return "scroll view";
        case engine::FieldKind::ComponentRef:
            return "component";
        case engine::FieldKind::Enum:
            return "enum";
    }
    return "?";
}

// The argument text goes between the parentheses as declared; an operation with an empty argument
// reads "name()".
std::string op_signature(const engine::OperationInfo& op) {
    return op.name + "(" + op.argument + ")";
}

// The files that declare a component's names, in the order they first declare one.
std::vector<std::string> files_of(const engine::Fields& fields) {
    std::vector<std::string> files;
    auto note = [&files](const char* f) {
        // Compares a std::string with the C string, so equal paths held at different addresses
        // count as one file.
        if (std::find(files.begin(), files.end(), f) == files.end()) files.emplace_back(f);
    };
    for (const auto& f : fields.fields()) note(f.file);
    for (const auto& o : fields.operations()) note(o.file);
    return files;
}

// The separator is added only once out has text: "a" and "b" with ", " give "a, b", and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
}

// A table cell: a "|" would end the cell.
std::string cell(const std::string& text) {
    // Only the bar is escaped, so "a|b" becomes "a\|b"; other Markdown characters pass through
    // unchanged.
    std::string out;
    for (const char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

// One row of a component's table: the names that share a kind, a meaning and a file (the
// numbered fields a loop declares) make one row.
struct Row {
    // The names already carry their backticks, and operations their argument, as add_row receives
    // them.
    std::vector<std::string> names;
    std::string kind;
    std::string meaning;
    std::string file;
};

// What has been gathered for one component type over all visits. Rows and files keep the order of
// first sight, while seen only answers whether a name already has its place in some row.
struct TypeEntry {
    std::vector<Row> rows;
    std::set<std::string> seen;
    std::vector<std::string> files;
};

// Files a name under its row. Two int fields `a1` and `a2` with the same meaning and file end in
// one row listing both; a differing kind, meaning or file starts a new row.
void add_row(TypeEntry& t, const std::string& name, const std::string& kind, const char* meaning,
             const char* file) {
    // The first declaration of a name wins. Many components of one type, and repeated visits,
    // bring the same names again, and without this check they would be listed repeatedly.
    if (!t.seen.insert(name).second) return;
    for (Row& r : t.rows) {
        if (r.kind == kind && r.meaning == meaning && r.file == file) {
            r.names.push_back(name);
            return;
        }
    }
    t.rows.push_back(Row{{name}, kind, meaning, file});
}

// Adds the declarations of the active scene's components to types, so a scene must have been
// loaded just before; with no active scene it does nothing.
void collect(engine::Engine& engine, std::map<std::string, TypeEntry>& types) {
    engine::Scene* scene = engine.scenes().active();
    if (scene == nullptr) return;
    for (engine::Component* c : scene->components()) {
        engine::Fields fields;
        c->declare(fields);
        // Leaves before the map is touched, as indexing it would create an entry and with it an
        // empty section in the glossary.
        if (fields.fields().empty() && fields.operations().empty()) continue;
        TypeEntry& t = types[c->type_name()];
        for (const auto& f : fields.fields())
            add_row(t, "`" + f.name + "`", kind_name(f.kind), f.meaning, f.file);
        // No field has the kind "operation", so fields and operations cannot share a row even with
        // equal meanings.
        for (const auto& o : fields.operations())
            add_row(t, "`" + op_signature(o) + "`", "operation", o.meaning, o.file);
        for (const auto& file : files_of(fields)) {
            if (std::find(t.files.begin(), t.files.end(), file) == t.files.end())
                t.files.push_back(file);
        }
    }
}

// A way out to a class server that goes nowhere: with it the grown-ups' screen builds its
// class panel, and nothing is sent (no class is joined).
class NoServer : public engine::HttpClient {
  public:
    // The request is dropped, which fits finished() below: no reply is ever reported.
    void start(engine::HttpRequest request) override { (void)request; }
    std::optional<engine::HttpReply> finished() override { return std::nullopt; }
};

// Builds every registered scene once on an engine set up by the given console lines.
void visit_scenes(std::map<std::string, TypeEntry>& types, const std::vector<std::string>& setup,
                  const std::string& family_dir) {
    // A new engine for each visit keeps settings, store and loaded scene of one setup out of the
    // next.
    engine::Engine engine;
    engine.log().set_echo(false);
    if (!family_dir.empty()) {
        // No child is chosen here, so NoChild is the normal result; the setup lines then add the
        // children and pick one.
        const FamilyOpening opened = open_family(engine, family_dir, {}, false);
        if (opened.state == FamilyOpening::State::Failed) return;
    }
    // Set before any scene loads, because components may look for a client while they are being
    // built.
    engine.set_http_client(std::make_shared<NoServer>());
    scenes::register_all(engine.scenes());
    Console console(engine);
    // Runs before the first load, so the scenes are built with these settings in place. The
    // answers are dropped.
    for (const auto& line : setup) console.execute(line);
    constexpr int kMostScenes = 64;
    // Scene numbers 0 to 63 are tried and gaps skipped; 64 itself stays free for the extra scene
    // below. A catalogue number of 64 or more would not be visited.
    for (int i = 0; i < kMostScenes; ++i) {
        if (!engine.scenes().has(i)) continue;
        console.execute("load " + std::to_string(i));
        // Must follow the load at once, since the next one replaces the active scene.
        collect(engine, types);
    }
    // The components that no scene of the catalogue places (yet), on a scene of their own.
    engine.scenes().add(kMostScenes, "glossary",
                        [](engine::Scene& s) { s.create("Transition").add<game::uebergang>(); });
    console.execute("load " + std::to_string(kMostScenes));
    collect(engine, types);
}

}  // namespace

// Declares afresh on each call, so the values shown are those at the moment of asking. A component
// that declares nothing gives just its type name, without parentheses.
std::vector<std::string> describe_component(engine::Component& component) {
    engine::Fields fields;
    component.declare(fields);
    std::vector<std::string> out;
    const std::vector<std::string> files = files_of(fields);
    out.push_back(std::string(component.type_name()) +
                  (files.empty() ? "" : " (" + joined(files, ", ") + ")"));
    for (const auto& f : fields.fields()) {
        // The field text is in its quoted form here, so a string value cannot break the line.
        out.push_back("  " + f.name + " " + kind_name(f.kind) + " = " + field_text(f) + " — " +
                      f.meaning);
    }
    for (const auto& o : fields.operations())
        out.push_back("  " + op_signature(o) + " — " + o.meaning);
    return out;
}

// Visits the phone, tablet and family setups in that order, which also fixes the order of rows:
// names found only in a later setup come after the earlier ones.
std::string glossary_markdown() {
    std::map<std::string, TypeEntry> types;
    const std::vector<std::string> phone = {"seed 1", "prefs set anfang3 int 2"};
    const std::vector<std::string> tablet = {
        "seed 1", "prefs set anfang3 int 2",
        "device width=2048 height=1536 dpi=264 platform=ios model=iPad"};
    visit_scenes(types, phone, {});
    visit_scenes(types, tablet, {});
    // A family of two: the picker, the family panel and the child's line on the menu.
    std::error_code ec;
    // The random number keeps runs at the same time from sharing a directory.
    const auto dir = std::filesystem::temp_directory_path(ec) /
                     ("starsums-glossary-" + std::to_string(std::random_device{}()));
    // create_directories returns true only when it made something new, so an existing directory is
    // neither used nor removed. On failure the family visit is skipped and the glossary is still
    // written.
    if (!ec && std::filesystem::create_directories(dir, ec)) {
        visit_scenes(types,
                     {"seed 1", "child add \"Ada\"", "child add \"Bo\"", "child use \"Ada\"",
                      "prefs set anfang3 int 2"},
                     dir.string());
        // The visit's engine is local to visit_scenes and gone by now, so the family is no longer
        // held when its files are deleted.
        std::filesystem::remove_all(dir, ec);
    }

    std::ostringstream md;
    md << "# Glossary\n\n"
          "What every named field and operation of the game's components holds or does, and "
          "what every key of a child's store means. The console reaches the names "
          "(`get`, `set`, `call`, `describe`); the game must keep them.\n\n"
          "Generated from the declarations by `bash scripts/glossary.sh` (it runs "
          "`starsums-console --glossary`); a test fails while this file is not current.\n\n"
          "## Components\n";
    // The map iterates in order of type name, so sections do not move when scenes are loaded in
    // another order.
    for (const auto& [type, entry] : types) {
        md << "\n### " << type << "\n\n"
           << "Declared in " << joined(entry.files, ", ") << ".\n\n"
           << "| name | kind | meaning | file |\n|---|---|---|---|\n";
        for (const Row& r : entry.rows) {
            // Names and meanings are free text and need escaping; kind comes from the fixed words
            // above.
            md << "| " << cell(joined(r.names, ", ")) << " | " << r.kind << " | " << cell(r.meaning)
               << " | " << r.file << " |\n";
        }
    }
    md << "\n## Store keys\n\n"
          "A key built from parts is written as a pattern: `<mode>` is a mode's suffix (empty "
          "for multiplication, `add`, `divi`, `sub`, `pot`, `wur`, `gem`), `<g>` a level's "
          "number across the three tiers (1 to 105) and `<g-1000>` that number minus 1000.\n\n"
          "| key | type | meaning | file |\n|---|---|---|---|\n";
    // Keys are listed in the order store_keys() gives them, without sorting or merging.
    for (const game::StoreKey& k : game::store_keys()) {
        md << "| `" << cell(k.key) << "` | " << k.type << " | " << cell(k.meaning) << " | "
           << k.file << " |\n";
    }
    return md.str();
}

}  // namespace app
