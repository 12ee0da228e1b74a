/*
 * Joins a child to a class on a server, uploads its answers in batches and leaves again, with one
 * request in flight at a time. join() and leave() start requests, and update() collects each
 * reply, hands it to take() and then decides what goes next. m_state is what the user sees, while
 * m_waiting tells which kind of reply is due. The upload position lives in the store and moves
 * only on an acknowledged batch, so an interrupted upload resumes from there. The JSON helpers at
 * the top build the request bodies and pick single fields out of replies.
 */
#include "engine/sync/ClassSync.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/history/AnswerHistory.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace json_text {

std::string quote(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // Bytes of UTF-8 sequences are negative where char is signed; without the cast they would
        // pass the control-character test below and be escaped. They are copied unchanged instead.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

namespace {

/// Where the value of "name": starts (after the colon and blanks), or npos.
std::size_t value_at(const std::string& json, const std::string& name) {
    const std::string key = quote(name);
    // A match counts only when a colon follows, so a value that equals the name is passed over. In
    // {"error":"class","class":7} the first "class" is followed by a comma and the second one is
    // used. Nesting is not tracked, so the object has to be flat.
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
        std::size_t p = json.find_first_not_of(" \t\r\n", at + key.size());
        if (p != std::string::npos && json[p] == ':') {
            p = json.find_first_not_of(" \t\r\n", p + 1);
            return p;
        }
    }
    return std::string::npos;
}

std::optional<unsigned> hex4(const std::string& s, std::size_t at) {
    if (at + 4 > s.size()) return std::nullopt;
    unsigned v = 0;
    const auto r = std::from_chars(s.data() + at, s.data() + at + 4, v, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end pointer has
    // to prove that all four were read: "12G4" is refused.
    if (r.ec != std::errc{} || r.ptr != s.data() + at + 4) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::string> string_field(const std::string& json, const std::string& name) {
    std::size_t p = value_at(json, name);
    if (p == std::string::npos || json[p] != '"') return std::nullopt;
    std::string out;
    for (++p; p < json.size(); ++p) {
        const char c = json[p];
        if (c == '"') return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++p >= json.size()) return std::nullopt;
        switch (json[p]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                auto cp = hex4(json, p + 1);
                if (!cp) return std::nullopt;
                // Moves to the last hex digit; the loop's own step then goes past it.
                p += 4;
                if (*cp >= 0xD800 && *cp < 0xDC00 && p + 6 < json.size() && json[p + 1] == '\\' &&
                    json[p + 2] == 'u') {
                    const auto low = hex4(json, p + 3);
                    if (low && *low >= 0xDC00 && *low < 0xE000) {
                        // Characters above U+FFFF arrive as two escapes that make one code point.
                        // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                        cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                        p += 6;
                    }
                }
                append_utf8(out, *cp);
                break;
            }
            // The quote, the backslash and the slash stand for themselves after a backslash.
            default:
                out += json[p];
                break;
        }
    }
    return std::nullopt;
}

// Reads the leading whole number and ignores what follows, so 12.5 gives 12. A number in quotes,
// or one too large for 64 bits, gives nullopt.
std::optional<std::int64_t> int_field(const std::string& json, const std::string& name) {
    const std::size_t p = value_at(json, name);
    if (p == std::string::npos) return std::nullopt;
    std::int64_t v = 0;
    const auto r = std::from_chars(json.data() + p, json.data() + json.size(), v);
    if (r.ec != std::errc{}) return std::nullopt;
    return v;
}

}  // namespace json_text

namespace {

/// A token of 48 letters and digits from the system's random source (about 285 bits).
std::string random_token() {
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    // sizeof counts the terminating zero and the range includes its upper end, so two are taken
    // off: 62 characters, indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    std::string token;
    for (int i = 0; i < 48; ++i) token += alphabet[pick(source)];
    return token;
}

// Text that does not begin with a number, or holds one out of range, reads as 0.
std::int64_t parse_id(const std::string& text) {
    std::int64_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc{} ? v : 0;
}

// DateTime ticks at 1970-01-01T00:00:00.
constexpr std::int64_t unix_epoch_ticks = 621355968000000000LL;

std::string trimmed_address(std::string address) {
    while (!address.empty() && (address.back() == '/' || address.back() == ' ')) address.pop_back();
    const std::size_t start = address.find_first_not_of(' ');
    address.erase(0, start == std::string::npos ? address.size() : start);
    if (!address.empty() && address.find("://") == std::string::npos) address = "http://" + address;
    return address;
}

}  // namespace

ClassSync::ClassSync(PreferenceStore& store, AnswerHistory& history,
                     std::shared_ptr<HttpClient> client, OperationName operation_name)
    : m_store(&store),
      m_history(&history),
      m_client(std::move(client)),
      m_operation_name(std::move(operation_name)) {
    // Without a naming function operations are sent as their decimal numbers, so send_batch() can
    // call it unchecked.
    if (!m_operation_name) m_operation_name = [](std::int32_t op) { return std::to_string(op); };
    use_store(store);
}

// Takes the state from what the store holds and starts the retry timing afresh, since the previous
// child's failures say nothing about this one.
void ClassSync::use_store(PreferenceStore& store) {
    m_store = &store;
    m_drop_reply = m_waiting != Waiting::Nothing;
    m_waiting = Waiting::Nothing;
    m_problem.clear();
    // A token kept for repeating an unanswered join belongs to the previous child.
    m_join_token.clear();
    m_backoff = first_retry_seconds;
    m_next_try = 0.0;
    // Token, address and class are needed together: each upload request is built from all three.
    const bool joined = !store.get_string(key_token).empty() &&
                        !store.get_string(key_address).empty() && store.get_int(key_class) > 0;
    m_state = joined ? State::Joined : State::NotJoined;
}

double ClassSync::next_update_in() const {
    // While a reply is due it has to be polled for, hence the short fixed interval.
    if (m_waiting != Waiting::Nothing || m_drop_reply || m_state == State::Leaving) return 0.1;
    if (m_state != State::Joined || waiting() == 0) return -1.0;
    return std::max(0.0, m_next_try - m_now);
}

std::string ClassSync::class_name() const {
    return m_store->get_string(key_name);
}
std::string ClassSync::address() const {
    return m_store->get_string(key_address);
}
std::int64_t ClassSync::sent() const {
    return parse_id(m_store->get_string(key_sent));
}

// Counts by subtracting row ids, so ids are taken to be consecutive. With rows 11 to 20 and
// position 14, six wait; with position 5, ten wait, because rows before first_id() are no longer
// there to send.
std::int64_t ClassSync::waiting() const {
    if (m_history->empty()) return 0;
    const std::int64_t newest = m_history->row_id(m_history->size() - 1);
    return std::max<std::int64_t>(0, newest - std::max(sent(), m_history->first_id() - 1));
}

std::string ClassSync::url(const std::string& path) const {
    return address() + path;
}

void ClassSync::join(const std::string& address, const std::string& code, const std::string& device,
                     const std::string& child, const std::string& name) {
    // Joining again requires leaving first, and a second request must not start while a reply is
    // due.
    if (m_waiting != Waiting::Nothing || m_drop_reply || m_state == State::Joined) return;
    if (!m_client) {
        m_problem = "this game cannot reach the network";
        return;
    }
    m_join_address = trimmed_address(address);
    // rfind from position 0 is a prefix test. It catches an empty address and any other scheme.
    if (m_join_address.rfind("http://", 0) != 0 && m_join_address.rfind("https://", 0) != 0) {
        m_problem = "the server's address starts with http:// or https://";
        return;
    }
    // A token left from an unanswered attempt is used again; take() clears it once the server
    // accepts or refuses.
    if (m_join_token.empty()) m_join_token = random_token();
    m_problem.clear();
    m_state = State::Joining;
    m_waiting = Waiting::Join;
    // The third member, which carries the token in later requests, is empty here: the server
    // learns the new token from the body.
    m_client->start(
        {"POST", m_join_address + "/api/join", "",
         "{\"code\":" + json_text::quote(code) + ",\"device\":" + json_text::quote(device) +
             ",\"child\":" + json_text::quote(child) + ",\"name\":" + json_text::quote(name) +
             ",\"token\":" + json_text::quote(m_join_token) + "}"});
}

void ClassSync::leave() {
    if (m_state != State::Joined) return;
    // Set before the check below, so that update() sees the wish to leave and sends the request
    // after the batch's reply.
    m_state = State::Leaving;
    m_problem.clear();
    if (m_waiting != Waiting::Nothing) return;  // sent once the batch in flight is answered
    m_waiting = Waiting::Leave;
    m_client->start({"DELETE", url("/api/membership"), m_store->get_string(key_token), ""});
}

// Removes only the class keys; the answer history is untouched. m_problem is left alone, so
// callers decide whether a message stays.
void ClassSync::forget() {
    for (const char* key : {key_address, key_class, key_name, key_token, key_sent})
        m_store->remove(key);
    m_state = State::NotJoined;
}

void ClassSync::update(double now) {
    m_now = now;
    if (m_drop_reply) {
        if (!m_client->finished()) return;
        m_drop_reply = false;
    }
    if (m_waiting != Waiting::Nothing) {
        std::optional<HttpReply> reply = m_client->finished();
        if (!reply) return;
        // This can change both the state and m_next_try, and the code below acts on them in the
        // same call. After an acknowledged batch the next one can therefore start without waiting
        // a frame.
        take(*reply);
    }
    // Stands ahead of the back-off test, so a failed batch does not delay leaving. If that batch's
    // reply already ended the membership, the state is NotJoined and no request goes out.
    if (m_state == State::Leaving && m_waiting == Waiting::Nothing) {
        m_waiting = Waiting::Leave;
        m_client->start({"DELETE", url("/api/membership"), m_store->get_string(key_token), ""});
        return;
    }
    if (m_state != State::Joined || !m_client || now < m_next_try) return;
    if (waiting() == 0) {
        m_next_try = now + idle_seconds;
        return;
    }
    // Only answers the store file holds go: a crash before the commit would take back an
    // answer the server has, and its row id would name another answer after the restart.
    if (sent() + 1 > written_last()) {
        m_next_try = now + unwritten_wait_seconds;
        return;
    }
    send_batch();
}

// Unwritten rows are taken to be the newest ones. With first_id() 11, ten rows and three
// unwritten, the result is 11 + 7 - 1 = 17.
std::int64_t ClassSync::written_last() const {
    return m_history->first_id() +
           static_cast<std::int64_t>(m_history->size() - m_history->unwritten()) - 1;
}

void ClassSync::send_batch() {
    // Starts after the position, or at the oldest row kept if that is later. With first_id() 11
    // and position 14 this is row 15, index 4.
    const std::int64_t first = std::max(sent() + 1, m_history->first_id());
    const std::size_t begin = static_cast<std::size_t>(first - m_history->first_id());
    const std::size_t end = std::min(m_history->size() - m_history->unwritten(),
                                     begin + static_cast<std::size_t>(most_rows_per_batch));
    std::string body = "{\"answers\":[";
    for (std::size_t i = begin; i < end; ++i) {
        const AnswerHistory::Entry& e = m_history->entry(i);
        // A tick is 100 nanoseconds, so ten million make a second; the result is whole Unix
        // seconds.
        const std::int64_t at = (e.when.utc_ticks() - unix_epoch_ticks) / 10'000'000;
        char seconds[32];
        // Times are held between zero and one day, which keeps the longest text at 86400.000.
        std::snprintf(seconds, sizeof seconds, "%.3f", std::clamp(e.seconds, 0.0f, 86400.0f));
        if (i != begin) body += ',';
        body += "{\"id\":" + std::to_string(m_history->row_id(i)) +
                ",\"at\":" + std::to_string(at) + ",\"mode\":" + std::to_string(e.mode) +
                ",\"operation\":" + json_text::quote(m_operation_name(e.operation)) +
                ",\"tier\":" + std::to_string(e.tier) + ",\"level\":" + std::to_string(e.level) +
                ",\"question\":" + json_text::quote(m_history->text(e.question).substr(0, 64)) +
                ",\"answer\":" + json_text::quote(m_history->text(e.answer).substr(0, 64)) +
                ",\"correct\":" + (e.correct ? "true" : "false") + ",\"seconds\":" + seconds + "}";
    }
    body += "],\"levels\":[]}";
    m_batch_last = m_history->row_id(end - 1);
    m_waiting = Waiting::Batch;
    m_client->start({"POST",
                     url("/api/classes/" + std::to_string(m_store->get_int(key_class)) + "/sync"),
                     m_store->get_string(key_token), std::move(body)});
}

void ClassSync::failed(const HttpReply& reply) {
    const auto said = json_text::string_field(reply.body, "error");
    // Status 0 means that no reply came at all. Otherwise the server's own sentence is preferred
    // to the bare status number.
    m_problem = reply.status == 0 ? "the class server cannot be reached"
                : said            ? *said
                                  : "the class server answered " + std::to_string(reply.status);
    // The present wait is used before it is doubled, so failures in a row wait 2, 4, 8 and so on
    // up to 256 seconds, then 300 each time.
    m_next_try = m_now + m_backoff;
    m_backoff = std::min(m_backoff * 2, last_retry_seconds);
}

void ClassSync::take(const HttpReply& reply) {
    // Cleared before anything else, so every branch leaves the object free to start another
    // request.
    const Waiting was = std::exchange(m_waiting, Waiting::Nothing);
    const bool ok = reply.status >= 200 && reply.status < 300;
    switch (was) {
        case Waiting::Nothing:
            break;
        case Waiting::Join: {
            const auto klass = json_text::int_field(reply.body, "class");
            // A success status is not enough: the class number must be present, positive and small
            // enough for the 32-bit value stored below.
            if (!ok || !klass || *klass <= 0 || *klass > INT32_MAX) {
                m_state = State::NotJoined;
                failed(reply);
                // Only the message from failed() is wanted. Joins are not repeated by update(), so
                // its timing is put back.
                m_backoff = first_retry_seconds;
                m_next_try = 0;
                // A join that got no answer may have landed: the next try reuses its token,
                // so the server takes it once. A refusal is final for that token.
                if (reply.status >= 400 && reply.status < 500) m_join_token.clear();
                break;
            }
            // The address is stored only now, so a failed join leaves the store as it was.
            m_store->set_string(key_address, m_join_address);
            m_store->set_int(key_class, static_cast<std::int32_t>(*klass));
            m_store->set_string(key_name,
                                json_text::string_field(reply.body, "class_name").value_or(""));
            m_store->set_string(key_token, m_join_token);
            // Only what is answered from now on goes to the class.
            m_store->set_string(
                key_sent,
                std::to_string(m_history->empty() ? m_history->first_id() - 1
                                                  : m_history->row_id(m_history->size() - 1)));
            m_join_token.clear();
            m_state = State::Joined;
            m_problem.clear();
            // Lets the update() call that is handling this reply go straight on to look for
            // answers.
            m_next_try = m_now;
            break;
        }
        case Waiting::Batch:
            if (ok) {
                // Uses the last id fixed when the batch was built, so answers recorded while it
                // was in flight still count as waiting.
                m_store->set_string(key_sent, std::to_string(m_batch_last));
                m_problem.clear();
                m_backoff = first_retry_seconds;
                m_next_try = m_now;
            } else if (reply.status == 401) {
                // The teacher removed this child (or the class is gone): stop sending.
                m_problem = json_text::string_field(reply.body, "error").value_or("");
                // Also drops the token, so nothing more can be sent, while the server's message
                // stays for problem() to show.
                forget();
            } else {
                failed(reply);
            }
            break;
        case Waiting::Leave:
            // A 401 means that the server does not accept the token any more, so it is treated
            // like a completed leave.
            if (ok || reply.status == 401) {
                forget();
                m_problem.clear();
            } else {
                // The keys are still stored, so the child stays in the class and uploads resume
                // after the back-off. Leaving has to be asked for again.
                m_state = State::Joined;
                failed(reply);
            }
            break;
    }
}

}  // namespace engine
