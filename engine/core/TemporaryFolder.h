#pragma once
#include <string>

namespace engine {

// A new, empty folder of this run's own under the system's temporary folder,
// "<stem>-XXXXXX" with a random end no other run can hold or guess; "" (errno set) when
// none can be made.
std::string makeTemporaryFolder(const std::string& stem);

}  // namespace engine
