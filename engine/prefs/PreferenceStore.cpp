#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/platform/Numbers.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Floats compare by their bits so that writing -0.0 over 0.0 (or a NaN over itself) is still
// recorded and read back exactly as written.
bool same_value(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return float_bits(*fa) == float_bits(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

PreferenceStore::Hold::Hold(const std::shared_ptr<State>& state, std::function<void()> finish)
    : m_state(state), m_id(state->next_id++) {
    state->open.emplace(m_id, std::move(finish));
}

PreferenceStore::Hold::Hold(Hold&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(other.m_id) {
    other.m_state.reset();
}

PreferenceStore::Hold& PreferenceStore::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        m_state = std::move(other.m_state);
        m_id = other.m_id;
        other.m_state.reset();
    }
    return *this;
}

void PreferenceStore::Hold::release() {
    if (std::shared_ptr<State> state = m_state.lock()) state->open.erase(m_id);
    m_state.reset();
}

bool PreferenceStore::Hold::active() const {
    const std::shared_ptr<State> state = m_state.lock();
    return state && state->open.count(m_id) != 0;
}

PreferenceStore::Hold PreferenceStore::hold(std::function<void()> finish) {
    return Hold(m_holds, std::move(finish));
}

bool PreferenceStore::finish_holds() {
    // A finisher may end holds (its own too), so the ids are taken first and each is looked
    // up again before it runs; a copy of the finisher runs, as its hold may go meanwhile.
    std::vector<int> ids;
    ids.reserve(m_holds->open.size());
    for (const auto& entry : m_holds->open) ids.push_back(entry.first);
    for (int id : ids) {
        auto it = m_holds->open.find(id);
        if (it == m_holds->open.end() || !it->second) continue;
        std::function<void()> finish = it->second;
        finish();
    }
    for (const auto& entry : m_holds->open) {
        if (!entry.second) return false;
    }
    return true;
}

PreferenceStore::PreferenceStore(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {
    if (m_backend) m_values = m_backend->load();
}

PreferenceStore::~PreferenceStore() {
    // Last chance for writes made after the final commit; a failure here has nobody to tell.
    if (m_backend && dirty()) commit();
}

std::int32_t PreferenceStore::get_int(std::string_view key) const {
    const Value* v = find(key);
    const std::int32_t* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : 0;
}

float PreferenceStore::get_float(std::string_view key) const {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string PreferenceStore::get_string(std::string_view key) const {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

void PreferenceStore::set_int(std::string_view key, std::int32_t v) {
    put(key, v);
}

void PreferenceStore::set_float(std::string_view key, float v) {
    put(key, v);
}

void PreferenceStore::set_string(std::string_view key, std::string v) {
    put(key, std::move(v));
}

bool PreferenceStore::has(std::string_view key) const {
    return find(key) != nullptr;
}

std::optional<PreferenceStore::Type> PreferenceStore::type(std::string_view key) const {
    const Value* v = find(key);
    if (v == nullptr) return std::nullopt;
    return static_cast<Type>(v->index());
}

const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it != m_values.end() ? &it->second : nullptr;
}

void PreferenceStore::remove(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    auto change = m_changes.find(key);
    if (change != m_changes.end()) {
        change->second.reset();
    } else {
        m_changes.emplace(std::string(key), std::nullopt);
    }
    if (m_on_change) m_on_change(key);
}

void PreferenceStore::clear() {
    // A store that is already empty with nothing pending has nothing to write.
    if (m_values.empty() && !dirty()) return;
    m_values.clear();
    // The pending clear removes everything the back end holds, so earlier changes are moot.
    m_changes.clear();
    m_clear_pending = true;
    if (m_on_change) m_on_change(std::string_view());
}

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> out;
    out.reserve(m_values.size());
    // std::string compares as unsigned bytes (char_traits<char>::lt), so map order is byte order.
    for (const auto& entry : m_values) out.push_back(entry.first);
    return out;
}

bool PreferenceStore::commit() {
    if (!dirty()) return true;
    if (m_backend && !m_backend->save(m_clear_pending, m_changes)) return false;
    m_changes.clear();
    m_clear_pending = false;
    return true;
}

bool PreferenceStore::commit_within(double seconds) {
    // Each try waits for the lock by itself; the deadline bounds the whole wait.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(seconds > 0.0 ? seconds : 0.0));
    if (m_backend && dirty()) {
        const auto budget =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        m_backend->set_lock_wait(static_cast<int>(budget.count()));
    }
    if (commit()) return true;
    if (!m_backend) return false;
    while (m_backend->problem() == Problem::Locked && Clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        m_backend->set_lock_wait(static_cast<int>(left.count()));
        if (commit()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string PreferenceStore::commit_at_quit(double seconds) {
    finish_holds();
    if (commit_within(seconds)) return std::string();
    std::string what;
    if (m_clear_pending) what = "the deletion of every key";
    const std::vector<std::string> keys = pending_keys();
    if (!keys.empty()) {
        if (!what.empty()) what += " and ";
        what +=
            std::to_string(keys.size()) + (keys.size() == 1 ? " changed key (" : " changed keys (");
        // A few names say what it was about; the line stays one line.
        constexpr std::size_t shown = 8;
        for (std::size_t i = 0; i < keys.size() && i < shown; ++i) {
            if (i > 0) what += ", ";
            what += printable_bytes(keys[i]);
        }
        if (keys.size() > shown) what += ", ...";
        what += ")";
    }
    std::string why = problem_text();
    if (why.empty()) why = "the store could not be written";
    forget_pending();
    return "progress not saved: " + why + "; lost: " + what;
}

void PreferenceStore::forget_pending() {
    m_changes.clear();
    m_clear_pending = false;
}

std::vector<std::string> PreferenceStore::pending_keys() const {
    std::vector<std::string> out;
    out.reserve(m_changes.size());
    for (const auto& change : m_changes) out.push_back(change.first);
    return out;
}

PreferenceStore::Problem PreferenceStore::problem() const {
    if (m_backend) return m_backend->problem();
    return m_no_file ? Problem::NoFile : Problem::None;
}

std::string PreferenceStore::problem_text() const {
    if (m_backend) return m_backend->problem_text();
    return m_no_file ? *m_no_file : std::string();
}

void PreferenceStore::set_no_file(std::string why) {
    m_no_file = std::move(why);
}

bool PreferenceStore::first_time_told(Problem problem) {
    const unsigned bit = 1u << static_cast<unsigned>(problem);
    if ((m_told & bit) != 0) return false;
    m_told |= bit;
    return true;
}

void PreferenceStore::put(std::string_view key, Value v) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // Rewriting the value a key already holds (a volume stored every frame) costs no write.
        if (same_value(it->second, v)) return;
        it->second = v;
    } else {
        m_values.emplace(std::string(key), v);
    }
    auto change = m_changes.find(key);
    if (change != m_changes.end()) {
        change->second = std::move(v);
    } else {
        m_changes.emplace(std::string(key), std::move(v));
    }
    if (m_on_change) m_on_change(key);
}

}  // namespace engine
