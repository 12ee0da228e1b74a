#include "engine/history/AnswerHistory.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/history/SqliteHistory.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqliteBackend.h"

namespace engine {

AnswerHistory::AnswerHistory(const Clock& clock) : m_clock(&clock) {}

// Defined here, where SqliteHistory is a complete type, as the unique_ptr member needs that to
// delete it.
AnswerHistory::~AnswerHistory() = default;

void AnswerHistory::record(const Answer& answer) {
    if (!m_recording) return;
    record_at(m_clock->now(), answer);
}

void AnswerHistory::record_at(DateTime when, const Answer& answer) {
    remember(when, answer);
    if (m_file) m_file->append(when, answer);
}

void AnswerHistory::remember(DateTime when, const Answer& answer) {
    Entry e;
    e.when = when;
    e.mode = answer.mode;
    e.operation = answer.operation;
    e.tier = answer.tier;
    e.level = answer.level;
    e.seconds = answer.seconds;
    e.drill = intern(answer.drill);
    e.question = intern(answer.question);
    e.answer = intern(answer.answer);
    e.kind = answer.kind;
    e.correct = answer.correct;
    e.pace = answer.pace;
    keep(e);
}

Answer AnswerHistory::answer_of(const Entry& e, const std::vector<std::string>& texts) {
    Answer a;
    a.mode = e.mode;
    a.operation = e.operation;
    a.tier = e.tier;
    a.level = e.level;
    a.kind = e.kind;
    a.drill = texts[e.drill];
    a.question = texts[e.question];
    a.answer = texts[e.answer];
    a.correct = e.correct;
    a.seconds = e.seconds;
    a.pace = e.pace;
    return a;
}

void AnswerHistory::keep(Entry entry) {
    m_entries.push_back(entry);
    while (m_entries.size() > max_kept) {
        m_entries.pop_front();
        ++m_first_id;
    }
}

void AnswerHistory::clear() {
    // The file's unread rows go with the rest.
    m_unread = false;
    m_entries.clear();
    m_first_id = 1;
    m_texts.clear();
    m_text_ids.clear();
    if (m_file) m_file->clear();
}

// The first text gets id 0, the next new one 1, and a repeat its old id. Texts stay when keep()
// drops old entries, so the ids of the remaining entries keep their meaning.
std::uint32_t AnswerHistory::intern(const std::string& text) {
    auto it = m_text_ids.find(text);
    if (it != m_text_ids.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    m_texts.push_back(text);
    m_text_ids.emplace(text, id);
    return id;
}

void AnswerHistory::attach(PreferenceStore& store, Log& log) {
    detach();
    auto* backend = dynamic_cast<SqliteBackend*>(store.backend());
    if (backend == nullptr) return;
    std::string reason;
    std::unique_ptr<SqliteHistory> file = SqliteHistory::open(*backend, reason);
    if (!file) {
        log.error("Answer history: kept in memory only (" + reason + ")");
        return;
    }
    // What was recorded in memory before follows the file's rows, in the file too. The file's
    // rows are read only when someone first looks at the history: a long history takes
    // megabytes, and most sessions only add to it.
    for (const Entry& e : m_entries) file->append(e.when, answer_of(e, m_texts));
    file->before_release = [this] { read_file(); };
    m_file = std::move(file);
    m_log = &log;
    m_unread = true;
}

void AnswerHistory::read_file() const {
    if (!m_unread) return;
    // Only the readers are const: the history itself is never made const, so this is its own
    // state filled in late.
    const_cast<AnswerHistory*>(this)->read_file_now();
}

void AnswerHistory::read_file_now() {
    m_unread = false;
    if (!m_file) return;
    // The answers recorded since the file was attached are in memory; those still queued for
    // the next commit are the newest of them, the others are in the file by now.
    const std::size_t queued = std::min(m_file->queued(), m_entries.size());
    std::deque<Entry> newest(m_entries.end() - static_cast<std::ptrdiff_t>(queued),
                             m_entries.end());
    std::vector<std::string> texts;
    texts.swap(m_texts);
    m_text_ids.clear();
    m_entries.clear();
    m_first_id = 1;
    // A clear waiting for the next commit empties the file: its rows are gone already.
    std::string reason;
    if (!m_file->clearing() && !m_file->load(
                                   [this](std::int64_t id, DateTime when, const Answer& a) {
                                       if (m_entries.empty()) m_first_id = id;
                                       remember(when, a);
                                   },
                                   reason)) {
        if (m_log != nullptr) m_log->error("Answer history: " + reason);
    }
    for (const Entry& e : newest) remember(e.when, answer_of(e, texts));
}

void AnswerHistory::detach() {
    // The answers stay in memory, so the file's rows are read first.
    read_file();
    close();
}

void AnswerHistory::forget() {
    close();
    m_entries.clear();
    m_first_id = 1;
    m_texts.clear();
    m_text_ids.clear();
}

void AnswerHistory::close() {
    m_file.reset();
    m_unread = false;
}

std::size_t AnswerHistory::unwritten() const {
    if (m_file == nullptr) return 0;
    // A clear still to be written leaves nothing in the file until it is.
    return m_file->clearing() ? size() : std::min(m_file->queued(), size());
}

}  // namespace engine
