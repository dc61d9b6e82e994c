/*
 * Checks the text lookup, the language switch and the language files themselves. The fixture tests
 * run Language on in-memory storage and either the real data folder or a temporary one filled with
 * damaged files. The LanguageFiles tests need no scene: they parse both XML files and compare
 * their keys with each other and with the keys found by scanning the source tree with text
 * patterns. A new way of building or asking for keys in the game may therefore need a matching
 * change in the scanner or in the hand-written key families.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/app/AppController.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageSetterText.h"
#include "game/state/DeviceFacts.h"
#include "game/state/Profile.h"
#include "game/state/RunCounters.h"
#include "game/state/SecuredPrefs.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/MemoryStorage.h"

namespace hh::test {

namespace {
namespace fs = std::filesystem;
const std::string kData = std::string(HEXHUNT_SOURCE_DIR) + "/data";

class LanguageTest : public SceneTest {
protected:
    LanguageTest() {
        // Storage has to be in place before the language is first used, because the chosen
        // language is read from and written to the profile.
        SecuredPrefs::Configure(&storage, "HxH-Honeycomb15", "hexhunt-salt-07");
        Language::SetResourceRoot(kData);
    }
    // Detaches the storage while it still exists: members are destroyed after this body, and
    // SecuredPrefs would otherwise keep a pointer to a dead object.
    ~LanguageTest() override { SecuredPrefs::Configure(nullptr, {}, {}); }
    MemoryStorage storage;
};

std::set<std::string> KeysOf(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    std::set<std::string> keys;
    for (auto& [k, v] : Language::ParseEntries(ss.str())) keys.insert(k);
    return keys;
}
}  // namespace

TEST(LanguageEntries, TrimmedAndUnescapedTwiceInOrder) {
    // Both k and name work as the key attribute, at any depth. The XML parser turns &amp;amp; into
    // &amp; and the second pass turns that into &. Of the four entries, two share the key "a" and
    // one has no key, which leaves two.
    auto e =
        Language::ParseEntries(R"(<root><group><entry k="a">  Tom &amp;amp; Jerry  </entry></group>
        <entry name="b">&amp;lt;b&amp;gt; &amp;quot;q&amp;quot; &amp;apos;s</entry><entry k="a">later wins</entry>
        <entry>no key</entry></root>)");
    EXPECT_EQ(e.size(), 2u);
    EXPECT_EQ(e["a"], "later wins");
    EXPECT_EQ(e["b"], "<b> \"q\" 's");
    // Parsed on its own because the later "a" above overwrites the entry that has the spaces and
    // the double escape.
    auto first = Language::ParseEntries(R"(<r><entry k="x">  Tom &amp;amp; Jerry  </entry></r>)");
    EXPECT_EQ(first["x"], "Tom & Jerry");
    // Unparsable input gives an empty map and no exception.
    EXPECT_TRUE(Language::ParseEntries("not xml <").empty());
}

TEST_F(LanguageTest, LookupSwitchAndTheCodesTheGameKnows) {
    Language::SwitchLanguage("TR");
    EXPECT_EQ(Language::currentLanguage(), "tr");
    EXPECT_EQ(RunCounters::Current().languageInEffect, "tr");
    EXPECT_EQ(Profile::client_language(), "tr") << "stored in the profile";
    EXPECT_EQ(Language::Get("level"), "Seviye");
    EXPECT_EQ(Language::Get("no_such_key"), "!!!no_such_key!!!");
    // Unknown codes, codes shaped like paths and the empty code all have to end in the device's
    // default language with something logged. The watch is created anew in each round, so an
    // earlier round's message cannot satisfy the check.
    for (const char* bad : {"de", "../../etc/passwd", "en/../tr", ""}) {
        ErrorWatch errors;
        Language::SwitchLanguage(bad);
        EXPECT_EQ(Language::currentLanguage(), DeviceFacts::defaultClientLanguage()) << bad;
        EXPECT_GE(errors.messages.size(), 1u) << bad;
    }
    EXPECT_EQ(Language::GetAsset("../settings.json"), "")
        << "an asset name cannot leave its folder";
    EXPECT_NE(Language::GetAsset("logo"), "");
}

TEST_F(LanguageTest, TheFirstUseTakesTheStoredLanguageThenTheDevices) {
    Device::facts().systemLanguage = "tr";
    // The device facts are worked out once and kept, so the changed system language counts only
    // after this call.
    DeviceFacts::FindOutAgain();
    // No SwitchLanguage comes first: the lookup itself has to pick and load a language. Nothing is
    // stored yet, so the device's "tr" decides.
    EXPECT_EQ(Language::Get("play"), "Oyna");
    // Forgets the loaded language so that the next lookup chooses again. The stored "en" must now
    // win over the device, which still says "tr".
    Language::Reset();
    Profile::setClient_language("en");
    EXPECT_EQ(Language::Get("play"), "Play");
    // Device::facts() is shared state outside the fixture, so the change is undone by hand.
    Device::facts().systemLanguage = "en";
}

TEST_F(LanguageTest, ASwitchRefreshesEveryTextShownOrHiddenAndTheVersionLine) {
    auto root = GameObject::Create("root");
    auto* maintainer = root->AddComponent<AppController>();
    maintainer->refs.languageChanger = root->AddComponent<ChangeLanguage>();
    AppController::settings().appVersion = "2.5";
    auto add = [&](const char* name, const char* key) {
        GameObject* g = root->AddChild(name);
        g->AddComponent<Text>();
        auto* s = g->AddComponent<LanguageSetterText>();
        // The key is in place before the root joins the scene, so each setter knows its text when
        // it wakes.
        s->key = key;
        return s;
    };
    LanguageSetterText* play = add("play", "play");
    LanguageSetterText* hidden = add("hidden", "map");
    LanguageSetterText* fixed = add("fixed", "market");
    LanguageSetterText* version = add("version", "u_version");
    // The controller completes this text with appVersion, so a switch has to translate the word
    // and keep the number: "Version 2.5" becomes "Sürüm 2.5".
    maintainer->refs.appVersionText = version;
    // Hidden before the root joins the scene, so this text has not been shown even once when the
    // switch comes.
    hidden->gameObject()->SetActive(false);
    scene.Add(std::move(root));
    Language::SwitchLanguage("en");
    Step();
    // The true makes the text stay: the later switch to Turkish must leave it alone, while a plain
    // setter is rewritten.
    fixed->SetText("kept as written", true);
    EXPECT_EQ(play->text->text(), "Play");
    EXPECT_EQ(version->text->text(), "Version 2.5");
    Language::SwitchLanguage("tr");  // no frame needed: the switch rewrites at once
    EXPECT_EQ(play->text->text(), "Oyna");
    EXPECT_EQ(hidden->text->text(), "Harita") << "hidden texts follow too";
    EXPECT_EQ(fixed->text->text(), "kept as written");
    EXPECT_EQ(version->text->text(), "Sürüm 2.5");
    Language::SwitchLanguage("tr");  // the same language again reloads and refreshes
    EXPECT_EQ(play->text->text(), "Oyna");
}

TEST_F(LanguageTest, ABrokenFileIsLoggedWithItsLineAndTheDefaultLanguagesTextsStandIn) {
    struct Case {
        const char* what;
        const char* turkish;  // nullptr: no file
        // A fragment looked for in the first logged message, which must also name the file.
        const char* says;
        // True when the Turkish file gives no usable texts and "play" has to come out in English.
        bool fallsBack;
    };
    const Case cases[] = {
        {"a mismatched tag",
         "<root>\n  <entry key=\"play\">Oyna</entry>\n  <entry key=\"map\">Harita</entr>\n</root>",
         "line 3: ", true},
        {"not XML at all", "\xEF\xBB\xBFplay = Oyna\n", "line 2: No document element", true},
        {"no entries", "<root>\n</root>\n", "holds no entries", true},
        {"no file", nullptr, "cannot be read", true},
        {"an entry without a key",
         "<root>\n  <entry>Oyna</entry>\n  <entry key=\"play\">Oyna</entry>\n</root>",
         "line 2: an entry without a key", false},
    };
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("hexhunt_lang_" + std::to_string(getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder. Otherwise the "no file" case would find the
        // Turkish file written by the case before it.
        fs::remove_all(root);
        fs::create_directories(root / "Localization");
        // The intact English file supplies the texts that stand in.
        fs::copy_file(kData + "/Localization/Lang_en.xml", root / "Localization/Lang_en.xml");
        if (c.turkish)
            std::ofstream(root / "Localization/Lang_tr.xml", std::ios::binary) << c.turkish;
        Language::SetResourceRoot(root.string());
        ErrorWatch errors;
        Language::SwitchLanguage("tr");
        ASSERT_FALSE(errors.messages.empty());
        EXPECT_NE(errors.messages[0].find("Lang_tr.xml: "), std::string::npos)
            << errors.messages[0];
        EXPECT_NE(errors.messages[0].find(c.says), std::string::npos) << errors.messages[0];
        EXPECT_EQ(Language::currentLanguage(), "tr") << "the language in effect stays";
        EXPECT_EQ(Language::Get("play"), c.fallsBack ? "Play" : "Oyna");
    }
    fs::remove_all(root);
}

/// What the game's sources say about keys: the keys they ask for by name (Get("..."),
/// SetKey("..."), key = "..."), every lower-case string literal they hold, and the stems of
/// keys they build at run time ("praise_" + n).
struct SourceKeys {
    // asked feeds the check that every requested key has a text. literals and stems feed the
    // opposite check, that every text has a use, and so are gathered more loosely.
    std::set<std::string> asked, literals, stems;
};

SourceKeys ScanSources() {
    SourceKeys found;
    // The second group matches when a plus follows the literal, so "praise_" + n is filed as a
    // stem and a plain "play" as a literal.
    const std::regex literal(R"re("([a-z][a-z0-9_]*)"(\s*\+)?)re");
    // The logo tool draws the praise pictures from their texts.
    for (const char* dir : {"game", "scene", "app", "tools/logo"})
        for (auto& f :
             fs::recursive_directory_iterator(std::string(HEXHUNT_SOURCE_DIR) + "/" + dir)) {
            if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
            std::ifstream in(f.path());
            std::string line;
            while (std::getline(in, line)) {
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                    ((*m)[2].matched ? found.stems : found.literals).insert((*m)[1].str());
                // Only the search for asked keys is skipped. The literals on this line have
                // already been collected above.
                if (line.find("LanguageSetterImage") != std::string::npos)
                    continue;  // picture keys
                for (const char* call : {"Get(\"", "SetKey(\"", "key = \""})
                    for (size_t at = line.find(call); at != std::string::npos;
                         at = line.find(call, at + 1)) {
                        // Each pattern ends with the opening quote, so start is the key's first
                        // character: in Get("play") the pattern is five long and the key runs up
                        // to the next quote.
                        size_t start = at + std::strlen(call), end = line.find('"', start);
                        std::string key = line.substr(start, end - start);
                        // A quote followed by " + " means the rest of the key is added at run
                        // time. Such a stem is no complete key and cannot be looked up in the
                        // files.
                        bool stem = line.compare(end, 4, "\" + ") == 0;
                        if (!stem && !key.empty() &&
                            std::islower(static_cast<unsigned char>(key[0])))
                            found.asked.insert(key);
                    }
            }
        }
    return found;
}

TEST(LanguageFiles, BothLanguagesHoldTheSameKeys) {
    std::set<std::string> en = KeysOf(kData + "/Localization/Lang_en.xml");
    std::set<std::string> tr = KeysOf(kData + "/Localization/Lang_tr.xml");
    // Guards the loops below: with no English keys read, the first one would pass without checking
    // anything.
    ASSERT_GT(en.size(), 100u);
    // Both directions are needed, since a key missing from one file shows only when walking the
    // other.
    for (auto& k : en) EXPECT_TRUE(tr.count(k)) << "Turkish lacks " << k;
    for (auto& k : tr) EXPECT_TRUE(en.count(k)) << "English lacks " << k;
}

TEST(LanguageFiles, EveryKeyTheGameAsksForIsInBothFiles) {
    std::set<std::string> en = KeysOf(kData + "/Localization/Lang_en.xml");
    std::set<std::string> tr = KeysOf(kData + "/Localization/Lang_tr.xml");
    // The scan leaves out keys that are put together at run time, so their families are spelled
    // out below. A new family, or a longer range in an existing one, has to be added here or a
    // missing text goes unnoticed.
    std::set<std::string> used = ScanSources().asked;
    // The families of keys built at run time from a stem.
    for (int s = 0; s < 8; ++s) used.insert("career_level_" + std::to_string(s));
    for (const char* need : {"hint", "pass", "dia", "spin"})
        used.insert(std::string("no_left_") + need);
    for (int n = 0; n < 4; ++n) used.insert("praise_" + std::to_string(n));
    // The guidance's texts: steps 4 and 6 keep the text they find.
    for (int n = 0; n <= 11; ++n)
        if (n != 4 && n != 6) used.insert("tut_game_" + std::to_string(n));
    for (const char* kind : {"diamond", "pass", "hint", "spin_remaining"}) used.insert(kind);
    for (const std::string& k : used) {
        EXPECT_TRUE(en.count(k)) << "no English text for \"" << k << "\"";
        EXPECT_TRUE(tr.count(k)) << "no Turkish text for \"" << k << "\"";
    }
}

TEST(LanguageFiles, EveryKeyInTheFilesIsUsedByTheGame) {
    SourceKeys sources = ScanSources();
    for (const char* file : {"/Localization/Lang_en.xml", "/Localization/Lang_tr.xml"})
        for (const std::string& k : KeysOf(kData + file)) {
            // Searching backwards from position 0 is a prefix test. The key must also be longer
            // than the stem: "praise_2" is covered by "praise_", but a key that is just "praise_"
            // is not.
            bool built = std::any_of(sources.stems.begin(), sources.stems.end(),
                                     [&](const std::string& stem) {
                                         return k.rfind(stem, 0) == 0 && k.size() > stem.size();
                                     });
            EXPECT_TRUE(sources.literals.count(k) || built)
                << file << ": no screen uses \"" << k << "\"";
        }
}

TEST(LanguageFiles, TurkishNamesALevelSeviyeAndOnlyASectionBolum) {
    std::ifstream in(kData + "/Localization/Lang_tr.xml");
    std::stringstream ss;
    ss << in.rdbuf();
    // The texts about a section of the career; every other text speaks of levels.
    const std::set<std::string> aboutSections = {"new_section_title"};
    for (auto& [key, text] : Language::ParseEntries(ss.str())) {
        bool saysBolum = text.find("ölüm") != std::string::npos;  // bölüm, Bölüm, bölümü ...
        // Comparing the two truths checks both ways: a section text must use the word, and any
        // other text must not.
        EXPECT_EQ(saysBolum, aboutSections.count(key) > 0) << key << ": " << text;
    }
    EXPECT_EQ(Language::ParseEntries(ss.str())["level"], "Seviye");
}

}  // namespace hh::test
