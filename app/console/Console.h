#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Component;
class Object;
struct FieldInfo;
}  // namespace engine

namespace app {

/// The automation interface: drives an engine and its scenes headless, one command line at a
/// time, and answers each command with text lines.
///
/// Every command answers exactly one line (a value, `ok` or `error: <why>`), except:
///   - a blank line or a line whose first non-blank character is `#` answers nothing;
///   - `log`, `events` and `describe` answer their lines, then `end`;
///   - `prefs dump` answers one `KEY=VALUE` line per key in byte order of the keys, and so
///     nothing at all for an empty store.
/// A command that fails changes nothing that its parsing could catch first (a bad value in
/// `rand 1 x 3` queues none of them); game code that already ran stays done.
///
/// Keys and values in answers: a key is written bare when it is a plain word (printable,
/// no `"`, `=` or white space, valid UTF-8), otherwise as a JSON string literal, so that
/// `KEY=VALUE` and `KEY absent` stay readable for any key. Strings are JSON string literals
/// (see JsonText.h for the escapes, including \xXX for bytes that are not UTF-8).
///
/// In addition to the documented commands, `key NAME` queues a key press for the next frame
/// (A, Escape, 1, 2, 3, 4, Enter, Backspace, Space, Tab), and `app pause` / `app resume`
/// report the application going to the background and coming back.
///
/// Details the command table leaves open:
///   - Commands that run game code (`load`, `frame`, `call`, `press`, `set`) answer the error
///     of a queued random value that did not fit its draw instead of `ok`. `frame N` still
///     runs all N frames and names the frame of the first such draw.
///   - `seed N` takes an unsigned 64-bit decimal. `clock +SPAN` moves the clock from its
///     current time and leaves it manual (it then advances only by the frame time).
///   - `device`: width and height are integers, dpi a float (0 allowed: devices that do not
///     know it report 0), safe is x,y,w,h; text values may be string literals (`model="Pixel
///     7"`). Negative or non-finite metrics are refused.
///   - `press PATH` takes the rest of the line (or a string literal) as the path from a root,
///     or as a name that only one object has. A button that is inactive in the hierarchy or
///     not interactable answers an error, as the player's press would do nothing.
///   - `set` on a slider reference calls its set_value (clamped; value-changed fires on a
///     change) whether or not the player could drag it, so display bars can be set for
///     edge states too. On an input field it clears the text, then types the value (the
///     character limit applies). Label, object and component references cannot be set.
///   - `get` of an input field reference answers `active`/`inactive` like other controls.
///   - `log` writes error-level lines as `error TEXT`. Line breaks inside log lines, event
///     lines and error texts are written as \n so that each stays one answer line.
///   - Selector filters compare a field's answer text, with strings and label texts unquoted;
///     the filter value may be a string literal. `[N]` picks the Nth (0-based) of the
///     components still matching at that point; filters and indexes apply left to right.
class Console {
  public:
    explicit Console(engine::Engine& engine);

    /// Runs one command line and returns its answer lines.
    std::vector<std::string> execute(const std::string& line);

    /// Runs every line of in, writing the answers to out (flushed after every command, so a
    /// program can drive the console through a pipe). The script goes on after an error.
    /// Returns 0, or 1 when any command answered an error.
    int run(std::istream& in, std::ostream& out);

    /// Whether the last execute() answered an error.
    [[nodiscard]] bool last_failed() const { return m_last_failed; }

  private:
    using Tokens = std::vector<std::string>;

    std::vector<std::string> dispatch(const std::string& line, const Tokens& t);

    std::string cmd_seed(const Tokens& t);
    std::string cmd_rand(const Tokens& t);
    std::string cmd_clock(const Tokens& t);
    std::string cmd_device(const Tokens& t);
    std::vector<std::string> cmd_prefs(const Tokens& t);
    std::string cmd_load(const Tokens& t);
    std::string cmd_frame(const Tokens& t);
    std::string cmd_call(const Tokens& t);
    std::string cmd_press(const std::string& line);
    std::string cmd_get(const Tokens& t);
    std::string cmd_set(const Tokens& t);
    std::string cmd_key(const Tokens& t);
    std::vector<std::string> cmd_log();
    std::vector<std::string> cmd_events();
    std::vector<std::string> cmd_describe(const Tokens& t);

    /// The component a selector names in the active scene, and the member after its dot.
    engine::Component& select(const std::string& ref, std::string& member);
    /// Every component a selector names in the active scene, in scene order; with member, the
    /// selector ends in a dot and a member name, stored there.
    std::vector<engine::Component*> matching(const std::string& ref, std::string* member);
    engine::Object& find_object(const std::string& path);
    /// "ok", or the error of a queued random value that did not fit a draw of the command.
    std::string ok_unless_draw_failed(const std::string& where = {});

    engine::Engine* m_engine;
    bool m_last_failed = false;
};

}  // namespace app
