/*
 * Runs a line-based script against an engine and answers in text. `run` feeds lines to `execute`,
 * which splits a line into tokens, lets `dispatch` pick the handler and passes the answers through
 * terminal_text. Helpers report a bad command by throwing CommandError through `fail`, so handlers
 * can use parsed values without checking them again; `execute` catches it and makes the `error: `
 * line. Commands that may draw random numbers first discard a pending error of the random source
 * and look for a new one afterwards. Selectors are resolved against the active scene each time a
 * command uses them.
 */
#include "app/console/Console.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>

#include "app/console/ChildCommands.h"
#include "app/console/FieldText.h"
#include "app/console/Glossary.h"
#include "app/console/JsonText.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace app {

namespace {

// A command that cannot be carried out; its text becomes the `error: ` answer.
struct CommandError {
    // Holds the reason without the `error: ` prefix, which `execute` adds.
    std::string why;
};

// Being noreturn, it lets a function end in a call to it without a return value, as `dispatch` and
// `cmd_prefs` do, and lets callers dereference an optional right after the check. CommandError
// does not derive from std::exception, so `execute` needs a catch clause of its own for it.
[[noreturn]] void fail(std::string why) {
    throw CommandError{std::move(why)};
}

// A fixed ASCII set: it does not depend on the locale, and bytes of 0x80 and above, which belong
// to UTF-8 sequences, never count as blank.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Splits at white space. A double-quoted part stays inside its token with its escapes, so
// that a JSON string literal (`"Ada Lovelace"`, `model="Pixel 7"`) may hold spaces.
std::vector<std::string> tokenize(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && is_blank(line[i])) ++i;
        if (i >= n) break;
        std::string token;
        bool in_string = false;
        while (i < n) {
            const char c = line[i];
            if (in_string) {
                token += c;
                // The escaped character is copied together with its backslash, so the quote in \"
                // does not end the string. A backslash as the very last character falls through to
                // the normal step and leaves the string open, which is reported below.
                if (c == '\\' && i + 1 < n) {
                    token += line[i + 1];
                    i += 2;
                    continue;
                }
                if (c == '"') in_string = false;
                ++i;
                continue;
            }
            if (is_blank(c)) break;
            if (c == '"') in_string = true;
            token += c;
            ++i;
        }
        // Reaching the end of the line inside quotes refuses the whole command, before any handler
        // has run.
        if (in_string) fail("unterminated string literal");
        out.push_back(std::move(token));
    }
    return out;
}

// A JSON string literal, required where the value is a string.
std::string string_literal(const std::string& token) {
    std::string why;
    auto v = json_unquote(token, &why);
    if (!v) fail("bad string " + token + ": " + why);
    return *v;
}

// A word that may also be written as a JSON string literal (keys, names, device texts).
std::string word_or_literal(const std::string& token) {
    // Only a leading quote makes it a literal; a quote further in stays part of the bare word.
    if (!token.empty() && token.front() == '"') return string_literal(token);
    return token;
}

std::int32_t int_value(const std::string& text) {
    auto v = engine::parse_int(text);
    if (!v) fail("bad integer " + json_quote(text));
    return *v;
}

float float_value(const std::string& text) {
    auto v = engine::parse_float(text);
    if (!v) fail("bad number " + json_quote(text));
    return *v;
}

// Splits at commas and requires exactly `count` numbers. For "1,25" the first comma is at 1,
// giving "1"; the search from 2 finds no more, and the huge length passed to substr is cut off at
// the end of the text, giving "25". Empty pieces, as after a trailing comma, also go to
// float_value and are not skipped.
std::vector<float> float_list(const std::string& text, std::size_t count) {
    std::vector<float> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        out.push_back(float_value(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.size() != count) {
        fail("expected " + std::to_string(count) + " numbers separated by commas, got " +
             json_quote(text));
    }
    return out;
}

std::uint64_t seed_value(const std::string& text) {
    std::uint64_t v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // Digits only: a sign, a space or a fraction is a mistake in the script, not a seed.
    if (first == last || *first < '0' || *first > '9') fail("bad seed " + json_quote(text));
    const auto res = std::from_chars(first, last, v);
    // from_chars stops at the first character that is not a digit, so "12a" leaves res.ptr short
    // of the end. A number too large for 64 bits, such as 18446744073709551616, sets res.ec
    // instead.
    if (res.ec != std::errc{} || res.ptr != last) fail("bad seed " + json_quote(text));
    return v;
}

// A key as written in answers: bare when it reads back as the same bare word and cannot be
// confused with the `=` or the white space around it, otherwise as a string literal.
bool plain_word(std::string_view k) {
    if (k.empty()) return false;
    std::size_t i = 0;
    while (i < k.size()) {
        const unsigned char c = static_cast<unsigned char>(k[i]);
        if (c >= 0x80) {
            // A multi-byte character is checked and skipped as a whole, so its continuation bytes
            // are not looked at one by one. A length of 0 stands for an invalid sequence.
            const std::size_t n = utf8_sequence_length(k, i);
            // Invalid bytes and the C1 controls (C2 80 to C2 9F) need the literal's escapes.
            if (n == 0 || (n == 2 && c == 0xC2 && static_cast<unsigned char>(k[i + 1]) < 0xA0)) {
                return false;
            }
            i += n;
            continue;
        }
        // The first comparison covers the space as well as the control characters below it. A
        // quote anywhere, not just in front, sends the key to the quoted form.
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '=') return false;
        ++i;
    }
    return true;
}

std::string key_text(std::string_view k) {
    return plain_word(k) ? std::string(k) : json_quote(k);
}

// The form shows the stored type: the integer 5 prints as 5, while the string 5 prints as "5" in
// quotes. The last line relies on string being the only type left; std::get would throw on another
// one.
std::string store_value_text(const engine::PreferenceStore::Value& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return engine::float_text(*f);
    return json_quote(std::get<std::string>(v));
}

// One narrowing step of a selector: [field=value] or [index].
struct Narrowing {
    // Tells which of the other members count: `index` when true, `field` and `value` when false.
    bool by_index = false;
    std::size_t index = 0;
    std::string field;
    std::string value;
};

// A selector taken apart. For `Label[text="Go"][0].size` the type is Label, the steps are a filter
// on text and the index 0, and the member is size. The steps keep their written order, because
// `matching` applies them one after the other.
struct MemberRef {
    std::string type;
    std::vector<Narrowing> steps;
    std::string member;
};

// SELECTOR.MEMBER, where SELECTOR is TYPE followed by any number of [field=value] and
// [index]; a filter value may be a string literal (so it may hold "]" or spaces). Without
// with_member the SELECTOR stands alone.
MemberRef parse_member_ref(const std::string& s, bool with_member = true) {
    MemberRef r;
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] != '[' && s[i] != '.') ++i;
    r.type = s.substr(0, i);
    if (r.type.empty()) fail("malformed selector " + json_quote(s) + ": expected a type name");
    // One round for each bracket pair. The inner scan looks for the closing bracket outside
    // quotes, so in `[text="a]b"]` the first ] belongs to the value and the second one ends the
    // step.
    while (i < n && s[i] == '[') {
        std::size_t j = i + 1;
        bool in_string = false;
        while (j < n) {
            const char c = s[j];
            if (in_string) {
                if (c == '\\') {
                    // This jump over an escaped character can carry j past the end, which is why
                    // the check after the loop uses >= and not ==.
                    j += 2;
                    continue;
                }
                if (c == '"') in_string = false;
            } else if (c == '"') {
                in_string = true;
            } else if (c == ']') {
                break;
            }
            ++j;
        }
        if (j >= n) fail("malformed selector " + json_quote(s) + ": unclosed [");
        const std::string inner = s.substr(i + 1, j - i - 1);
        i = j + 1;
        Narrowing step;
        // The first = separates field and value, so the value may contain further ones. Without an
        // = the content must be an index.
        const std::size_t eq = inner.find('=');
        if (eq == std::string::npos) {
            auto idx = engine::parse_int(inner);
            // Asking for a leading digit rules out "-1", so the later cast to an unsigned index
            // cannot wrap round to a huge number.
            if (inner.empty() || inner[0] < '0' || inner[0] > '9' || !idx) {
                fail("malformed selector " + json_quote(s) + ": bad index " + json_quote(inner));
            }
            step.by_index = true;
            step.index = static_cast<std::size_t>(*idx);
        } else {
            step.field = inner.substr(0, eq);
            if (step.field.empty()) {
                fail("malformed selector " + json_quote(s) + ": missing field name");
            }
            // The value is kept without its quotes and escapes, since `matching` compares it as
            // plain text with what field_text gives.
            step.value = word_or_literal(inner.substr(eq + 1));
        }
        r.steps.push_back(std::move(step));
    }
    if (!with_member) {
        // Text left over after the last bracket, such as .size, is an error here and is not
        // silently dropped.
        if (i != n) fail("malformed selector " + json_quote(s) + ": expected a SELECTOR alone");
        return r;
    }
    // Also refuses a selector that ends in the dot, so the member name is never empty.
    if (i >= n || s[i] != '.' || i + 1 >= n) {
        fail("malformed selector " + json_quote(s) + ": expected SELECTOR.NAME");
    }
    r.member = s.substr(i + 1);
    return r;
}

// Names are matched exactly, including case: `Enter` is found, `enter` is not. The list in the
// error text of `cmd_key` is written out by hand, so a key added here has to be added there too.
std::optional<engine::Key> key_by_name(const std::string& name) {
    static const std::pair<const char*, engine::Key> names[] = {
        {"A", engine::Key::A},
        {"Escape", engine::Key::Escape},
        {"1", engine::Key::Digit1},
        {"2", engine::Key::Digit2},
        {"3", engine::Key::Digit3},
        {"4", engine::Key::Digit4},
        {"Enter", engine::Key::Enter},
        {"Backspace", engine::Key::Backspace},
        {"Space", engine::Key::Space},
        {"Tab", engine::Key::Tab},
        {"BackTab", engine::Key::BackTab},
        {"Left", engine::Key::Left},
        {"Right", engine::Key::Right},
        {"Up", engine::Key::Up},
        {"Down", engine::Key::Down},
    };
    for (const auto& [n, k] : names) {
        if (name == n) return k;
    }
    return std::nullopt;
}

// Every answer reaches a terminal: names and texts echoed from the command line, the log or
// the game carry no control bytes or invalid UTF-8 there, and stay one line each.
std::vector<std::string> terminal_lines(std::vector<std::string> lines) {
    for (std::string& line : lines) line = terminal_text(line);
    return lines;
}

}  // namespace

// Only the address is kept, so the engine must outlive the console.
Console::Console(engine::Engine& engine) : m_engine(&engine) {}

std::vector<std::string> Console::execute(const std::string& raw) {
    // Cleared before anything can return, so that a blank line or a comment after a failed command
    // does not count as failed again when `run` reads the flag.
    m_last_failed = false;
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::size_t first = 0;
    while (first < line.size() && is_blank(line[first])) ++first;
    // Blank lines and comments give no answer line at all. What gets past this has at least one
    // character that is not blank, so tokenize returns at least one token and `dispatch` may read
    // t[0].
    if (first == line.size() || line[first] == '#') return {};
    try {
        // Splitting happens inside the try block because an unterminated string literal also
        // throws CommandError.
        const Tokens tokens = tokenize(line);
        return terminal_lines(dispatch(line, tokens));
    } catch (const CommandError& e) {
        m_last_failed = true;
        return {terminal_text("error: " + e.why)};
    } catch (const std::exception& e) {
        // Game code that throws must not end the script: the run reports it and goes on.
        m_last_failed = true;
        return {terminal_text(std::string("error: exception: ") + e.what())};
    }
}

// Executes lines until the input ends; a failed command does not stop the script but makes the
// final result 1. `m_last_failed` only covers the latest line, hence the separate sum in
// `any_failed`.
int Console::run(std::istream& in, std::ostream& out) {
    bool any_failed = false;
    std::string line;
    while (std::getline(in, line)) {
        for (const auto& answer : execute(line)) out << answer << '\n';
        // Flushed after each line, so that a program driving the console through a pipe can read
        // the answer before it sends the next command.
        out.flush();
        any_failed = any_failed || m_last_failed;
    }
    return any_failed ? 1 : 0;
}

// Compares the first token with the command names and hands the rest to the handler. `press` is
// given the raw line in place of the tokens, because splitting would lose the exact spaces in an
// object name. A name that matches nothing ends in `fail`.
std::vector<std::string> Console::dispatch(const std::string& line, const Tokens& t) {
    const std::string& cmd = t[0];
    if (cmd == "seed") return {cmd_seed(t)};
    if (cmd == "rand") return {cmd_rand(t)};
    if (cmd == "clock") return {cmd_clock(t)};
    if (cmd == "device") return {cmd_device(t)};
    if (cmd == "prefs") return cmd_prefs(t);
    if (cmd == "child") {
        std::string why;
        std::string answer = child_command(*m_engine, t, why);
        // The reason decides, not the answer: child_command returns an empty string on failure,
        // which would otherwise be printed as an empty line.
        if (!why.empty()) fail(why);
        return {answer};
    }
    if (cmd == "load") return {cmd_load(t)};
    if (cmd == "frame") return {cmd_frame(t)};
    if (cmd == "call") return {cmd_call(t)};
    if (cmd == "press") return {cmd_press(line)};
    if (cmd == "get") return {cmd_get(t)};
    if (cmd == "describe") return cmd_describe(t);
    if (cmd == "set") return {cmd_set(t)};
    if (cmd == "scene") {
        if (t.size() != 1) fail("usage: scene");
        return {std::to_string(m_engine->scenes().active_index())};
    }
    if (cmd == "key") return {cmd_key(t)};
    if (cmd == "idle") {
        if (t.size() != 1) fail("usage: idle");
        const double wait = m_engine->next_frame_in();
        // Infinity is spelled out here; finite waits are narrowed to float to share the number
        // format of other answers.
        return {std::isinf(wait) ? std::string("inf")
                                 : engine::float_text(static_cast<float>(wait))};
    }
    if (cmd == "app") {
        if (t.size() != 2 || (t[1] != "pause" && t[1] != "resume")) fail("usage: app pause|resume");
        m_engine->application_pause(t[1] == "pause");
        return {"ok"};
    }
    if (cmd == "log") {
        if (t.size() != 1) fail("usage: log");
        return cmd_log();
    }
    if (cmd == "events") {
        if (t.size() != 1) fail("usage: events");
        return cmd_events();
    }
    fail("unknown command " + json_quote(cmd));
}

// Gives the final answer of commands that can make the game draw random numbers. A pending error
// turns the command into a failure, with `where` appended to the message. Callers take and discard
// an older error before they act, so that this one can be blamed on the command itself. The
// command's effects stay in place even when it is reported as failed.
std::string Console::ok_unless_draw_failed(const std::string& where) {
    if (auto e = m_engine->random().take_error()) fail(*e + where);
    return "ok";
}

std::string Console::cmd_seed(const Tokens& t) {
    if (t.size() != 2) fail("usage: seed N");
    m_engine->random().seed(seed_value(t[1]));
    return "ok";
}

std::string Console::cmd_rand(const Tokens& t) {
    if (t.size() < 2) fail("usage: rand V1 V2 ...");
    // All values are converted before the queue is touched, so `rand 1 2 x` fails without queueing
    // 1 and 2.
    std::vector<std::int32_t> values;
    for (std::size_t i = 1; i < t.size(); ++i) values.push_back(int_value(t[i]));
    m_engine->random().queue(values);
    return "ok";
}

std::string Console::cmd_clock(const Tokens& t) {
    if (t.size() != 2) fail("usage: clock TEXT | clock +SPAN | clock -SPAN");
    const std::string text = word_or_literal(t[1]);
    engine::Clock& clock = m_engine->clock();
    // A leading sign selects a relative move: `clock +90m` sets the clock an hour and a half past
    // its present time. Other text, including an empty literal, must be a full date-time.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        auto span = engine::TimeSpan::parse_short(text);
        if (!span) fail("bad time span " + json_quote(text) + " (like +30h, +90m, -1d, +45s)");
        // Setting (rather than advance) also moves a clock that still follows the system
        // clock; from then on the clock is manual, as after `clock TEXT`.
        clock.set(clock.now() + *span);
        return "ok";
    }
    auto when = engine::DateTime::parse_o(text);
    if (!when) fail("bad date-time " + json_quote(text) + " (yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm)");
    clock.set(*when);
    return "ok";
}

std::string Console::cmd_device(const Tokens& t) {
    if (t.size() < 2) fail("usage: device KEY=VALUE ...");
    // Every setting is read before any is applied, so a bad one changes nothing.
    engine::DeviceInfo next = m_engine->device().next();
    for (std::size_t i = 1; i < t.size(); ++i) {
        const std::string& item = t[i];
        // Split at the first =, so a value may contain more of them; position 0 would mean an
        // empty key.
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0) {
            fail("malformed device setting " + json_quote(item) + ": expected KEY=VALUE");
        }
        const std::string key = item.substr(0, eq);
        const std::string value = item.substr(eq + 1);
        if (key == "width" || key == "height") {
            const std::int32_t v = int_value(value);
            if (v < 0) fail("bad " + key + " " + value + ": must not be negative");
            (key == "width" ? next.width : next.height) = v;
        } else if (key == "dpi") {
            const float v = float_value(value);
            if (!std::isfinite(v) || v < 0.0f) fail("bad dpi " + value);
            next.dpi = v;
        } else if (key == "safe") {
            const auto r = float_list(value, 4);
            // All four numbers must be finite before the rectangle is built; they are passed on in
            // the order they were written.
            for (float v : r) {
                if (!std::isfinite(v)) fail("bad safe area " + value);
            }
            next.safe_area = engine::Rect{r[0], r[1], r[2], r[3]};
        } else if (key == "platform") {
            next.platform = word_or_literal(value);
        } else if (key == "model") {
            next.model = word_or_literal(value);
        } else if (key == "language") {
            next.language = word_or_literal(value);
        } else {
            fail("unknown device setting " + json_quote(key) +
                 " (width, height, dpi, safe, platform, model, language)");
        }
    }
    // The single point where the settings take effect, reached only when all items were accepted.
    m_engine->device().next() = next;
    return "ok";
}

std::vector<std::string> Console::cmd_prefs(const Tokens& t) {
    const char* usage =
        "usage: prefs set KEY int|float|string VALUE | prefs get KEY | prefs del KEY | "
        "prefs clear | prefs dump";
    if (t.size() < 2) fail(usage);
    engine::PreferenceStore& store = m_engine->prefs();
    const std::string& sub = t[1];
    if (sub == "set") {
        if (t.size() != 5) fail("usage: prefs set KEY int|float|string VALUE");
        const std::string key = word_or_literal(t[2]);
        const std::string& type = t[3];
        if (type == "int") {
            store.set_int(key, int_value(t[4]));
        } else if (type == "float") {
            store.set_float(key, float_value(t[4]));
        } else if (type == "string") {
            // Only here must the value be quoted: `prefs set name string Ada` is refused, while
            // "Ada" in quotes is stored. The key may be written either way.
            store.set_string(key, string_literal(t[4]));
        } else {
            fail("bad type " + json_quote(type) + ": expected int, float or string");
        }
        return {"ok"};
    }
    if (sub == "get") {
        if (t.size() != 3) fail("usage: prefs get KEY");
        const std::string key = word_or_literal(t[2]);
        const auto* v = store.find(key);
        // A missing key is an answer, not an error, so a script can test for it without failing
        // the run. The form without an = keeps it apart from a stored value.
        if (!v) return {key_text(key) + " absent"};
        return {key_text(key) + "=" + store_value_text(*v)};
    }
    if (sub == "del") {
        if (t.size() != 3) fail("usage: prefs del KEY");
        store.remove(word_or_literal(t[2]));
        return {"ok"};
    }
    if (sub == "clear") {
        if (t.size() != 2) fail("usage: prefs clear");
        store.clear();
        return {"ok"};
    }
    if (sub == "dump") {
        if (t.size() != 2) fail("usage: prefs dump");
        std::vector<std::string> out;
        for (const auto& key : store.keys()) {
            // The result of find is used without a null check because the key was just listed by
            // the same store.
            out.push_back(key_text(key) + "=" + store_value_text(*store.find(key)));
        }
        return out;
    }
    fail(usage);
}

std::string Console::cmd_load(const Tokens& t) {
    if (t.size() != 2) fail("usage: load N");
    const std::int32_t index = int_value(t[1]);
    engine::SceneManager& scenes = m_engine->scenes();
    // Checked before anything else happens, so an unknown index leaves the random source's pending
    // error in place.
    if (!scenes.has(index)) fail("unknown scene index " + std::to_string(index));
    m_engine->random().take_error();
    if (!scenes.load_now(index)) fail("unknown scene index " + std::to_string(index));
    return ok_unless_draw_failed(" (while loading scene " + std::to_string(index) + ")");
}

// Steps the engine `count` times with the same frame time, by default once with a sixtieth of a
// second. A count of 0 is allowed, runs nothing and answers ok.
std::string Console::cmd_frame(const Tokens& t) {
    if (t.size() > 3) fail("usage: frame [COUNT] [DT]");
    std::int32_t count = 1;
    float dt = 1.0f / 60.0f;
    if (t.size() >= 2) {
        count = int_value(t[1]);
        if (count < 0) fail("bad frame count " + t[1] + ": must not be negative");
    }
    if (t.size() >= 3) {
        dt = float_value(t[2]);
        if (!std::isfinite(dt) || dt < 0.0f) fail("bad frame time " + t[2]);
    }
    m_engine->random().take_error();
    std::optional<std::string> first_error;
    for (std::int32_t i = 0; i < count; ++i) {
        m_engine->frame(dt);
        // Taken after each frame so that the message can name the right one. The remaining frames
        // still run and later errors are dropped: a failure in the third of ten frames reads "(in
        // frame 3 of 10)".
        auto e = m_engine->random().take_error();
        if (e && !first_error) {
            first_error =
                *e + " (in frame " + std::to_string(i + 1) + " of " + std::to_string(count) + ")";
        }
    }
    if (first_error) fail(*first_error);
    return "ok";
}

// Uses the first match when several components fit the selector. Calling front() is valid because
// `matching` fails rather than return an empty list.
engine::Component& Console::select(const std::string& ref, std::string& member) {
    return *matching(ref, &member).front();
}

// Starts with the active scene's components of the exact type and narrows them step by step. The
// list is never empty between steps: each stage that could empty it fails with its own message. A
// null `member` asks for a selector without a member name.
std::vector<engine::Component*> Console::matching(const std::string& ref, std::string* member) {
    engine::Scene* scene = m_engine->scenes().active();
    if (!scene) fail("no scene is loaded");
    const MemberRef r = parse_member_ref(ref, member != nullptr);
    if (member != nullptr) *member = r.member;
    std::vector<engine::Component*> matches;
    for (engine::Component* c : scene->components()) {
        if (r.type == c->type_name()) matches.push_back(c);
    }
    if (matches.empty()) fail("unknown selector " + json_quote(ref) + ": no component " + r.type);
    // The order of steps matters, because an index counts within what is left. With three labels
    // of which the last two are active, `[active=true][0]` gives the second label, while
    // `[0][active=true]` finds no match.
    for (const Narrowing& step : r.steps) {
        if (step.by_index) {
            if (step.index >= matches.size()) {
                fail("unknown selector " + json_quote(ref) + ": index " +
                     std::to_string(step.index) + " of " + std::to_string(matches.size()) +
                     " match(es)");
            }
            matches = {matches[step.index]};
            continue;
        }
        std::vector<engine::Component*> kept;
        for (engine::Component* c : matches) {
            engine::Fields fields;
            c->declare(fields);
            const engine::FieldInfo* f = fields.field(step.field);
            // A component that lacks the field is an error and not a mere mismatch, so a misspelt
            // field name does not look like an empty result.
            if (!f) fail("unknown field " + step.field + " of " + r.type + " in selector");
            if (field_text(*f, true) == step.value) kept.push_back(c);
        }
        if (kept.empty()) fail("unknown selector " + json_quote(ref) + ": no match");
        matches = std::move(kept);
    }
    return matches;
}

std::vector<std::string> Console::cmd_describe(const Tokens& t) {
    if (t.size() != 2) fail("usage: describe SELECTOR");
    std::vector<std::string> out;
    for (engine::Component* c : matching(t[1], nullptr)) {
        for (std::string& line : describe_component(*c)) out.push_back(std::move(line));
    }
    // The number of lines varies, so a closing `end` tells the reader where the answer stops.
    out.push_back("end");
    return out;
}

std::string Console::cmd_call(const Tokens& t) {
    if (t.size() < 2) fail("usage: call SELECTOR.OPERATION [ARGS]");
    std::string name;
    engine::Component& c = select(t[1], name);
    engine::Fields fields;
    c.declare(fields);
    const engine::OperationInfo* op = fields.operation(name);
    if (!op) fail("unknown operation " + name + " of " + c.type_name());
    const std::vector<std::string> args(t.begin() + 2, t.end());
    // The argument count is compared before the call, so the operation does not run with too few
    // or too many.
    if (static_cast<int>(args.size()) != op->arity) {
        fail("operation " + name + " takes " + std::to_string(op->arity) + " argument(s), got " +
             std::to_string(args.size()));
    }
    m_engine->random().take_error();
    // A false result is reported as a bad argument, and the message quotes only the first one.
    if (!op->call(args)) {
        fail("bad argument " + json_quote(args.empty() ? std::string() : args[0]) + " for " + name);
    }
    return ok_unless_draw_failed();
}

// Tries the text as a path first and then as a bare object name. A name must belong to exactly one
// object: with two of the same name it fails and asks for the path, rather than press whichever
// comes first.
engine::Object& Console::find_object(const std::string& path) {
    engine::Scene* scene = m_engine->scenes().active();
    if (!scene) fail("no scene is loaded");
    if (engine::Object* o = scene->find(path)) return *o;
    engine::Object* found = nullptr;
    int count = 0;
    for (engine::Object* o : scene->objects()) {
        if (o->name() == path) {
            found = o;
            ++count;
        }
    }
    if (count == 0) fail("no object " + json_quote(path));
    if (count > 1) {
        fail("ambiguous object name " + json_quote(path) + " (" + std::to_string(count) +
             " objects): give its path");
    }
    return *found;
}

std::string Console::cmd_press(const std::string& line) {
    // The path is the rest of the line, so object names may hold spaces; a string literal
    // also works.
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    // `dispatch` has matched the first token, so these five characters are known to be there after
    // the leading blanks.
    i += 5;  // "press"
    std::size_t end = line.size();
    while (i < end && is_blank(line[i])) ++i;
    while (end > i && is_blank(line[end - 1])) --end;
    const std::string rest = line.substr(i, end - i);
    if (rest.empty()) fail("usage: press OBJECTPATH");
    const std::string path = rest.front() == '"' ? string_literal(rest) : rest;
    engine::Object& o = find_object(path);
    auto* button = o.get<engine::Button>();
    if (!button) fail("object " + json_quote(path) + " has no button");
    // The button's own state is not enough: an inactive parent also makes the object inactive in
    // the hierarchy.
    if (!o.active_in_hierarchy()) fail("button " + json_quote(path) + " is inactive");
    // A player's press on a button that does not take presses does nothing; saying `ok`
    // would claim the handlers ran.
    if (!button->interactable()) fail("button " + json_quote(path) + " is not interactable");
    m_engine->random().take_error();
    button->press();
    return ok_unless_draw_failed();
}

std::string Console::cmd_get(const Tokens& t) {
    if (t.size() != 2) fail("usage: get SELECTOR.FIELD");
    std::string name;
    engine::Component& c = select(t[1], name);
    engine::Fields fields;
    c.declare(fields);
    const engine::FieldInfo* f = fields.field(name);
    if (!f) fail("unknown field " + name + " of " + c.type_name());
    return field_text(*f, false);
}

std::string Console::cmd_set(const Tokens& t) {
    if (t.size() != 3) fail("usage: set SELECTOR.FIELD VALUE");
    std::string name;
    engine::Component& c = select(t[1], name);
    engine::Fields fields;
    c.declare(fields);
    const engine::FieldInfo* f = fields.field(name);
    if (!f) fail("unknown field " + name + " of " + c.type_name());
    const std::string& value = t[2];
    m_engine->random().take_error();
    // The kind decides both how the text is parsed and what `address` points to, so each cast must
    // agree with its kind. Values are parsed before they are stored, and a bad one leaves the
    // field as it was.
    switch (f->kind) {
        case engine::FieldKind::Int:
            *static_cast<std::int32_t*>(f->address) = int_value(value);
            break;
        case engine::FieldKind::Float:
            *static_cast<float*>(f->address) = float_value(value);
            break;
        case engine::FieldKind::Bool:
            if (value != "true" && value != "false") {
                fail("bad bool " + json_quote(value) + ": expected true or false");
            }
            *static_cast<bool*>(f->address) = value == "true";
            break;
        case engine::FieldKind::String:
            *static_cast<std::string*>(f->address) = string_literal(value);
            break;
        case engine::FieldKind::Vec2: {
            const auto v = float_list(value, 2);
            *static_cast<engine::Vec2*>(f->address) = engine::Vec2{v[0], v[1]};
            break;
        }
        case engine::FieldKind::Vec3: {
            const auto v = float_list(value, 3);
            *static_cast<engine::Vec3*>(f->address) = engine::Vec3{v[0], v[1], v[2]};
            break;
        }
        case engine::FieldKind::SliderRef: {
            // The address is that of the pointer held by the component, so it is read once to
            // reach the slider. The new value goes through set_value on the slider; the reference
            // itself stays unchanged.
            engine::Slider* s = *static_cast<engine::Slider**>(f->address);
            const float v = float_value(value);
            if (!s) fail("field " + name + " refers to no slider");
            s->set_value(v);
            break;
        }
        case engine::FieldKind::InputRef: {
            engine::InputField* in = *static_cast<engine::InputField**>(f->address);
            const std::string text = string_literal(value);
            // Checked before the old text is cleared; a malformed literal has also been refused by
            // now, so neither mistake wipes the input field.
            if (!in) fail("field " + name + " refers to no input field");
            // The player selects what is there, deletes it and types the new text.
            if (!in->text().empty()) in->set_text(std::string());
            in->type(text);
            break;
        }
        case engine::FieldKind::Enum:
            // An enum is set by its number, not by a name, and through the field's own write
            // function rather than its address.
            f->write(int_value(value));
            break;
        case engine::FieldKind::ScrollRef: {
            auto* v = static_cast<engine::ScrollView*>(f->component());
            const float p = float_value(value);
            if (!v) fail("field " + name + " refers to no scroll view");
            v->set_vertical_position(p);
            break;
        }
        // These kinds are listed without a default branch, which lets a compiler warn when a new
        // kind is not handled here.
        case engine::FieldKind::LabelRef:
        case engine::FieldKind::ObjectRef:
        case engine::FieldKind::ComponentRef:
            fail("field " + name + " is a reference and cannot be set");
    }
    return ok_unless_draw_failed();
}

std::string Console::cmd_key(const Tokens& t) {
    if (t.size() != 2) fail("usage: key NAME");
    auto key = key_by_name(t[1]);
    if (!key) {
        fail("unknown key " + json_quote(t[1]) +
             " (A, Escape, 1, 2, 3, 4, Enter, Backspace, Space, Tab, BackTab, Left, Right, Up, "
             "Down)");
    }
    // The key is only queued here and the answer is ok at once; no frame is run by this command.
    m_engine->input().queue_key(*key);
    return "ok";
}

std::vector<std::string> Console::cmd_log() {
    std::vector<std::string> out;
    // The lines are taken rather than just read, so a later `log` is meant to show what came after
    // this one.
    for (const auto& l : m_engine->log().take_lines()) {
        // Errors and warnings get a word in front, as in "warning low memory"; lines of other
        // levels are printed as they are.
        const char* level = l.level == engine::Log::Level::Error     ? "error "
                            : l.level == engine::Log::Level::Warning ? "warning "
                                                                     : "";
        out.push_back(level + l.text);
    }
    out.push_back("end");
    return out;
}

std::vector<std::string> Console::cmd_events() {
    std::vector<std::string> out;
    for (const auto& e : m_engine->events().take()) out.push_back(e);
    // Also written when there were no events, so the answer always has at least one line.
    out.push_back("end");
    return out;
}

}  // namespace app
