#include "app/sdl/PictureBatch.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <utility>

#include "app/sdl/Artwork.h"
#include "app/sdl/PixelMath.h"

namespace desktop {

using engine::Color;
using pixels::byte;

Surface rasterise_picture(const std::string& svg, int w, int h, Color tint) {
    if (svg.empty() || w <= 0 || h <= 0) return nullptr;
    // A see-through panel of one colour (a screen's dimming) is its one pixel, everywhere.
    if (const std::string pixel = artwork::plain_panel_pixel(svg);
        !pixel.empty() && (w > 1 || h > 1)) {
        Surface one = rasterise_picture(pixel, 1, 1, tint);
        if (!one) return nullptr;
        Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (s) SDL_FillRect(s.get(), nullptr, *static_cast<const Uint32*>(one->pixels));
        return s;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    Surface raw(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    raw.reset();
    if (!s) return nullptr;
    // The tint is multiplied in once here, so drawing needs no colour or alpha modulation,
    // which the software renderer does many times slower.
    if (!(tint == Color::white()) && SDL_LockSurface(s.get()) == 0) {
        const Uint32 kr = byte(tint.r), kg = byte(tint.g), kb = byte(tint.b), ka = byte(tint.a);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 v = row[x];
                const Uint32 a = ((v >> 24) * ka + 127) / 255;
                const Uint32 r = (((v >> 16) & 255) * kr + 127) / 255;
                const Uint32 g = (((v >> 8) & 255) * kg + 127) / 255;
                const Uint32 b = ((v & 255) * kb + 127) / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UnlockSurface(s.get());
    }
    return s;
}

int PictureBatch::default_threads() {
#if defined(__EMSCRIPTEN__)
    return 1;
#else
    constexpr int kMostThreads = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, kMostThreads);
#endif
}

PictureBatch::PictureBatch(int threads) : m_threads(std::max(1, threads)) {}

PictureBatch::~PictureBatch() {
    stop_workers();
}

std::size_t PictureBatch::size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.size();
}

std::size_t PictureBatch::add(std::string svg, int w, int h, Color tint) {
    std::size_t place = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        place = m_jobs.size();
        m_jobs.push_back(Job{std::move(svg), w, h, tint, nullptr});
    }
    // The thread that will wait in take() is one of the batch's threads, so at most
    // m_threads - 1 workers; each starts as soon as there is a picture for it.
    if (static_cast<int>(m_workers.size()) < m_threads - 1 && m_workers.size() <= place) {
        // Where no thread can be had now, the pictures are made by those there are, or by
        // the thread that waits for them.
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
        }
    }
    m_wake.notify_one();
    return place;
}

bool PictureBatch::make_next(std::unique_lock<std::mutex>& lock) {
    if (m_started >= m_jobs.size()) return false;
    Job& job = m_jobs[m_started++];
    lock.unlock();
    Surface made = rasterise_picture(job.svg, job.w, job.h, job.tint);
    lock.lock();
    job.out = std::move(made);
    ++m_done;
    if (m_done == m_jobs.size()) m_finished.notify_all();
    return true;
}

void PictureBatch::work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (make_next(lock)) continue;
        if (m_closing) return;
        m_wake.wait(lock);
    }
}

void PictureBatch::stop_workers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers) t.join();
    m_workers.clear();
    m_closing = false;
}

std::vector<Surface> PictureBatch::take() {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (make_next(lock)) {
        }
        m_finished.wait(lock, [this] { return m_done == m_jobs.size(); });
    }
    stop_workers();
    std::vector<Surface> out;
    out.reserve(m_jobs.size());
    for (Job& job : m_jobs) out.push_back(std::move(job.out));
    m_jobs.clear();
    m_started = m_done = 0;
    return out;
}

}  // namespace desktop
