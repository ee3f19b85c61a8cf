#pragma once
#include <string>
#include <vector>

#include "core/SavedFile.h"

namespace host {

// A number the desktop host keeps, with the local date ("YYYY-MM-DD") it was reached.
struct DatedRecord {
    int value = 0;
    std::string date;
    bool operator==(const DatedRecord&) const = default;
};

// The local time now in strftime's `format` (at most 63 bytes of it).
std::string localTimeText(const char* format);
// Today's local date as "YYYY-MM-DD".
std::string todayLocalDate();

// One XML file of the data folder holding dated numbers:
//   <ROOT><entry VALUE_NAME="43" date="2025-01-31"/>...</ROOT>
// The host's files live beside the game's store.xml but never touch it.
class DatedRecordFile {
public:
    struct Format {
        const char* fileName;     // "leaderboard.xml"
        const char* root;         // "leaderboard"
        const char* valueName;    // "score"
        int minValue, maxValue;   // a value outside makes the file damaged
        const char* description;  // "Leaderboard", for log lines
    };

    DatedRecordFile(const std::string& directory, const Format& format);
    const std::string& path() const { return file_.path(); }

    // The records of the file, none when it does not exist. A damaged file is renamed aside
    // ("<file>.damaged-<time>", never over an earlier one) with one log line, and none are
    // returned. A file that cannot be read at all (a folder, a FIFO, a device, no
    // permission) is named in a log line and left alone: none are returned, none saved.
    std::vector<DatedRecord> load();
    // Durable: the old file stays whole until the new one is complete. False, with one log
    // line, when the file cannot be written.
    bool save(const std::vector<DatedRecord>& records) const;

private:
    bool parse(const std::string& contents, std::vector<DatedRecord>& records, std::string& reason) const;
    std::string serialize(const std::vector<DatedRecord>& records) const;

    engine::SavedFile file_;
    Format format_;
};

}  // namespace host
