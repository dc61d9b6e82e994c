/*
 * Keeps named texts and numbers in a PreferenceStorage, with names and values alike turned into
 * Base64 of DES-CBC ciphertext while mode().useSecure is on. Configure comes first: it sets the
 * storage, pass phrase and salt that the other calls share through the session's Store. A read
 * encrypts the name, looks the row up and decrypts what it finds, and the typed getters then parse
 * that text or fall back to the caller's default. Writes go through Encrypt to the storage, and
 * Update wraps both directions around a caller's function. Without a storage, reads act as if
 * nothing was ever written, and writes are logged and dropped.
 */
#include "game/state/SecuredPrefs.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/pbkdf2.h>

#include <cctype>
#include <charconv>
#include <cstring>

#include "engine/app/PreferenceStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"

namespace hh {

namespace {
/// The store of the session: where the profile is kept and how it is encrypted.
struct Store {
    // Borrowed, not deleted here, so it must outlive its use by the session.
    PreferenceStorage* storage = nullptr;
    // The salt has three uses: input to the key derivation, its first 8 bytes as the CBC start
    // block, and the prefix of each encrypted text. Changing it or the pass phrase changes the
    // encrypted names too, so rows written before are no longer found.
    std::string passPhrase, salt;
    // The key of the configured pass phrase and salt, derived once by Configure: every
    // name and value of the profile is encrypted with it.
    std::optional<des_ctx> configuredKey;
};
Store& TheStore() { return Session::Part<Store>(); }

void DeriveKey(const std::string& password, const uint8_t* salt, size_t saltLength, des_ctx& ctx) {
    uint8_t key[DES_KEY_SIZE];
    // The 5 is the iteration count. It is part of the stored format: another count gives another
    // key, and existing rows stop decrypting.
    pbkdf2_hmac_sha1(password.size(), reinterpret_cast<const uint8_t*>(password.data()), 5,
                     saltLength, salt, sizeof key, key);
    des_set_key(&ctx, key);  // weak keys are used as they are, as other implementations do
}

// Takes the key derived by Configure when both password and salt are the configured ones, and
// derives afresh otherwise, as for a value stored under another salt. The lengths are compared
// before memcmp, which would otherwise read past the shorter salt.
void DesKey(const std::string& password, const uint8_t* salt, size_t saltLength, des_ctx& ctx) {
    if (TheStore().configuredKey && password == TheStore().passPhrase &&
        saltLength == TheStore().salt.size() &&
        std::memcmp(salt, TheStore().salt.data(), saltLength) == 0)
        ctx = *TheStore().configuredKey;
    else DeriveKey(password, salt, saltLength, ctx);
}

std::string Base64(const std::vector<uint8_t>& bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

std::optional<std::vector<uint8_t>> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // Checked beforehand because nettle's decoder skips white space, which would let a text
    // through that Base64() never produces.
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
            return std::nullopt;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::vector<uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        return std::nullopt;
    // The buffer was sized for the longest possible result; "=" padding makes the real one
    // shorter.
    out.resize(length);
    return out;
}

// The whole text must be a number that fits T, otherwise the fallback is returned: "12x" stops at
// the x and fails, and "3000000000" fails as an int but reads as an int64_t. Nothing is clamped
// here; ranges are the caller's matter.
template <class T>
T ParseNumber(const std::string& text, T fallback) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty() ? value
                                                                                  : fallback;
}
}  // namespace

void SecuredPrefs::Configure(PreferenceStorage* storage, std::string passPhrase, std::string salt) {
    TheStore().storage = storage;
    TheStore().passPhrase = std::move(passPhrase);
    TheStore().salt = std::move(salt);
    // DesKey compares only the pass phrase and salt, so a key left from earlier settings would
    // pass as the key of the new ones.
    TheStore().configuredKey.reset();
    if (TheStore().salt.size() < DES_BLOCK_SIZE) return;  // nothing is encrypted with a short salt
    DeriveKey(TheStore().passPhrase, reinterpret_cast<const uint8_t*>(TheStore().salt.data()),
              TheStore().salt.size(), TheStore().configuredKey.emplace());
}

bool SecuredPrefs::configured() { return TheStore().storage != nullptr; }

StorageFault SecuredPrefs::writeFault() {
    return TheStore().storage ? TheStore().storage->lastFault() : StorageFault::None;
}

std::vector<uint8_t> SecuredPrefs::GetIV() {
    return {TheStore().salt.begin(), TheStore().salt.end()};
}

// The result is Base64 of the salt followed by the ciphertext. The same text and password give the
// same result under one salt, and lookups depend on that, since row names are encrypted anew for
// each access. With an 8-byte salt, "3500" gets 4 bytes of padding, becomes one 8-byte block, and
// ends as 16 bytes or 24 characters.
std::string SecuredPrefs::Encrypt(const std::string& strPlain, const std::string& password) {
    if (!mode().useSecure) return strPlain;
    std::vector<uint8_t> salt = GetIV();
    if (salt.size() < DES_BLOCK_SIZE) return strPlain;
    des_ctx ctx;
    DesKey(password, salt.data(), salt.size(), ctx);
    // A copy, because cbc_encrypt overwrites the start block as it goes.
    uint8_t iv[DES_BLOCK_SIZE];
    std::memcpy(iv, salt.data(), DES_BLOCK_SIZE);
    // PKCS#7: always pad, a whole block of padding for an exact multiple.
    size_t pad = DES_BLOCK_SIZE - strPlain.size() % DES_BLOCK_SIZE;
    std::vector<uint8_t> plain(strPlain.begin(), strPlain.end());
    plain.insert(plain.end(), pad, uint8_t(pad));
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv,
                plain.size(), plain.data(), plain.data());  // in place
    std::vector<uint8_t> out(salt);
    out.insert(out.end(), plain.begin(), plain.end());
    return Base64(out);
}

std::optional<std::string> SecuredPrefs::TryDecrypt(const std::string& strEncript,
                                                    const std::string& password) {
    if (!mode().useSecure) return strEncript;
    size_t saltLength = TheStore().salt.size();
    auto bytes = FromBase64(strEncript);
    // Padding adds at least one byte, so even an empty text has a full block after the salt. This
    // also keeps the subtraction below from wrapping and plain.back() valid.
    if (!bytes || saltLength < DES_BLOCK_SIZE || bytes->size() < saltLength + DES_BLOCK_SIZE)
        return std::nullopt;
    size_t cipherLength = bytes->size() - saltLength;
    if (cipherLength % DES_BLOCK_SIZE != 0) return std::nullopt;
    des_ctx ctx;
    DesKey(password, bytes->data(), saltLength, ctx);  // the salt stored with the value
    uint8_t iv[DES_BLOCK_SIZE];
    std::memcpy(iv, bytes->data(), DES_BLOCK_SIZE);
    std::vector<uint8_t> plain(cipherLength);
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv,
                cipherLength, plain.data(), bytes->data() + saltLength);
    // The last byte tells how many padding bytes there are, 1 to 8, and each must hold that same
    // number. A wrong key or damaged data usually fails here.
    uint8_t pad = plain.back();
    if (pad == 0 || pad > DES_BLOCK_SIZE) return std::nullopt;
    for (size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad) return std::nullopt;
    plain.resize(plain.size() - pad);
    std::string text(plain.begin(), plain.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark
    return text;
}

// Hands back the input itself when it does not decrypt, unlike Plain, which reports such a value
// as missing.
std::string SecuredPrefs::Decrypt(const std::string& strEncript, const std::string& password) {
    return TryDecrypt(strEncript, password).value_or(strEncript);
}

std::string SecuredPrefs::GetRowString(const std::string& key) {
    if (!TheStore().storage) return {};
    return TheStore().storage->Get(Encrypt(key, TheStore().passPhrase)).value_or("");
}

// Returns the row in its stored form. The default is encrypted as well, so a caller can decrypt
// the result whichever way it came.
std::string SecuredPrefs::GetRowString(const std::string& key, const std::string& defaultValue) {
    if (!TheStore().storage) return Encrypt(defaultValue, TheStore().passPhrase);
    auto v = TheStore().storage->Get(Encrypt(key, TheStore().passPhrase));
    return v ? *v : Encrypt(defaultValue, TheStore().passPhrase);
}

std::optional<std::string> SecuredPrefs::Read(const std::string& key) {
    if (!TheStore().storage) return std::nullopt;
    return Plain(key, TheStore().storage->Get(Encrypt(key, TheStore().passPhrase)));
}

// A missing row gives nothing silently, while an unreadable one is logged first; the getters treat
// both as the default.
std::optional<std::string> SecuredPrefs::Plain(const std::string& key,
                                               const std::optional<std::string>& stored) {
    if (!stored) return std::nullopt;
    auto plain = TryDecrypt(*stored, TheStore().passPhrase);
    // An unreadable value is treated as never written rather than shown as is.
    if (!plain)
        Log::Error("SecuredPrefs",
                   "the stored value of \"" + key + "\" does not decrypt; using its default");
    return plain;
}

std::string SecuredPrefs::GetString(const std::string& key) { return Read(key).value_or(""); }

std::string SecuredPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key).value_or(defaultValue);
}

int SecuredPrefs::GetInt(const std::string& key, int defaultValue) {
    auto v = Read(key);
    return v ? ParseNumber<int>(*v, defaultValue) : defaultValue;
}

int64_t SecuredPrefs::GetLong(const std::string& key, int64_t defaultValue) {
    auto v = Read(key);
    return v ? ParseNumber<int64_t>(*v, defaultValue) : defaultValue;
}

void SecuredPrefs::SetString(const std::string& key, const std::string& value) {
    if (!TheStore().storage) {
        Log::Error("SecuredPrefs", "no preference storage: \"" + key + "\" was not saved");
        return;
    }
    TheStore().storage->Set(Encrypt(key, TheStore().passPhrase),
                            Encrypt(value, TheStore().passPhrase));
}

void SecuredPrefs::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}
void SecuredPrefs::SetLong(const std::string& key, int64_t value) {
    SetString(key, std::to_string(value));
}

// All rows are encrypted first and reach the storage in a single SetAll call.
void SecuredPrefs::SetLongs(const std::vector<std::pair<std::string, int64_t>>& values) {
    if (!TheStore().storage) {
        Log::Error("SecuredPrefs", "no preference storage: " + std::to_string(values.size()) +
                                       " values were not saved");
        return;
    }
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [key, value] : values)
        rows.emplace_back(Encrypt(key, TheStore().passPhrase),
                          Encrypt(std::to_string(value), TheStore().passPhrase));
    TheStore().storage->SetAll(rows);
}

// The function receives one entry per key, in the order of the keys, and returns the rows to
// write, which may be none: Profile::Buy returns no rows when the diamonds fall short. Without a
// storage it is never called, so results the caller sets inside it keep their initial values.
void SecuredPrefs::Update(
    const std::vector<std::string>& keys,
    const std::function<Values(const std::vector<std::optional<std::string>>&)>& change) {
    if (!TheStore().storage) {
        Log::Error("SecuredPrefs", "no preference storage: a change of " +
                                       std::to_string(keys.size()) + " values was not saved");
        return;
    }
    std::vector<std::string> names;
    for (const std::string& key : keys) names.push_back(Encrypt(key, TheStore().passPhrase));
    TheStore().storage->Update(names, [&](const std::vector<std::optional<std::string>>& stored) {
        std::vector<std::optional<std::string>> plain;
        // An unreadable value still takes its place as an empty entry, because callers pick values
        // by position, such as now[1] for the second key.
        for (size_t i = 0; i < keys.size(); ++i) plain.push_back(Plain(keys[i], stored[i]));
        PreferenceStorage::Values rows;
        for (const auto& [key, value] : change(plain))
            rows.emplace_back(Encrypt(key, TheStore().passPhrase),
                              Encrypt(value, TheStore().passPhrase));
        return rows;
    });
}

}  // namespace hh
