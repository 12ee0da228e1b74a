#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Math.h"

namespace desktop {

/// Frees an SDL surface.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const {
        if (s) SDL_FreeSurface(s);
    }
};
/// An SDL surface with one owner.
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// The SVG document rasterised at w x h pixels into an ARGB8888 surface, with the tint
/// multiplied into its colours and opacity (white leaves the picture as drawn); nullptr when
/// it cannot be made. It touches nothing but its arguments, so any thread may call it.
Surface rasterise_picture(const std::string& svg, int w, int h, engine::Color tint);

/// Pictures made side by side: each one added is rasterised by the first free one of a few
/// worker threads, started as pictures arrive, or by the thread that waits in take(). What
/// comes out is what rasterise_picture() makes.
class PictureBatch {
  public:
    /// A batch on at most threads threads, the one that calls take() counted.
    explicit PictureBatch(int threads = default_threads());
    /// Waits for the pictures still being made, and lets them go.
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    /// Adds a picture to make; returns its place in what take() hands back.
    std::size_t add(std::string svg, int w, int h, engine::Color tint);
    /// Waits for every picture added (making those no worker has started yet), stops the
    /// workers and hands the pictures back in the order they were added; the batch is then
    /// empty.
    std::vector<Surface> take();
    /// The pictures added since the last take().
    [[nodiscard]] std::size_t size() const;

    /// The threads a batch uses unless told: the processors, at most four; one where a
    /// program has no threads of its own (the browser).
    static int default_threads();

  private:
    struct Job {
        std::string svg;
        int w = 0, h = 0;
        engine::Color tint;
        Surface out;
    };
    // Makes the next job not started yet; false when there is none. Called with the lock
    // held, and holds it again when it returns.
    bool make_next(std::unique_lock<std::mutex>& lock);
    void work();
    void stop_workers();

    const int m_threads;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    // A deque keeps its elements where they are as more are added, so a worker may make a job
    // outside the lock while another one is added.
    std::deque<Job> m_jobs;
    std::size_t m_started = 0;
    std::size_t m_done = 0;
    bool m_closing = false;
    std::vector<std::thread> m_workers;
};

}  // namespace desktop
