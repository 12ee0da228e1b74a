/*
 * Keeps answers in a bounded queue, with each distinct text stored once and named by an id, and
 * passes new answers on to an attached SQLite file. attach() rebuilds the queue from the file's
 * rows, followed by the answers already in memory.
 */
#include "engine/history/AnswerHistory.h"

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
    keep(e);
    if (m_file) m_file->append(when, answer);
}

void AnswerHistory::keep(Entry entry) {
    m_entries.push_back(entry);
    while (m_entries.size() > max_kept) m_entries.pop_front();
}

void AnswerHistory::clear() {
    // Entries and texts go together, since an entry's ids are indexes into m_texts.
    m_entries.clear();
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

    // The file's rows come first; what was recorded in memory before follows them.
    std::deque<Entry> before;
    before.swap(m_entries);
    std::vector<std::string> texts;
    texts.swap(m_texts);
    m_text_ids.clear();
    // m_file is still null after detach(), so record_at() fills memory without writing the loaded
    // rows back to the file.
    if (!file->load([this](DateTime when, const Answer& a) { record_at(when, a); }, reason)) {
        log.error("Answer history: " + reason);
    }
    for (const Entry& e : before) {
        Answer a;
        a.mode = e.mode;
        a.operation = e.operation;
        a.tier = e.tier;
        a.level = e.level;
        a.kind = e.kind;
        // The old entries' ids belong to the swapped-out table, so their texts are looked up there
        // and interned anew by record_at().
        a.drill = texts[e.drill];
        a.question = texts[e.question];
        a.answer = texts[e.answer];
        a.correct = e.correct;
        a.seconds = e.seconds;
        record_at(e.when, a);
        // Appended directly, because record_at() has no m_file to write to until the loop is over.
        file->append(e.when, a);
    }
    m_file = std::move(file);
}

void AnswerHistory::detach() {
    m_file.reset();
}

}  // namespace engine
