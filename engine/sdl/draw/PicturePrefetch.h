#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdl/draw/TexelSurvey.h"

struct SDL_Surface;

namespace engine {

// The picture file decoded, its pixels in `pixelFormat` (an SDL_PIXELFORMAT_* value; 0
// keeps the decoder's own order). Null when the file cannot be decoded or converted.
// Given a `survey`, the texels are surveyed into it, in the same pass that puts them in
// order where there is one.
SDL_Surface* decodePicture(const std::string& fullPath, unsigned pixelFormat, TexelSurvey* survey = nullptr);

// The C library keeps the memory of freed surfaces for later allocations, each decoding
// thread in a pool of its own: once a batch of pictures is loaded, what they hold free
// goes back to the system.
void returnFreedPictureMemory();

// Picture files decoded into surfaces on a few worker threads, ahead of the main thread
// asking for them one by one. The workers decode, and put the pixels in the order the
// drawing wants; surfaces are handed over whole.
class PicturePrefetch {
public:
    PicturePrefetch() = default;
    ~PicturePrefetch();  // waits for the workers; frees the surfaces never taken
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Starts decoding, in the given order, into `pixelFormat` as decodePicture() does, the
    // texels surveyed too when `surveys` (the same for every batch). An earlier batch goes
    // on first; a file already asked for is decoded once.
    void start(const std::vector<std::string>& fullPaths, unsigned pixelFormat, bool surveys);
    // Whether take() would hand the file over without waiting: decoded, or never asked for.
    bool ready(const std::string& fullPath);
    // The surface of a prefetched file, once decoded, and its survey if one was asked for;
    // the caller owns the surface. Null for a file that was not prefetched, or could not be
    // decoded (the caller's own try says why).
    SDL_Surface* take(const std::string& fullPath, TexelSurvey& survey);
    // Whether every picture of the batch has been taken (true when there is no batch).
    bool allTaken();

private:
    struct Job {
        std::string path;
        SDL_Surface* surface = nullptr;
        TexelSurvey survey;
        bool decoded = false;
    };
    void decode(Job& job) const;
    void decodeJobs();
    void startWorkers();
    void finish();

    std::deque<Job> jobs_;          // a later batch adds jobs while workers hold ones before it
    std::size_t nextJob_ = 0;       // the next to decode, under mutex_
    unsigned workersDecoding_ = 0;  // workers not yet out of jobs, under mutex_
    unsigned pixelFormat_ = 0;
    bool surveys_ = false;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
