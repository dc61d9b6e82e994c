#pragma once
// Tokens and link codes: drawn from the kernel's random source, kept only as their
// SHA-256, and compared without an early exit.
#include <string>
#include <string_view>

namespace hhs {

class Secrets {
public:
    /// 32 random bytes as 64 lower-case hex digits: a bearer token.
    static std::string NewToken();
    /// 8 characters from 32 that are not mistaken for one another (no 0/O, 1/I).
    static std::string NewLinkCode();
    /// The hex SHA-256 of `text`: what is stored of a token or a code.
    static std::string Hash(std::string_view text);
    /// Equal in length and bytes, in a time that depends on the length only.
    static bool ConstantTimeEqual(std::string_view a, std::string_view b);
    /// A token as a client sends it: 64 hex digits.
    static bool LooksLikeToken(std::string_view text);

private:
    static std::string RandomBytes(std::size_t count);
};

}  // namespace hhs
