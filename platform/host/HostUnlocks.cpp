/*
 * Keeps the list of accepted unlocks in memory and in its file, changing both together or neither.
 */
#include "host/HostUnlocks.h"

namespace host {

namespace {

constexpr DatedRecordFile::Format kFormat{"achievements.xml",       "achievements", "event", 1,
                                          HostUnlocks::kEventCount, "Achievement"};

}  // namespace

// unlocks_ is filled through file_, so file_ must stay declared first in the class.
HostUnlocks::HostUnlocks(const std::string& dataDir) : file_(dataDir, kFormat), unlocks_(file_.load()) {}

HostUnlocks::Result HostUnlocks::unlock(int eventNumber, const std::string& date) {
    if (eventNumber < kFormat.minValue || eventNumber > kFormat.maxValue) {
        return Result::NoSuchAchievement;
    }
    if (dateOf(eventNumber)) {
        return Result::UnlockedBefore;
    }
    unlocks_.push_back({eventNumber, date});
    if (!file_.save(unlocks_)) {
        // The new record is still the last one, so removing it restores the list exactly, and a
        // later report of the same event is tried again.
        unlocks_.pop_back();
        return Result::NotSaved;
    }
    return Result::Unlocked;
}

const std::string* HostUnlocks::dateOf(int eventNumber) const {
    for (const DatedRecord& unlock : unlocks_) {
        if (unlock.value == eventNumber) {
            return &unlock.date;
        }
    }
    return nullptr;
}

}  // namespace host
