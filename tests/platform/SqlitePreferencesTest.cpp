/*
 * Runs the preferences store on real files in a folder of its own and checks what is left after a
 * normal close, a damaged file, a second open copy and a killed process. Tests reach the store
 * directly or through Global, which reads and writes by way of SecuredPrefs. A last table covers
 * the language taken from a locale name.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../engine/SceneFixture.h"
#include "game/state/Global.h"
#include "game/state/SecuredPrefs.h"
#include "platform/device/DesktopDevice.h"
#include "platform/storage/SqlitePreferences.h"

namespace hh::test {

namespace {
namespace fs = std::filesystem;

class SqliteTest : public ::testing::Test {
protected:
    SqliteTest() {
        // Process id and test name keep tests that run side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("hexhunt_prefs_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "profile.db").string();
    }
    ~SqliteTest() override { fs::remove_all(dir); }
    std::unique_ptr<SqlitePreferences> Open() {
        std::string error;
        auto store = SqlitePreferences::Open(path, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(SqliteTest, TheProfileSurvivesClosingAndReopening) {
    {
        auto store = Open();
        SecuredPrefs::Configure(store.get(), "HxH-Honeycomb15", "hexhunt-salt-07");
        Global::setDiamond(1234);
        Global::setUsername("ÇİĞDEM");
        Global::setScore(77);
        // Detached before `store` goes out of scope, since SecuredPrefs is global and would be
        // left with a pointer to a closed store.
        SecuredPrefs::Configure(nullptr, {}, {});
    }
    auto store = Open();
    // The same two strings as when writing, so that the stored values can be read back.
    SecuredPrefs::Configure(store.get(), "HxH-Honeycomb15", "hexhunt-salt-07");
    EXPECT_EQ(Global::diamond(), 1234);
    EXPECT_EQ(Global::username(), "ÇİĞDEM");
    EXPECT_EQ(Global::score(), 77);
    // Never set above, so this is the default of a profile without a stored value.
    EXPECT_EQ(Global::hint(), 5);
    SecuredPrefs::Configure(nullptr, {}, {});
}

TEST_F(SqliteTest, ADamagedFileIsMovedAsideAndAFreshProfileStarts) {
    {
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not a database, it is a shopping list: honey, flour" << std::string(8192, '\x7f');
    }
    // Has to exist before Open, which reports the damaged file while opening.
    ErrorWatch errors;
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->movedAside().empty());
    EXPECT_TRUE(fs::exists(store->movedAside())) << "the damaged file is kept";
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("moved to"), std::string::npos);
    EXPECT_TRUE(store->Set("a", "b"));
    EXPECT_EQ(store->Get("a").value_or(""), "b");
}

TEST_F(SqliteTest, TwoCopiesOnOneFolderShareTheProfileSafely) {
    auto first = Open();
    auto second = Open();
    EXPECT_TRUE(first->Set("k", "1"));
    // Read through the other connection, so neither copy may answer from values it remembered
    // earlier.
    EXPECT_EQ(second->Get("k").value_or(""), "1");
    EXPECT_TRUE(second->Set("k", "2"));
    EXPECT_EQ(first->Get("k").value_or(""), "2") << "the last write wins, nothing breaks";
}

// The child writes keys without end and sends each index down a pipe once Set has returned. The
// parent kills it after index 300 or later, then looks for every acknowledged key. A write cut off
// before its index was sent may be there or not; it isn't checked.
TEST_F(SqliteTest, KillNineDuringABurstOfWritesLosesNothingThatReturned) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        std::string error;
        // Opened after the fork, because a SQLite connection must not be carried over into a child
        // process.
        auto store = SqlitePreferences::Open(path, error);
        for (int i = 0;; ++i) {
            // _exit leaves without running destructors, so the child can't delete the folder that
            // the parent still needs.
            if (!store || !store->Set("key" + std::to_string(i), std::string(200, char('a' + i % 26)))) _exit(3);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);  // tell the parent it returned
        }
    }
    // Without this the parent would hold a write end itself, and the reading loop after the kill
    // would never see the end of the pipe.
    close(fds[1]);
    int last = -1, got;
    while (last < 300 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;  // writes acknowledged before the kill
    close(fds[0]);
    int status;
    // Waits until the child is gone, so its locks on the file are released before the store is
    // opened again.
    waitpid(child, &status, 0);
    // A child that stopped early with code 3 or 4 ends the first loop too, and is caught here.
    ASSERT_GE(last, 300);
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->movedAside().empty()) << "the file still opens";
    for (int i = 0; i <= last; ++i) ASSERT_TRUE(store->Get("key" + std::to_string(i))) << "lost write " << i;
}

TEST(DesktopDeviceTable, LanguageOfTheLocale) {
    // The part before an underscore or dot, in lower case, is the language: "de_DE" gives "de",
    // "TR" gives "tr". "C", an empty name and null fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"tr_TR.UTF-8", "tr"}, {"en_GB.UTF-8", "en"}, {"de_DE", "de"}, {"C", "en"}, {"C.UTF-8", "en"}, {"", "en"},
        {nullptr, "en"}, {"TR", "tr"}};
    for (auto [locale, lang] : cases) EXPECT_EQ(DesktopDevice::LanguageOfLocale(locale), lang) << (locale ? locale : "null");
}

}  // namespace hh::test
