/*
 * Checks the encrypted preferences from the cipher text up to the typed getters. Encrypt puts the
 * salt bytes in front of the cipher text and writes both as Base64, so Decrypt needs the pass
 * phrase alone and takes the salt from the value. The same text, pass phrase and salt give the
 * same result, which lets an encrypted name serve as the key of its row. The tests use this to
 * find or replace a row in the memory storage directly. Configure has to come before any of it,
 * and the fixture does that.
 */
#include <gtest/gtest.h>

#include "game/state/SecuredPrefs.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

class SecuredPrefsTest : public ::testing::Test {
protected:
    static constexpr const char* pass = "HxH-Honeycomb15";
    static constexpr const char* salt = "hexhunt-salt-07";
    SecuredPrefsTest() { SecuredPrefs::Configure(&storage, pass, salt); }
    // Lets go of the storage before the member is destroyed.
    ~SecuredPrefsTest() override { SecuredPrefs::Configure(nullptr, {}, {}); }
    MemoryStorage storage;
};

TEST_F(SecuredPrefsTest, StoredFormMatchesVectorsMadeWithOtherTools) {
    // Made with Python's hashlib.pbkdf2_hmac('sha1', pass, salt, 5, 8) for the key and
    // `openssl enc -des-cbc -K <key> -iv <first 8 salt bytes>` for the cipher text.
    EXPECT_EQ(SecuredPrefs::Encrypt("Şeker", pass), "aGV4aHVudC1zYWx0LTA3AQR6s/1BgZ4=");
    // Empty text still takes a full block of 8 padding bytes: 15 + 8 = 23 bytes, which Base64
    // writes as 32 characters.
    std::string empty = SecuredPrefs::Encrypt("", pass);
    EXPECT_EQ(empty, "aGV4aHVudC1zYWx0LTA3WIaLsmycwJ8=");
    EXPECT_EQ(empty.size(), 32u) << "15 salt bytes and one block of padding";
    EXPECT_EQ(SecuredPrefs::Decrypt("aGV4aHVudC1zYWx0LTA3AQR6s/1BgZ4=", pass), "Şeker");
}

// The key is derived once for the configured pass phrase and salt; any other pass phrase,
// or a value stored with other salt bytes, still gets a key of its own.
TEST_F(SecuredPrefsTest, TheKeyDerivedOnceServesOnlyItsOwnPassPhraseAndSalt) {
    const std::string configured = "aGV4aHVudC1zYWx0LTA3AQR6s/1BgZ4=";  // "Şeker" as above
    // The pass phrase given here is not the configured one, so the key derived at Configure must
    // not be used for it.
    std::string other = SecuredPrefs::Encrypt("Şeker", "another pass");
    EXPECT_NE(other, configured);
    EXPECT_NE(SecuredPrefs::Decrypt(other, pass), "Şeker");
    EXPECT_EQ(SecuredPrefs::Decrypt(other, "another pass"), "Şeker");
    SecuredPrefs::Configure(&storage, "another pass", salt);
    EXPECT_EQ(SecuredPrefs::Encrypt("Şeker", "another pass"), other)
        << "the same form with the key derived at Configure";
    // From here the configured salt differs from the one inside the first value, and that value
    // must still decrypt.
    SecuredPrefs::Configure(&storage, pass, "other-salt-0099");
    std::string salted = SecuredPrefs::Encrypt("Şeker", pass);
    EXPECT_NE(salted, configured);
    EXPECT_EQ(SecuredPrefs::Decrypt(salted, pass), "Şeker");
    EXPECT_EQ(SecuredPrefs::Decrypt(configured, pass), "Şeker")
        << "decrypted with the salt stored with it";
    // Back to the first salt: the first form comes out again, and the value salted otherwise is
    // read the other way round.
    SecuredPrefs::Configure(&storage, pass, salt);
    EXPECT_EQ(SecuredPrefs::Encrypt("Şeker", pass), configured);
    EXPECT_EQ(SecuredPrefs::Decrypt(salted, pass), "Şeker");
}

TEST_F(SecuredPrefsTest, NamesAndValuesRoundTripAndTheSameNameIsOneEntry) {
    // Chosen by length and content: no bytes, letters of several bytes, many blocks, exactly one
    // block of 8 (which needs a second one for its padding), and less than a block.
    const std::string values[] = {"", "İĞÜŞÖÇ ığüşöç", std::string(5000, 'x'), "12345678", "a"};
    for (const std::string& v : values) {
        SecuredPrefs::SetString("Kullanıcı adı", v);
        EXPECT_EQ(SecuredPrefs::GetString("Kullanıcı adı"), v);
    }
    EXPECT_EQ(storage.rows.size(), 1u) << "the stored name is stable, so writes replace";
    for (auto& [name, value] : storage.rows) {
        EXPECT_EQ(name.find("Kullan"), std::string::npos) << "nothing is stored in the clear";
        EXPECT_EQ(SecuredPrefs::Decrypt(name, pass), "Kullanıcı adı");
    }
}

TEST_F(SecuredPrefsTest, NumbersDefaultsAndMissingNames) {
    EXPECT_EQ(SecuredPrefs::GetInt("diamond", 3500), 3500);
    // A stored 0 is a value and not a missing one, so it must win over the default of 3500.
    SecuredPrefs::SetInt("diamond", 0);
    EXPECT_EQ(SecuredPrefs::GetInt("diamond", 3500), 0);
    SecuredPrefs::SetInt("diamond", -42);
    EXPECT_EQ(SecuredPrefs::GetInt("diamond", 3500), -42);
    SecuredPrefs::SetLong("tScore", 9'000'000'000LL);
    EXPECT_EQ(SecuredPrefs::GetLong("tScore"), 9'000'000'000LL);
    // 9'000'000'000 is above 2'147'483'647; cutting it to 32 bits would give some other number, so
    // the default 7 is returned.
    EXPECT_EQ(SecuredPrefs::GetInt("tScore", 7), 7)
        << "out of the 32-bit range reads as the default";
    EXPECT_EQ(SecuredPrefs::GetString("never"), "");
    EXPECT_EQ(SecuredPrefs::GetString("never", "tr"), "tr");
    // The row form is encrypted even when the default is used, so it compares equal to the
    // encrypted "tr".
    EXPECT_EQ(SecuredPrefs::GetRowString("never", "tr"), SecuredPrefs::Encrypt("tr", pass));
}

TEST_F(SecuredPrefsTest, AValueThatDoesNotDecryptReadsAsMissingWithOneError) {
    SecuredPrefs::SetInt("hint", 9);
    // Gives the same text as the row name SetInt wrote, so the loop below replaces that very row.
    std::string name = SecuredPrefs::Encrypt("hint", pass);
    // Three ways to fail: characters outside Base64, valid Base64 of 12 bytes, which is shorter
    // than the 15 salt bytes, and a value made with another pass phrase.
    const std::string broken[] = {"not base64 at all!", "aGV4aHVudC1zYWx0",
                                  SecuredPrefs::Encrypt("x", "other-pass-word")};
    for (const std::string& b : broken) {
        storage.rows[name] = b;
        // Counts the read of one broken value; Decrypt is called after the count is checked, so
        // its own logging plays no part.
        ErrorWatch errors;
        EXPECT_EQ(SecuredPrefs::GetInt("hint", 5), 5) << b;
        EXPECT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(SecuredPrefs::Decrypt(b, pass), b)
            << "Decrypt itself hands back what it cannot read";
    }
}

TEST_F(SecuredPrefsTest, PlainModeStoresTextAsItIs) {
    SecuredPrefs::mode().useSecure = false;
    SecuredPrefs::SetString("name", "value");
    EXPECT_EQ(storage.rows.at("name"), "value");
    // The mode is shared, so leaving it off would let later tests store plain text.
    SecuredPrefs::mode().useSecure = true;
}

}  // namespace hh::test
