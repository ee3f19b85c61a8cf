#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter;

// The run's observable effects as JSON Lines, each with the frame ("f") and the kind
// ("ev"). Kept in memory when asked (tests read it there); written to a file when one is
// given.
class Trace {
public:
    // "" writes no file; isFileOpen() is false when the file cannot be created. Without
    // `keepLines` lines() stays empty and count() is 0, so endless runs stay flat.
    explicit Trace(const std::string& path, bool keepLines = true);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool isFileOpen() const { return fd_ >= 0; }
    // "" while every line has reached the file; else what went wrong, naming the file.
    const std::string& writeError() const { return writeError_; }
    void setFrame(unsigned long frame) { frame_ = frame; }

    void sfx(std::string_view file);
    void sfxStopAll();
    void music(std::string_view op, std::string_view file);
    void hostCall(std::string_view call);
    void achievementReport(int event, bool result);
    void storeWrite(std::string_view key, std::string_view value);
    void storeFlush();
    void log(std::string_view text);
    void director(std::string_view op);
    void app(std::string_view op);

    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t count(std::string_view needle) const;

private:
    template <class Fields>
    void write(std::string_view ev, Fields fields);
    void append(std::string line);

    std::vector<std::string> lines_;
    std::string path_;
    bool keepLines_;
    int fd_ = -1;
    std::string writeError_;
    unsigned long frame_ = 0;
};

}  // namespace engine
