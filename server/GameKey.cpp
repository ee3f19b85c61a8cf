/*
 * Reduces a replay to a fingerprint. gameKey copies the replay's leading lines, up to the first
 * numbered past bestGameEnd, and sha256Hex digests the copy, so replays that differ only after
 * that point share a key.
 */
#include "GameKey.h"

#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>

namespace board {

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::string gameKey(std::string_view replay, unsigned long bestGameEnd) {
    std::string kept;
    for (std::size_t start = 0; start < replay.size();) {
        std::size_t end = replay.find('\n', start);
        end = end == std::string_view::npos ? replay.size() : end;
        const std::string_view line = replay.substr(start, end - start);
        start = end + 1;
        unsigned long frame = 0;
        const auto [past, status] = std::from_chars(line.data(), line.data() + line.size(), frame);
        const bool input = status == std::errc() && past != line.data();
        // Only a line that starts with a number can end the copy. With bestGameEnd 500, a line
        // numbered 500 is kept and the first numbered 501 stops the loop.
        if (input && frame > bestGameEnd) break;
        // The newline is added even if the last line lacked one, so both forms hash alike.
        kept.append(line).push_back('\n');
    }
    return sha256Hex(kept);
}

}  // namespace board
