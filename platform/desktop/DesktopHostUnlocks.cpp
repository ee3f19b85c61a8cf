/*
 * Holds the accepted unlocks in a list that is read once at construction and written out whole at
 * each new one. unlock refuses numbers outside kFormat's range, then asks dateOf about duplicates,
 * so an achievement keeps its first date.
 */
#include "DesktopHostUnlocks.h"

namespace desktop {

namespace {

constexpr DatedRecordFile::Format kFormat{
    "achievements.xml", "achievements", "event", 1, DesktopHostUnlocks::kEventCount, "Achievement"};

}  // namespace

DesktopHostUnlocks::DesktopHostUnlocks(const std::string& dataDir) : file_(dataDir, kFormat), unlocks_(file_.load()) {}

DesktopHostUnlocks::Result DesktopHostUnlocks::unlock(int eventNumber, const std::string& date) {
    if (eventNumber < kFormat.minValue || eventNumber > kFormat.maxValue) {
        return Result::NoSuchAchievement;
    }
    if (dateOf(eventNumber)) {
        return Result::UnlockedBefore;
    }
    unlocks_.push_back({eventNumber, date});
    if (!file_.save(unlocks_)) {
        unlocks_.pop_back();
        return Result::NotSaved;
    }
    return Result::Unlocked;
}

// The pointer leads into unlocks_, so a later unlock can leave it dangling.
const std::string* DesktopHostUnlocks::dateOf(int eventNumber) const {
    for (const DatedRecord& unlock : unlocks_) {
        if (unlock.value == eventNumber) {
            return &unlock.date;
        }
    }
    return nullptr;
}

}  // namespace desktop
