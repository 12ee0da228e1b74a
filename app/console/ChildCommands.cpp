/*
 * Carries out one already split `child` command on the engine's family and gives back either an
 * answer line or a reason in `why`. The checks go from the outside in: a family must be present,
 * the sub-command must fit in name and token count, the JSON string literals must decode, and only
 * then is the family asked to act. A failure returns an empty string with `why` set, which the
 * console's dispatch turns into its `error: ` answer.
 */
#include "app/console/ChildCommands.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "app/console/JsonText.h"
#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

const char* const kUsage =
    "usage: child add NAME [PICTURE] | child use NAME | child list | child remove NAME | "
    "child rename NAME NEW | child move NAME POSITION | child current | child save NAME PATH | "
    "child import PATH NAME | child replace NAME PATH";

// Reads a whole token as a decimal number. strtol reports overflow through errno but does not
// clear it on success, hence the zeroing first. `end` must reach the terminator, so "3x" is
// refused because parsing stops at the x. A minus sign is accepted, so callers check the range
// themselves.
std::optional<long> read_number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

}  // namespace

std::string child_command(engine::Engine& engine, const std::vector<std::string>& t,
                          std::string& why) {
    engine::Family* family = engine.family();
    if (family == nullptr) {
        why = "no family: start the console with --family DIR";
        return {};
    }
    if (t.size() < 2) {
        why = kUsage;
        return {};
    }
    const std::string& sub = t[1];
    if (sub == "list" && t.size() == 2) {
        std::string out = "[";
        for (const engine::Child& c : family->children()) {
            // The opening bracket alone has size 1, so a comma goes before each name but the
            // first, and a family without children gives [].
            if (out.size() > 1) out += ",";
            out += json_quote(c.name);
        }
        return out + "]";
    }
    if (sub == "current" && t.size() == 2) {
        // The bare null cannot be mistaken for a child called null, whose name would come out in
        // quotes.
        return family->current() ? json_quote(family->current()->name) : std::string("null");
    }
    // Every other command names a child first.
    const bool sized = (sub == "add" && (t.size() == 3 || t.size() == 4)) ||
                       ((sub == "use" || sub == "remove") && t.size() == 3) ||
                       ((sub == "rename" || sub == "move" || sub == "save" || sub == "import" ||
                         sub == "replace") &&
                        t.size() == 4);
    // Past this check t[2] exists, and so does t[3] for the five commands that take two arguments;
    // only `add` must still look at the size.
    if (!sized) {
        why = kUsage;
        return {};
    }
    std::string bad;
    const std::optional<std::string> name = json_unquote(t[2], &bad);
    if (!name) {
        why = "NAME must be a JSON string such as \"Ada\" (" + bad + ")";
        return {};
    }
    engine::Family::Result result = engine::Family::Result::Ok;
    // `import` takes PATH before NAME, so there `name` holds the path and `other` the new child's
    // name; for `save` and `replace` it is the other way round.
    if (sub == "save" || sub == "import" || sub == "replace") {
        const std::optional<std::string> other = json_unquote(t[3], &bad);
        if (!other) {
            why = "a JSON string was expected (" + bad + ")";
            return {};
        }
        std::string error;
        if (sub == "save") {
            std::optional<engine::Child> child = family->find(*name);
            if (!child) {
                why = "no child of that name (known: " + engine::child_names(engine) + ")";
                return {};
            }
            // What the child did so far is in the copy.
            if (family->current() && family->current()->id == child->id) engine.commit_store();
            result = family->save_copy(*child, *other, error);
        } else if (sub == "import") {
            result = family->import_copy(*name, *other, 0, error);
        } else {
            result = family->replace_from(*name, *other, error);
        }
        if (result == engine::Family::Result::Ok) return "ok";
        // The text filled in by the family call is preferred; the general description of the
        // result stands in when there is none.
        why = error.empty() ? std::string(engine::Family::describe(result)) : error;
        return {};
    }
    if (sub == "use") {
        why = engine::use_child(engine, *name);
        return why.empty() ? "ok" : std::string();
    }
    if (sub == "add") {
        long picture = 0;
        if (t.size() == 4) {
            const std::optional<long> n = read_number(t[3]);
            if (!n || *n < 0 || *n >= engine::Family::pictures) {
                why =
                    "PICTURE is a number from 0 to " + std::to_string(engine::Family::pictures - 1);
                return {};
            }
            picture = *n;
        }
        if (std::string problem = engine::Family::name_problem(*name); !problem.empty()) {
            why = problem;
            return {};
        }
        result = family->add(*name, static_cast<int>(picture));
    } else if (sub == "remove") {
        result = family->remove(*name);
    } else if (sub == "rename") {
        const std::optional<std::string> new_name = json_unquote(t[3], &bad);
        if (!new_name) {
            why = "NEW must be a JSON string such as \"Ada\" (" + bad + ")";
            return {};
        }
        if (std::string problem = engine::Family::name_problem(*new_name); !problem.empty()) {
            why = problem;
            return {};
        }
        result = family->rename(*name, *new_name);
    } else {
        // The check of names and token counts above leaves only `move` for this branch.
        const std::optional<long> n = read_number(t[3]);
        if (!n || *n < 0 || *n >= engine::Family::max_children) {
            why = "POSITION is a number from 0 to " +
                  std::to_string(engine::Family::max_children - 1);
            return {};
        }
        result = family->move(*name, static_cast<int>(*n));
    }
    if (result == engine::Family::Result::Ok) return "ok";
    why = engine::Family::describe(result);
    if (result == engine::Family::Result::NotFound) {
        why += " (known: " + engine::child_names(engine) + ")";
    }
    return {};
}

}  // namespace app
