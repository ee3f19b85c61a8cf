#pragma once
#include <cstddef>
#include <string>

namespace engine {

// One file of saved progress in the data folder, handled as every keeper of progress
// handles its file: read whole and bounded; a damaged file renamed aside
// ("<file>.damaged-<time>", never over a copy set aside earlier); a file that cannot be
// read at all (a folder, a FIFO, a device, no permission) named and left alone, never
// written over; replaced durably. Each of these says so in one log line.
class SavedFile {
public:
    // How its log lines name the file and what the game goes on with without it.
    struct Wording {
        const char* name;             // "store" gives "Store file \"PATH\" ..."
        const char* withoutReading;   // after a file that cannot be read: "playing from defaults"
        const char* withoutContents;  // after a file set aside: "starting from defaults"
    };

    // The file at `path`, inside `directory`.
    SavedFile(std::string directory, std::string path, std::size_t largest, const Wording& wording);
    const std::string& path() const { return path_; }

    // The file's contents, true when there are some to parse. False when there is no file,
    // when it cannot be read (from then on it is not saved over) and when it is over the
    // size limit (set aside).
    bool read(std::string& contents);
    // Renames the file aside, damaged for `reason`; the log line ends in `outcome`, what
    // is kept of it (the wording's `withoutContents` when nothing is).
    void setAside(const std::string& reason, const std::string& outcome);
    void setAside(const std::string& reason) { setAside(reason, wording_.withoutContents); }
    // Durable: the old file stays whole until the new one is complete. False, with one log
    // line, when the file cannot be written or was found unreadable.
    bool save(const std::string& contents) const;

private:
    std::string titled() const;

    std::string directory_;
    std::string path_;
    std::size_t largest_;
    Wording wording_;
    bool writable_ = true;
};

}  // namespace engine
