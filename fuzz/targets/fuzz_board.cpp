/*
 * Hands each libFuzzer input to parseBoardRequest, which traps when a check fails.
 */
#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::parseBoardRequest(data, size);
    return 0;
}
