/*
 * Puts a mascot picture on a screen that reacts when other objects appear, and lays a scenery band
 * behind the rest. mascot() builds the picture with its animator, and when_shown() or watch_run()
 * ties objects to poses. update() compares the visibility of each watched object with what it last
 * saw, and a change to visible leads to show(), which sets sprite and move together. The names
 * returned by move_of() must match the states added in moves().
 */
#include "scenes/Mascot.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/state/Progress.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

// Above the countdown; among the rest in the order the screen makes its parts, so it stands
// above the result panels and below a pause menu or a dialog made after it.
constexpr int kMascotLayer = 0;
// Behind everything else of the screen.
constexpr int kSceneryLayer = -10;

// dy comes right after the time and dx last: key(0.08f, 0.0f, 1.0f, -10.0f, -10.0f) keeps height
// and size while it turns by -10 and shifts x by -10.
engine::Keyframe key(float t, float dy, float scale = 1.0f, float rotation = 0.0f,
                     float dx = 0.0f) {
    engine::Keyframe k;
    k.time = t;
    k.offset = {dx, dy};
    k.scale = {scale, scale};
    k.rotation = rotation;
    return k;
}

// The moves, each ending where it began: a still pose afterwards redraws nothing.
void moves(engine::Animator& a) {
    using engine::Clip;
    a.add_state("still", Clip{{key(0.0f, 0.0f)}, false});
    a.add_state("hop", Clip{{key(0.0f, 0.0f), key(0.15f, -40.0f, 1.06f), key(0.3f, 0.0f, 0.96f),
                             key(0.42f, 0.0f)},
                            false});
    a.add_state("shake", Clip{{key(0.0f, 0.0f), key(0.08f, 0.0f, 1.0f, -10.0f, -10.0f),
                               key(0.16f, 0.0f, 1.0f, 10.0f, 10.0f),
                               key(0.24f, 0.0f, 1.0f, -6.0f, -6.0f), key(0.34f, 0.0f)},
                              false});
    // Two hops, of 70 and then 50, tilted opposite ways; the last two keys are both at rest, so
    // the picture holds still from 0.72 to 0.8.
    a.add_state("cheer",
                Clip{{key(0.0f, 0.0f), key(0.18f, -70.0f, 1.1f, -8.0f), key(0.36f, 0.0f, 0.95f),
                      key(0.54f, -50.0f, 1.08f, 8.0f), key(0.72f, 0.0f), key(0.8f, 0.0f)},
                     false});
    a.add_state("sway", Clip{{key(0.0f, 0.0f), key(0.4f, 0.0f, 1.0f, -8.0f),
                              key(0.8f, 0.0f, 1.0f, 6.0f), key(1.1f, 0.0f)},
                             false});
}

const char* move_of(Mascot::Pose pose) {
    switch (pose) {
        case Mascot::Pose::Happy:
            return "hop";
        case Mascot::Pose::Oops:
            return "shake";
        case Mascot::Pose::Cheering:
            return "cheer";
        case Mascot::Pose::Comforting:
            return "sway";
        case Mascot::Pose::Waiting:
            break;
    }
    // Waiting leaves the switch and ends here, so it shares the hop with Happy and differs only in
    // its sprite.
    return "hop";
}

const char* world_of(std::int32_t modus, bool daily) {
    // The daily flag wins over modus: a daily multiplication run gets world_daily, not
    // world_times.
    if (daily) return "world_daily";
    switch (modus) {
        case game::kMultiplication:
            return "world_times";
        case game::kAddition:
            return "world_plus";
        case game::kDivision:
            return "world_divide";
        case game::kSubtraction:
            return "world_minus";
        case game::kSquares:
            return "world_squares";
        case game::kRoots:
            return "world_roots";
        default:
            return "world_mixed";
    }
}

}  // namespace

const char* Mascot::sprite(Pose pose) {
    switch (pose) {
        case Pose::Happy:
            return "mascot_happy";
        case Pose::Oops:
            return "mascot_oops";
        case Pose::Cheering:
            return "mascot_cheer";
        case Pose::Comforting:
            return "mascot_comfort";
        case Pose::Waiting:
            break;
    }
    return "mascot_wait";
}

void Mascot::declare(engine::Fields& f) {
    f.add("pose", m_pose,
          "the pose Sumi shows: 0 waiting, 1 happy, 2 oops, 3 cheering, 4 comforting");
}

// Keeps a plain pointer, so the object must stay alive as long as update() runs. One registered
// after start() while already visible counts as newly shown on the next update.
void Mascot::when_shown(engine::Object& o, Pose p) {
    m_watch.push_back(Watch{&o, p, false});
    watch(o);
}

void Mascot::start() {
    // Objects visible from the start are recorded as seen and trigger nothing; a pose set by
    // show() before this point is kept and played.
    for (Watch& w : m_watch) w.shown = w.object->active_in_hierarchy();
    show(m_pose);
}

void Mascot::update() {
    sleep();
    for (Watch& w : m_watch) {
        const bool now = w.object->active_in_hierarchy();
        // An object that stays visible does not restart the move, and hiding it arms it again. If
        // two appear in the same update, the one registered later sets the final pose.
        if (now && !w.shown) show(w.pose);
        w.shown = now;
    }
}

void Mascot::show(Pose p) {
    m_pose = p;
    if (image != nullptr) image->set_sprite(sprite(p));
    if (animator != nullptr) animator->play(move_of(p));
}

Mascot& mascot(engine::Scene& scene, engine::Object& parent, engine::Vec2 pos, float size) {
    engine::Object& o = kit::picture(scene, parent, "Sumi", Mascot::sprite(Mascot::Pose::Waiting),
                                     pos, {size, size});
    o.set_layer(kMascotLayer);
    auto& animator = o.add<engine::Animator>();
    moves(animator);
    auto& m = o.add<Mascot>();
    m.image = o.get<engine::Image>();
    m.animator = &animator;
    return m;
}

Mascot& mascot(engine::Scene& scene, engine::Object& parent, engine::Vec2 pos, float size,
               MascotPose pose) {
    Mascot& m = mascot(scene, parent, pos, size);
    m.show(pose);
    return m;
}

void watch_run(Mascot& sumi, engine::Object& root) {
    for (engine::Object* child : root.children()) {
        const std::string& name = child->name();
        // Matches r1 to r4 and i1 to i4: r3 gives Happy, i2 gives Oops, while r5 or r10 is
        // searched for children like other objects.
        const bool mark = name.size() == 2 && (name[0] == 'r' || name[0] == 'i') &&
                          name[1] >= '1' && name[1] <= '4';
        if (mark)
            sumi.when_shown(*child, name[0] == 'r' ? Mascot::Pose::Happy : Mascot::Pose::Oops);
        if (name == "geschafft") sumi.when_shown(*child, Mascot::Pose::Cheering);
        if (name == "lose") sumi.when_shown(*child, Mascot::Pose::Comforting);
        if (!mark) watch_run(sumi, *child);
    }
}

engine::Object& scenery(engine::Scene& scene, engine::Object& root, std::int32_t modus,
                        bool daily) {
    // Wider than any screen's proportions, and reaching below the layout for tall tablets.
    engine::Object& band =
        kit::picture(scene, root, "Welt", world_of(modus, daily), {0, 540}, {4000, 600});
    // Centred on the layout's bottom edge at y 540, the 600 high band runs from 240 to 840.
    band.set_layer(kSceneryLayer);
    return band;
}

}  // namespace scenes
