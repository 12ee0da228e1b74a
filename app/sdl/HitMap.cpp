/*
 * Asks the engine's hit areas for an object's rectangle and answers in SDL's rectangle type.
 */
#include "app/sdl/HitMap.h"

namespace desktop {

namespace {

// Writes out only when found; otherwise the caller's rectangle keeps its old value.
bool to_sdl(bool found, const engine::render::FloatRect& r, SDL_FRect& out) {
    if (found) out = SDL_FRect{r.x, r.y, r.w, r.h};
    return found;
}

}  // namespace

bool HitMap::drawn_rect(const engine::Object* object, SDL_FRect& out) const {
    engine::render::FloatRect r;
    return to_sdl(HitAreas::drawn_rect(object, r), r, out);
}

bool HitMap::press_rect(const engine::Object* object, SDL_FRect& out) const {
    engine::render::FloatRect r;
    return to_sdl(HitAreas::press_rect(object, r), r, out);
}

}  // namespace desktop
