#include "sdl/draw/PicturePrefetch.h"

#include <SDL_image.h>
#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Decoding is bound by zlib: past a few threads, memory bandwidth and the main thread's
// own uploads gain little more.
constexpr unsigned kMostWorkers = 8;

// The cores this process may run on: the machine's, or the share it was given (taskset,
// a container), which the count of the machine's cores does not tell.
unsigned usableCores() {
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
#endif
    return std::thread::hardware_concurrency();
}

// glibc gives each thread that allocates a heap of its own, which keeps the memory of
// the surfaces its thread decoded once they are freed; the textures made from them are
// allocated on the main thread's heap, in fresh memory. With few decoders that memory
// adds up (steady play on two cores peaked at 165 MiB, 149 with eight decoders); sharing
// the main thread's heap lets a freed picture's memory serve the next texture (147 MiB),
// at no cost to the start-up. Eight decoders sharing one heap would queue for its lock
// (11 % slower start-up), and need no sharing. Process-wide, and only for threads
// started from now on.
constexpr unsigned kMostSharingOneHeap = 2;

void shareOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

// A build without threads gets no workers: each picture is then decoded on the thread
// that takes it. A single core gets one, which decodes in the time the frames leave over.
// More workers than cores only take turns, and slow down the picture the main thread
// waits for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

unsigned workerCountFor(std::size_t jobs) {
    if (!kHasThreads) {
        return 0;
    }
    const unsigned cores = std::max(1u, usableCores());
    return static_cast<unsigned>(std::min<std::size_t>({jobs, cores, kMostWorkers}));
}

// The decoders give pictures in byte order R, G, B, A (ABGR8888 on a little-endian
// machine); swapping red and blue in place turns them into ARGB8888 without a second copy.
bool swapsInPlace(const SDL_Surface* surface, unsigned pixelFormat) {
    return surface->format->format == SDL_PIXELFORMAT_ABGR8888 && pixelFormat == SDL_PIXELFORMAT_ARGB8888 &&
           !SDL_MUSTLOCK(surface);
}

// Room above the game's largest picture (the smoke sheet, 2223 x 3475); a PNG of under a
// megabyte can claim 30000 x 30000 pixels, gigabytes once decoded, and a valid 8192 x 8192
// one is a quarter of a gigabyte in memory with its texture.
constexpr std::uint32_t kLargestSide = 4096;
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngHeaderBytes = 24;  // signature, IHDR length and type, width, height

std::uint32_t bigEndianAt(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

// True, with SDL's error set, when a PNG's header promises more pixels than are ever taken.
bool promisesTooMuch(const std::string& fullPath) {
    unsigned char header[kPngHeaderBytes] = {};
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        return false;  // the decoder names why it cannot be opened
    }
    const std::size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got != sizeof header || std::memcmp(header, kPngSignature, sizeof kPngSignature) != 0) {
        return false;
    }
    const std::uint32_t width = bigEndianAt(header + 16);
    const std::uint32_t height = bigEndianAt(header + 20);
    if (width <= kLargestSide && height <= kLargestSide) {
        return false;
    }
    SDL_SetError("the picture claims %u x %u pixels, more than the %u a side any picture of the game has; not decoded",
                 static_cast<unsigned>(width), static_cast<unsigned>(height), static_cast<unsigned>(kLargestSide));
    return true;
}

}  // namespace

namespace {

// The decoded picture in `pixelFormat`: itself, or a converted copy. Surveyed when asked.
SDL_Surface* inPixelFormat(SDL_Surface* decoded, unsigned pixelFormat, TexelSurvey* survey) {
    if (swapsInPlace(decoded, pixelFormat)) {
        // A fresh surface has never been blitted, so nothing has cached its old format.
        if (SDL_PixelFormat* format = SDL_AllocFormat(pixelFormat)) {
            TexelSurvey swapped = surveyTexels(decoded, true);
            SDL_FreeFormat(decoded->format);
            decoded->format = format;
            if (survey) {
                *survey = std::move(swapped);
            }
            return decoded;
        }
    }
    SDL_Surface* picture = decoded;
    if (pixelFormat != 0 && decoded->format->format != pixelFormat) {
        picture = SDL_ConvertSurfaceFormat(decoded, pixelFormat, 0);
        SDL_FreeSurface(decoded);
    }
    if (picture && survey) {
        *survey = surveyTexels(picture, false);
    }
    return picture;
}

}  // namespace

SDL_Surface* decodePicture(const std::string& fullPath, unsigned pixelFormat, TexelSurvey* survey) {
    if (promisesTooMuch(fullPath)) {
        return nullptr;
    }
    SDL_Surface* decoded = IMG_Load(fullPath.c_str());
    return decoded ? inPixelFormat(decoded, pixelFormat, survey) : nullptr;
}

void returnFreedPictureMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

PicturePrefetch::~PicturePrefetch() { finish(); }

bool PicturePrefetch::allTaken() {
    std::lock_guard lock(mutex_);
    return std::all_of(jobs_.begin(), jobs_.end(), [](const Job& job) { return job.decoded && !job.surface; });
}

void PicturePrefetch::start(const std::vector<std::string>& fullPaths, unsigned pixelFormat, bool surveys) {
    std::unique_lock lock(mutex_);
    pixelFormat_ = pixelFormat;
    surveys_ = surveys;
    for (const std::string& path : fullPaths) {
        if (std::none_of(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; })) {
            jobs_.push_back({path, nullptr, {}, false});
        }
    }
    if (workersDecoding_ > 0) {
        return;  // they go on to the new jobs
    }
    lock.unlock();
    startWorkers();
}

// Workers of an earlier batch have all run out of jobs: they are done with before new ones start.
void PicturePrefetch::startWorkers() {
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
    std::lock_guard lock(mutex_);
    const unsigned workers = workerCountFor(jobs_.size() - nextJob_);
    if (workers > 0 && workers <= kMostSharingOneHeap) {
        shareOneHeap();
    }
    for (unsigned i = workers; i > 0; --i) {
        ++workersDecoding_;
        workers_.emplace_back([this] { decodeJobs(); });
    }
}

void PicturePrefetch::decodeJobs() {
    std::unique_lock lock(mutex_);
    while (nextJob_ < jobs_.size()) {
        Job& job = jobs_[nextJob_++];
        lock.unlock();
        decode(job);
        lock.lock();
        job.decoded = true;
        decoded_.notify_all();
    }
    --workersDecoding_;
    lock.unlock();
    // A failed decode leaves its message in this thread's SDL error buffer, which SDL
    // frees only for threads it started itself.
    SDL_TLSCleanup();
}

bool PicturePrefetch::ready(const std::string& fullPath) {
    std::lock_guard lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == fullPath; });
    return job == jobs_.end() || job->decoded || workers_.empty();
}

// Only the job's own thread touches its surface and survey until it is marked decoded.
void PicturePrefetch::decode(Job& job) const {
    job.surface = decodePicture(job.path, pixelFormat_, surveys_ ? &job.survey : nullptr);
}

SDL_Surface* PicturePrefetch::take(const std::string& fullPath, TexelSurvey& survey) {
    std::unique_lock lock(mutex_);
    auto found = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == fullPath; });
    if (found == jobs_.end()) {
        return nullptr;
    }
    Job& job = *found;  // stays put while waiting, whatever batches come
    if (workers_.empty() && !job.decoded) {
        decode(job);
        job.decoded = true;
    }
    decoded_.wait(lock, [&] { return job.decoded; });
    survey = std::move(job.survey);
    return std::exchange(job.surface, nullptr);
}

void PicturePrefetch::finish() {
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
