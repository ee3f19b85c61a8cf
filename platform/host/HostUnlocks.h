#pragma once
#include <string>
#include <vector>

#include "Managers/DataMgr.h"
#include "host/HostRecords.h"

namespace host {

// The achievements the desktop host has accepted, by event number, with the date of the
// first unlock, kept in DIR/achievements.xml.
class HostUnlocks {
public:
    static constexpr int kEventCount = DataMgr::kEventCount;
    enum class Result { Unlocked, UnlockedBefore, NotSaved, NoSuchAchievement };

    explicit HostUnlocks(const std::string& dataDir);

    // An unlock that cannot be saved is forgotten again, so that it is not lost silently:
    // the game keeps its flag false and reports it once more.
    Result unlock(int eventNumber, const std::string& date);
    // The date of the unlock; null while the achievement is locked.
    const std::string* dateOf(int eventNumber) const;
    const std::string& path() const { return file_.path(); }

private:
    DatedRecordFile file_;
    std::vector<DatedRecord> unlocks_;
};

}  // namespace host
