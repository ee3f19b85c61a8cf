/*
 * Decodes a batch of pictures on worker threads and hands each surface over by its path. The job
 * list is filled before the first worker starts and keeps its size until finish() has joined them
 * all, so a reference to a job stays valid while the lock is released.
 */
#include "PicturePrefetch.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Decoding is bound by zlib: past a few threads, memory bandwidth and the main thread's
// own uploads gain little more.
constexpr unsigned kMostWorkers = 8;

unsigned workerCountFor(std::size_t jobs) {
    // hardware_concurrency() may return 0. On 16 cores, 3 pictures get 3 threads and 100 get 8.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>({jobs, cores, kMostWorkers}));
}

}  // namespace

PicturePrefetch::~PicturePrefetch() { finish(); }

void PicturePrefetch::start(const std::vector<std::string>& fullPaths) {
    finish();
    for (const std::string& path : fullPaths) {
        jobs_.push_back({path});
    }
    for (unsigned i = workerCountFor(jobs_.size()); i > 0; --i) {
        workers_.emplace_back([this] { decodeJobs(); });
    }
}

void PicturePrefetch::decodeJobs() {
    std::unique_lock lock(mutex_);
    while (nextJob_ < jobs_.size()) {
        Job& job = jobs_[nextJob_++];
        lock.unlock();
        SDL_Surface* surface = IMG_Load(job.path.c_str());
        lock.lock();
        job.surface = surface;
        // Set after a failed load too, or take() would wait forever.
        job.decoded = true;
        decoded_.notify_all();
    }
}

SDL_Surface* PicturePrefetch::take(const std::string& fullPath) {
    std::unique_lock lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == fullPath; });
    if (job == jobs_.end()) {
        return nullptr;
    }
    decoded_.wait(lock, [&] { return job->decoded; });
    // The caller now owns the surface; the null left behind keeps finish() from freeing it.
    return std::exchange(job->surface, nullptr);
}

void PicturePrefetch::finish() {
    // Waits until the whole list is decoded, not just the pictures in progress.
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
    for (Job& job : jobs_) {
        SDL_FreeSurface(job.surface);
    }
    jobs_.clear();
    nextJob_ = 0;
}

}  // namespace engine
