/*
 * Makes tokens and link codes from kernel randomness, and hashes, compares and recognises them. It
 * keeps no state, and both makers draw through RandomBytes, which returns the full count or
 * throws.
 */
#include "src/Secrets.h"

#include <nettle/memops.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace hhs {

namespace {
constexpr char kHex[] = "0123456789abcdef";
constexpr char kCodeLetters[] =
    "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32: a byte's low 5 bits pick one evenly

std::string ToHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes must be unsigned: a negative char would index before kHex. 0xAF gives "af".
    for (unsigned char b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}
}  // namespace

std::string Secrets::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        // The kernel may return fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from `got` until the buffer is full.
        ssize_t n = getrandom(bytes.data() + got, count - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes from the kernel");
        }
        got += std::size_t(n);
    }
    return bytes;
}

std::string Secrets::NewToken() { return ToHex(RandomBytes(32)); }

std::string Secrets::NewLinkCode() {
    std::string bytes = RandomBytes(8), code;
    // Five bits from each of 8 bytes make 40 random bits; byte 58 gives 58 & 31 = 26, the letter
    // '4'.
    for (unsigned char b : bytes) code += kCodeLetters[b & 31];
    return code;
}

std::string Secrets::Hash(std::string_view text) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

bool Secrets::ConstantTimeEqual(std::string_view a, std::string_view b) {
    // The lengths must match first, since memeql_sec reads a.size() bytes from both.
    return a.size() == b.size() && memeql_sec(a.data(), b.data(), a.size()) != 0;
}

// Checks the form alone. Upper-case digits are refused; they would hash differently from the token
// NewToken made.
bool Secrets::LooksLikeToken(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace hhs
