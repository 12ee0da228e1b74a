#include "engine/prefs/PreferenceStore.h"

#include <utility>

#include "engine/platform/Numbers.h"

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
}

void PreferenceStore::clear() {
    // A store that is already empty with nothing pending has nothing to write.
    if (m_values.empty() && !dirty()) return;
    m_values.clear();
    // The pending clear removes everything the back end holds, so earlier changes are moot.
    m_changes.clear();
    m_clear_pending = true;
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
}

}  // namespace engine
