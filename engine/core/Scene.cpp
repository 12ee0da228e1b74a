/*
 * Owns the objects, keeps a flat list of their components in scene order, and drives the hooks and
 * change notices. Creating an object or attaching a component marks the list stale, and the next
 * reader rebuilds it. Activity is checked again right before hooks run, because an earlier hook
 * may have changed it. Watchers are kept apart from the tree, by source address or store key, and
 * are told of a change directly.
 */
#include "engine/core/Scene.h"

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Looks.h"

namespace engine {

// Objects and components live as long as their scene, so a watcher is never let go of.
struct Scene::Watches {
    // The source's address is only compared, so watch() and changed() must be given the same
    // pointer value.
    std::unordered_map<const void*, std::vector<Component*>> sources;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<Component*>, std::less<>> keys;
    std::vector<Component*> everything;
};

Scene::Scene(Engine& engine, int index)
    : m_engine(&engine), m_index(index), m_watches(std::make_unique<Watches>()) {}

// Objects are destroyed children first, so a component's destructor still finds its parents.
Scene::~Scene() {
    // What the components do on their way out wakes nobody.
    m_watches->sources.clear();
    m_watches->keys.clear();
    m_watches->everything.clear();
    while (!m_owned.empty()) m_owned.pop_back();
}

Object& Scene::create(std::string name, Object* parent) {
    m_owned.push_back(std::make_unique<Object>(*this, std::move(name), parent));
    Object* o = m_owned.back().get();
    m_components_stale = true;
    Looks::changed();
    if (parent) {
        parent->add_child(o);
    } else {
        m_roots.push_back(o);
    }
    return *o;
}

// Roots that share a name are tried in turn until one holds the rest of the path. "Canvas/Panel"
// looks for "Panel" below each root named "Canvas".
Object* Scene::find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Object* r : m_roots) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (Object* o = r->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void Scene::collect(Object* o, std::vector<Object*>& out) const {
    out.push_back(o);
    for (Object* c : o->children()) collect(c, out);
}

std::vector<Object*> Scene::objects() const {
    std::vector<Object*> out;
    out.reserve(m_owned.size());
    for (Object* r : m_roots) collect(r, out);
    return out;
}

// The reference points at the cache itself, so its contents change when something is added and the
// list is asked for again.
const std::vector<Component*>& Scene::gathered() const {
    if (m_components_stale) {
        m_components.clear();
        for (Object* o : objects()) {
            for (const auto& c : o->components()) m_components.push_back(c.get());
        }
        m_components_stale = false;
    }
    return m_components;
}

std::vector<Component*> Scene::components() const {
    // A copy: a pass over it may add objects and components, which gathers the list anew.
    return gathered();
}

void Scene::begin() {
    if (m_begun) return;
    // Set before the hooks run, so an object that one of them activates is awoken through
    // set_active().
    m_begun = true;
    std::vector<Component*> all;
    for (Object* o : objects()) {
        if (!o->active_in_hierarchy()) continue;
        for (const auto& c : o->components()) all.push_back(c.get());
    }
    // Every early start hook in the list runs before the first start hook, so start() can rely on
    // what awake() set up in other components. Being disabled holds back start() but not awake().
    for (Component* c : all) {
        if (!c->m_awoken && c->object().active_in_hierarchy()) {
            c->m_awoken = true;
            c->awake();
        }
    }
    for (Component* c : all) {
        if (c->m_awoken && !c->m_started && c->enabled() && c->object().active_in_hierarchy()) {
            c->m_started = true;
            c->start();
        }
    }
}

void Scene::awaken(Object& root) {
    std::vector<Object*> subtree;
    collect(&root, subtree);
    for (Object* o : subtree) {
        if (!o->active_in_hierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->m_awoken) {
                // Marked before the call, so a hook that activates objects in this subtree cannot
                // cause a second awake().
                c->m_awoken = true;
                c->awake();
            }
        }
    }
}

namespace {

void add_once(std::vector<Component*>& watchers, Component& watcher) {
    for (const Component* c : watchers) {
        if (c == &watcher) return;
    }
    watchers.push_back(&watcher);
}

void notice_all(const std::vector<Component*>& watchers) {
    for (Component* c : watchers) c->notice();
}

}  // namespace

void Scene::watch(const void* source, Component& watcher) {
    add_once(m_watches->sources[source], watcher);
}

void Scene::watch_key(std::string_view key, Component& watcher) {
    auto it = m_watches->keys.find(key);
    // The 0 is the size of the new list, which starts empty. The key is copied, as the view may
    // not outlive the call.
    if (it == m_watches->keys.end()) it = m_watches->keys.emplace(std::string(key), 0).first;
    add_once(it->second, watcher);
}

void Scene::watch_all(Component& watcher) {
    add_once(m_watches->everything, watcher);
}

// A component that watches both everything and this source gets two notices.
void Scene::changed(const void* source) {
    notice_all(m_watches->everything);
    if (m_watches->sources.empty()) return;
    auto it = m_watches->sources.find(source);
    if (it != m_watches->sources.end()) notice_all(it->second);
}

void Scene::key_changed(std::string_view key) {
    if (key.empty()) {
        for (const auto& [k, watchers] : m_watches->keys) notice_all(watchers);
        return;
    }
    auto it = m_watches->keys.find(key);
    if (it != m_watches->keys.end()) notice_all(it->second);
}

void Scene::activity_changed(Object& root) {
    std::vector<Object*> subtree;
    collect(&root, subtree);
    for (Object* o : subtree) {
        changed(o);
        // After a deactivation the whole subtree fails this test, so only the watchers hear of it.
        if (!o->active_in_hierarchy()) continue;
        for (const auto& c : o->components()) c->notice();
    }
}

void Scene::update() {
    // The pass works on the components that exist when it begins: objects created during the
    // pass act from the next frame on.
    for (Component* c : components()) {
        if (!c->enabled() || !c->object().active_in_hierarchy()) continue;
        if (!c->m_awoken) {
            c->m_awoken = true;
            c->awake();
        }
        // Catches components that begin() passed over, such as those disabled then or created
        // later. One that disables itself in awake() still gets start() here, but the check below
        // keeps it from update().
        if (!c->m_started) {
            c->m_started = true;
            c->start();
        }
        if (c->enabled() && c->object().active_in_hierarchy()) {
            // Cleared before update(), so a mark set during the update is not wiped here.
            c->m_noticed = false;
            c->update();
        }
    }
}

}  // namespace engine
