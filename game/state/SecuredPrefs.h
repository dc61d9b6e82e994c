#pragma once
// The only access to the preference storage: names and values are stored
// encrypted. Stored form of a text: Base64 of (salt bytes || DES-CBC-PKCS#7 of its
// UTF-8), the DES key the first 8 bytes of PBKDF2-HMAC-SHA1(pass phrase, salt, 5
// iterations), the IV the first 8 salt bytes. The same text always gives the same
// stored form, so an encrypted name is its own lookup key. The key of the configured
// pass phrase and salt is derived once, by Configure; no name or value is cached.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "engine/core/Session.h"

namespace hh {

class PreferenceStorage;
enum class StorageFault;

class SecuredPrefs {
public:
    /// The storage and the two build settings (never logged).
    static void Configure(PreferenceStorage* storage, std::string passPhrase, std::string salt);
    static bool configured();
    /// Why the storage's last write failed (it keeps the value and tries again); None when saved.
    static StorageFault writeFault();

    static std::vector<uint8_t> GetIV();
    static std::string Encrypt(const std::string& strPlain, const std::string& password);
    /// The plain text; the input unchanged when it does not decrypt.
    static std::string Decrypt(const std::string& strEncript, const std::string& password);
    /// The plain text, or nothing when the stored form does not decode or decrypt.
    static std::optional<std::string> TryDecrypt(const std::string& strEncript,
                                                 const std::string& password);

    static std::string GetRowString(const std::string& key);
    static std::string GetRowString(const std::string& key, const std::string& defaultValue);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    /// The plain stored text, or nothing when never written or unreadable.
    static std::optional<std::string> GetStored(const std::string& key) { return Read(key); }
    static int GetInt(const std::string& key, int defaultValue = 0);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, int64_t value);
    /// Several numbers in one write of the storage: a crash keeps all of them or none.
    static void SetLongs(const std::vector<std::pair<std::string, int64_t>>& values);

    using Values = std::vector<std::pair<std::string, std::string>>;
    /// Reads `keys` (plain; nothing for one never written or unreadable) and writes the plain
    /// values `change` makes of them in one transaction of the storage, so another copy of
    /// the game cannot write between the read and the write. `change` is called once; what
    /// it returns empty writes nothing.
    static void Update(
        const std::vector<std::string>& keys,
        const std::function<Values(const std::vector<std::optional<std::string>>&)>& change);

private:
    /// The decrypted value under a name; nothing when missing or unreadable (logged).
    static std::optional<std::string> Read(const std::string& key);
    /// The decrypted form of a stored value of `key` (logged when it does not decrypt).
    static std::optional<std::string> Plain(const std::string& key,
                                            const std::optional<std::string>& stored);

public:
    /// What a session holds of this class.
    struct Mode {
        bool useSecure = true;
    };
    static Mode& mode() { return Session::Part<Mode>(); }
};

}  // namespace hh
