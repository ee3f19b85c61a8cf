/*
 * Loads and saves a list of dated integers as one small XML file, and supplies the local date text
 * in the form those records use. A load goes from the raw contents through parse(), where a single
 * bad entry rejects the whole list and has the file set aside. A save goes the other way through
 * serialize() and writes the full contents anew, so callers hand over the complete list. The
 * Format names the element and attribute for both directions, while its value limits are checked
 * only on loading.
 */
#include "host/HostRecords.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <pugixml.hpp>

#include "core/SavedFile.h"

namespace host {

namespace {

constexpr const char* kEntry = "entry";
constexpr const char* kDate = "date";
// Ten days of scores or eleven achievements take well under a kilobyte.
constexpr std::size_t kLargestRecordFile = 1024 * 1024;

bool parseInteger(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character after the digits, so "43x" is
    // refused only because stop falls short of end. A number too large for int sets error.
    return !text.empty() && error == std::errc() && stop == end;
}

// "YYYY-MM-DD" with a plausible month and day; the calendar is not checked further.
bool isDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    int year = 0, month = 0, day = 0;
    return parseInteger(text.substr(0, 4), year) && parseInteger(text.substr(5, 2), month) &&
           parseInteger(text.substr(8, 2), day) && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::string localTimeText(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns 0 when the result does not fit, which makes this an empty string.
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

std::string todayLocalDate() { return localTimeText("%Y-%m-%d"); }

// Only the pointers in the format are copied, so its strings must outlive this object.
DatedRecordFile::DatedRecordFile(const std::string& directory, const Format& format) :
    file_(directory, (std::filesystem::path(directory) / format.fileName).string(), kLargestRecordFile,
          {format.description, "starting empty", "starting empty"}),
    format_(format) {}

std::vector<DatedRecord> DatedRecordFile::load() {
    std::vector<DatedRecord> records;
    std::string contents, reason;
    if (file_.read(contents) && !parse(contents, records, reason)) {
        // parse() appends as it goes, so the good entries before a bad one are still in the list.
        records.clear();
        file_.setAside(reason);
    }
    return records;
}

bool DatedRecordFile::parse(const std::string& contents, std::vector<DatedRecord>& records, std::string& reason) const {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(contents.data(), contents.size());
    if (!parsed) {
        reason = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = document.child(format_.root);
    if (!root) {
        reason = std::string("no <") + format_.root + "> element";
        return false;
    }
    for (const pugi::xml_node& entry : root.children(kEntry)) {
        // pugixml gives an empty string for a missing attribute, which then fails the checks below
        // like any malformed value.
        const std::string valueText = entry.attribute(format_.valueName).value();
        DatedRecord record{0, entry.attribute(kDate).value()};
        if (!parseInteger(valueText, record.value) || record.value < format_.minValue ||
            record.value > format_.maxValue || !isDate(record.date)) {
            reason = "bad entry (" + std::string(format_.valueName) + " \"" + valueText + "\", date \"" + record.date +
                     "\")";
            return false;
        }
        records.push_back(record);
    }
    return true;
}

std::string DatedRecordFile::serialize(const std::vector<DatedRecord>& records) const {
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + format_.root + ">\n";
    for (const DatedRecord& record : records) {
        // Nothing is checked here: a value or date that parse() refuses would cost the whole file
        // at the next load.
        xml += std::string("  <") + kEntry + " " + format_.valueName + "=\"" + std::to_string(record.value) + "\" " +
               kDate + "=\"" + record.date + "\"/>\n";
    }
    xml += std::string("</") + format_.root + ">\n";
    return xml;
}

bool DatedRecordFile::save(const std::vector<DatedRecord>& records) const { return file_.save(serialize(records)); }

}  // namespace host
