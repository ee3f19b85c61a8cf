/*
 * Reads a positive whole number from an environment variable: unset or empty gives the fallback,
 * while "0", "-5" or "12x" throws an exception naming the variable.
 */
#include "TestEnvironment.h"

#include <cstdlib>
#include <stdexcept>

namespace robustness {

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value <= 0) {
        throw std::invalid_argument(std::string(name) + " must be a positive whole number, not '" + text + "'");
    }
    return value;
}

}  // namespace robustness
