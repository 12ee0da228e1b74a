#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {

class Clock;
class Log;
class PreferenceStore;
class SqliteHistory;

/// What kind of play an answer belongs to.
enum class RunKind : std::int8_t { Level = 0, Daily = 1, Drill = 2 };

/// One answered question, as the game reports it.
struct Answer {
    /// The run's operation mode (the "modus" of the run; 2107 for a mixed run).
    std::int32_t mode = 0;
    /// The operation of this question (in a mixed run each question has its own).
    std::int32_t operation = 0;
    /// Tier index 0 to 2 and tier level number of the level played (0 for a drill).
    std::int32_t tier = 0;
    std::int32_t level = 0;
    RunKind kind = RunKind::Level;
    /// The drill's name (empty for level and daily runs).
    std::string drill;
    /// The question as it was shown, and the text of the answer chosen.
    std::string question;
    std::string answer;
    bool correct = false;
    /// Seconds from the question (or the previous answer to it) to this answer.
    float seconds = 0.0f;
    /// 0: played as designed; any other value: played with settings a grown-up changed (the
    /// game gives the value its meaning).
    std::int32_t pace = 0;
};

/// The answers a child gave, newest last, kept on the device for the grown-ups' screen and
/// its export. The newest max_kept answers are kept; older ones go first.
///
/// Every quiz screen records each accepted answer with one call, at the press, before it
/// acts on it (the level run does it in mmultip::record_answer). A practice drill does:
///
///     engine().history().record({.mode = 1, .operation = 1, .tier = 0, .level = 0,
///                                .kind = engine::RunKind::Drill, .drill = "mmsicher",
///                                .question = aufgabe->text(), .answer = chosen->text(),
///                                .correct = right, .seconds = seconds_on_this_question});
///
/// and the time stamp comes from the engine's clock.
///
/// Without a store file it lives in memory (tests, the console without --prefs). Attached to
/// a SQLite store it keeps its rows in a table of their own in the same file, written in the
/// same end-of-frame transaction as the preference keys, so a crash loses no more of the one
/// than of the other. The preference keys are never touched.
class AnswerHistory {
  public:
    static constexpr std::size_t max_kept = 200000;

    /// One kept answer. Texts are kept once each and named by an id (see text()).
    struct Entry {
        DateTime when;
        std::int32_t mode = 0;
        std::int32_t operation = 0;
        std::int32_t tier = 0;
        std::int32_t level = 0;
        float seconds = 0.0f;
        std::uint32_t drill = 0;
        std::uint32_t question = 0;
        std::uint32_t answer = 0;
        RunKind kind = RunKind::Level;
        bool correct = false;
        std::int32_t pace = 0;
    };

    /// Answers are stamped with clock's time when they are recorded.
    explicit AnswerHistory(const Clock& clock);
    ~AnswerHistory();
    AnswerHistory(const AnswerHistory&) = delete;
    AnswerHistory& operator=(const AnswerHistory&) = delete;

    /// Records an answer given now; the file store writes it at the next commit.
    void record(const Answer& answer);
    /// Records an answer given at a stated time (loading, scripted histories).
    void record_at(DateTime when, const Answer& answer);
    /// Forgets every answer (the file store clears its table at the next commit).
    void clear();
    /// While off, record() keeps nothing (the benchmarks compare play with and without it).
    void set_recording(bool on) { m_recording = on; }
    [[nodiscard]] bool recording() const { return m_recording; }

    [[nodiscard]] std::size_t size() const {
        read_file();
        return m_entries.size();
    }
    [[nodiscard]] bool empty() const { return size() == 0; }
    /// The i-th kept answer, oldest first.
    [[nodiscard]] const Entry& entry(std::size_t i) const {
        read_file();
        return m_entries[i];
    }
    /// The i-th kept answer's row id: ids grow by one per answer recorded, the oldest kept
    /// answer has first_id(), and a cleared history starts again at 1 (as its table does).
    [[nodiscard]] std::int64_t row_id(std::size_t i) const {
        read_file();
        return m_first_id + static_cast<std::int64_t>(i);
    }
    [[nodiscard]] std::int64_t first_id() const {
        read_file();
        return m_first_id;
    }
    /// The text named by an id of an Entry.
    [[nodiscard]] const std::string& text(std::uint32_t id) const {
        read_file();
        return m_texts[id];
    }
    /// How many distinct texts there are; every id is below this.
    [[nodiscard]] std::size_t text_count() const {
        read_file();
        return m_texts.size();
    }

    /// Keeps the history in the store's SQLite file from now on: what the file holds comes
    /// first (it is read at the first look at the history, not before), and the answers held
    /// in memory so far follow it and are written at its next commit. A memory store, or a
    /// file whose history table cannot be used (an error line says why), leaves the history
    /// in memory.
    void attach(PreferenceStore& store, Log& log);
    /// Stops writing to the attached file (call it before that store goes away); the answers
    /// stay in memory.
    void detach();
    /// Stops writing to the attached file without reading what it holds (the game is ending).
    void close();
    /// Stops writing to the attached file and forgets every answer held in memory, leaving
    /// the file as it is (another child's store takes its place).
    void forget();
    /// Whether a store file keeps the history.
    [[nodiscard]] bool persistent() const { return m_file != nullptr; }
    /// How many of the newest answers the store file does not hold yet (they are written at
    /// its next commit that succeeds); 0 without a file.
    [[nodiscard]] std::size_t unwritten() const;

  private:
    std::uint32_t intern(const std::string& text);
    void keep(Entry entry);
    /// Keeps an answer in memory only.
    void remember(DateTime when, const Answer& answer);
    static Answer answer_of(const Entry& e, const std::vector<std::string>& texts);
    /// Reads the attached file's rows if nobody has looked at them yet.
    void read_file() const;
    void read_file_now();

    const Clock* m_clock;
    std::deque<Entry> m_entries;
    std::vector<std::string> m_texts;
    std::unordered_map<std::string, std::uint32_t> m_text_ids;
    std::unique_ptr<SqliteHistory> m_file;
    Log* m_log = nullptr;
    std::int64_t m_first_id = 1;  // the row id of m_entries.front()
    bool m_recording = true;
    bool m_unread = false;  // the attached file's rows are not read yet
};

}  // namespace engine
