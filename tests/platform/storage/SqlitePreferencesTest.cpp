/*
 * Checks that the SQLite store under the player's profile keeps its data through full disks, I/O
 * errors, damaged files, a second copy of the game and SIGKILL. Disk faults are static settings of
 * FaultyVfs, so they outlast a connection and the fixture resets them around each test. The
 * process tests fork a child with its own connection, steer it over pipes, then read the file
 * again in the parent. Tests that go through Profile point SecuredPrefs at a store and detach it
 * before that store is destroyed. The closing table test on locale names uses no file.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/state/Profile.h"
#include "game/state/SecuredPrefs.h"
#include "platform/device/DesktopDevice.h"
#include "platform/storage/SqlitePreferences.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/support/FaultyVfs.h"

namespace hh::test {

namespace {
namespace fs = std::filesystem;

class SqliteTest : public ::testing::Test {
protected:
    SqliteTest() {
        FaultyVfs::Install();
        dir = fs::temp_directory_path() /
              ("hexhunt_prefs_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "profile.db").string();
    }
    ~SqliteTest() override {
        FaultyVfs::Install();  // clears the faults
        fs::remove_all(dir);
    }
    // A function that returns a value cannot use ASSERT, so a failed open is recorded and the
    // caller still gets null. Callers that cannot go on without a store assert it themselves.
    std::unique_ptr<SqlitePreferences> Open() {
        std::string error;
        auto store = SqlitePreferences::Open(path, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    /// A profile holding one row, left in the given journal mode ("WAL", or "DELETE" as older files
    /// are).
    void MakeProfile(const char* journalMode) {
        {
            // The store closes at the end of this block, because SQLite cannot switch a file out
            // of WAL while another connection has it open.
            auto store = Open();
            ASSERT_TRUE(store && store->Set("level", "42"));
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // WAL is recorded in the file itself, so the mode chosen here is what the next open finds.
        ASSERT_EQ(sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + journalMode).c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closing the last connection folds the WAL into the main file, so the single file that
        // Bytes() reads then holds the whole profile.
        sqlite3_close(db);
    }
    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Files beside the profile whose name says they were moved aside.
    int MovedAsideFiles() const {
        int n = 0;
        for (auto& f : fs::directory_iterator(dir))
            n += f.path().filename().string().find(".damaged-") != std::string::npos;
        return n;
    }
    fs::path dir;
    // Open() and Bytes() use this at the time of the call, so a test may put another file name
    // here first.
    std::string path;
};

/// Another program that holds the file: exclusive locking keeps its lock after the transaction.
class Holder {
public:
    explicit Holder(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr,
                     nullptr, nullptr);
    }
    ~Holder() { sqlite3_close(db_); }

private:
    sqlite3* db_ = nullptr;
};
}  // namespace

TEST_F(SqliteTest, AHealthyProfileThatCannotBeUsedIsLeftAsItIsAndTheReportSaysWhy) {
    struct Case {
        const char* what;
        const char* journalMode;
        // Brings the fault about after the profile is made. A Holder has to live as long as the
        // fault should last; the disk faults are plain settings and return null.
        std::function<std::unique_ptr<Holder>()> fault;
        StorageFault expected;
        bool opens;  // for reading only
        const char* says;
    };
    const Case cases[] = {
        {"held by another copy", "WAL", [&] { return std::make_unique<Holder>(path); },
         StorageFault::Busy, false, "another copy of the game"},
        {"a full disk, older journal", "DELETE",
         [] {
             // Opening has to write to a file with the older journal, so the full disk is met in
             // Open() and no store comes back.
             FaultyVfs::failWrites = SQLITE_FULL;
             return nullptr;
         },
         StorageFault::DiskFull, false, "is full"},
        {"an I/O error", "WAL",
         [] {
             FaultyVfs::failReads = SQLITE_IOERR_READ;
             return nullptr;
         },
         StorageFault::Io, false, "could not be read"},
        {"a read-only file", "WAL",
         [] {
             FaultyVfs::readOnly = true;
             return nullptr;
         },
         StorageFault::ReadOnly, true, "read only"},
        {"a read-only file, older journal", "DELETE",
         [] {
             FaultyVfs::readOnly = true;
             return nullptr;
         },
         StorageFault::ReadOnly, true, "read only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, so each starts from a new folder and cannot see files from the
        // case before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeProfile(c.journalMode);
        // Taken while no connection is open and before the fault, for the comparison at the end of
        // the case.
        std::string before = Bytes();
        {
            auto holder = c.fault();
            SqlitePreferences::OpenReport report;
            // A short wait keeps the case with the held lock quick, since that lock is not
            // released while Open() waits.
            auto store = SqlitePreferences::Open(path, report, {.busyTimeoutMs = 50});
            EXPECT_EQ(report.fault, c.expected);
            EXPECT_NE(report.message.find(c.says), std::string::npos) << report.message;
            EXPECT_NE(report.message.find(path), std::string::npos) << "names the file";
            ASSERT_EQ(bool(store), c.opens);
            if (store) {
                EXPECT_EQ(store->Get("level").value_or(""), "42") << "the progress is still shown";
                EXPECT_EQ(store->lastFault(), StorageFault::ReadOnly)
                    << "the game says that progress is not saved";
                // The refused 43 must not be saved later either, unlike the values that a full
                // disk kept waiting in the test on failed writes: the next open still reads 42.
                EXPECT_FALSE(store->Set("level", "43"));
            }
            // The store and the holder are still alive here and go at the end of the block. The
            // store therefore closes on a working disk and must still leave the bytes as they
            // were.
            FaultyVfs::Install();
        }
        EXPECT_EQ(MovedAsideFiles(), 0);
        EXPECT_EQ(Bytes(), before) << "nothing was changed";
        auto store = Open();
        EXPECT_EQ(store->Get("level").value_or(""), "42");
    }
}

TEST_F(SqliteTest, ADamagedFileThatCannotBeMovedAsideIsLeftAndSaidSo) {
    // The name has 243 characters. That fits the usual limit of 255 bytes but leaves 12, and
    // ".damaged-" alone takes 9 of them.
    path = (dir / (std::string(240, 'p') + ".db")).string();  // no room in the name for the suffix
    {
        std::ofstream junk(path, std::ios::binary);
        // These bytes lack the header that every SQLite file begins with, so the file cannot be
        // read as a database.
        junk << std::string(8192, '\x7f');
    }
    SqlitePreferences::OpenReport report;
    auto store = SqlitePreferences::Open(path, report, {});
    EXPECT_FALSE(store);
    EXPECT_EQ(report.fault, StorageFault::Damaged);
    EXPECT_NE(report.message.find("could not be moved aside"), std::string::npos) << report.message;
    // The report must not speak of a move that did not happen.
    EXPECT_EQ(report.message.find("moved to"), std::string::npos) << report.message;
    EXPECT_EQ(Bytes(), std::string(8192, '\x7f'));
}

TEST_F(SqliteTest, FailedWritesAreKeptReadBackAndSavedWithTheNextWriteThatWorks) {
    ErrorWatch errors;
    {
        auto store = Open();
        ASSERT_TRUE(store->Set("a", "1"));
        FaultyVfs::failWrites = SQLITE_FULL;
        EXPECT_FALSE(store->Set("b", "2"));
        EXPECT_EQ(store->lastFault(), StorageFault::DiskFull);
        // "a" is already in the file as 1. The value that could not be written has to hide the
        // saved one, so Get() below gives 3.
        EXPECT_FALSE(store->Set("a", "3"));
        EXPECT_EQ(store->Get("b").value_or(""), "2") << "the run stays consistent";
        EXPECT_EQ(store->Get("a").value_or(""), "3");
        EXPECT_EQ(errors.messages.size(), 1u) << "one error for the streak";
        FaultyVfs::failWrites = SQLITE_OK;
        EXPECT_TRUE(store->Set("c", "4"));
        EXPECT_EQ(store->lastFault(), StorageFault::None);
        FaultyVfs::failWrites = SQLITE_IOERR_WRITE;
        // No other write follows this one, so "d" can reach the file only when the store closes.
        EXPECT_FALSE(store->Set("d", "5"));
        EXPECT_EQ(store->lastFault(), StorageFault::Io);
        FaultyVfs::failWrites = SQLITE_OK;  // space is freed before the game closes
    }
    auto store = Open();
    // The new store has nothing in memory from the first run, so all four values must come from
    // the file, "a" with its later value 3.
    for (auto [name, value] : {std::pair{"a", "3"}, {"b", "2"}, {"c", "4"}, {"d", "5"}})
        EXPECT_EQ(store->Get(name).value_or(""), value) << name;
}

TEST_F(SqliteTest, TheProfileSurvivesClosingAndReopening) {
    {
        auto store = Open();
        SecuredPrefs::Configure(store.get(), "HxH-Honeycomb15", "hexhunt-salt-07");
        Profile::setDiamond(1234);
        // Six letters but nine bytes in UTF-8, so a length counted in letters would cut the name
        // short.
        Profile::setUsername("ÇİĞDEM");
        Profile::setScore(77);
        // SecuredPrefs was given a raw pointer and the store dies with this block, so it is
        // detached first.
        SecuredPrefs::Configure(nullptr, {}, {});
    }
    auto store = Open();
    SecuredPrefs::Configure(store.get(), "HxH-Honeycomb15", "hexhunt-salt-07");
    EXPECT_EQ(Profile::diamond(), 1234);
    EXPECT_EQ(Profile::username(), "ÇİĞDEM");
    EXPECT_EQ(Profile::score(), 77);
    // Hints were not set above, so 5 is what Profile gives for a value that is missing.
    EXPECT_EQ(Profile::hint(), 5);
    SecuredPrefs::Configure(nullptr, {}, {});
}

TEST_F(SqliteTest, ADamagedFileIsMovedAsideAndAFreshProfileStarts) {
    {
        // Unlike the test with the long name, this path leaves room for the suffix, so the move
        // works and a new, empty profile can take the old name.
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not a database, it is a shopping list: honey, flour"
             << std::string(8192, '\x7f');
    }
    ErrorWatch errors;
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->movedAside().empty());
    EXPECT_TRUE(fs::exists(store->movedAside())) << "the damaged file is kept";
    // Starting afresh counts as an error, reported once, though Open() does return a store.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("moved to"), std::string::npos);
    EXPECT_TRUE(store->Set("a", "b"));
    EXPECT_EQ(store->Get("a").value_or(""), "b");
}

TEST_F(SqliteTest, TwoCopiesOnOneFolderShareTheProfileSafely) {
    auto first = Open();
    auto second = Open();
    EXPECT_TRUE(first->Set("k", "1"));
    // The second store was open before this write, so it must look in the file and not in a copy
    // made when it opened.
    EXPECT_EQ(second->Get("k").value_or(""), "1");
    EXPECT_TRUE(second->Set("k", "2"));
    EXPECT_EQ(first->Get("k").value_or(""), "2") << "the last write wins, nothing breaks";
}

TEST_F(SqliteTest, KillNineDuringABurstOfWritesLosesNothingThatReturned) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        std::string error;
        auto store = SqlitePreferences::Open(path, error);
        for (int i = 0;; ++i) {
            // The letter goes round every 26 keys: "key27" holds 200 times "b". The loop has no
            // end of its own; the child leaves by a failure code or by the kill.
            if (!store ||
                !store->Set("key" + std::to_string(i), std::string(200, char('a' + i % 26))))
                _exit(3);
            // Sent only after Set() returned, so a number in the pipe means a finished write. So
            // few bytes go through a pipe in one piece, and the parent never reads half a number.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);  // tell the parent it returned
        }
    }
    // While the parent kept its own write end open, read() would never report the end of the pipe
    // and the loop after the kill would hang.
    close(fds[1]);
    // Starts at -1, since key 0 is a real write. The first loop waits for number 300, so the kill
    // falls in the middle of the burst.
    int last = -1, got;
    while (last < 300 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got)
        last = got;  // writes acknowledged before the kill
    close(fds[0]);
    int status;
    // Once the child has been collected, its file locks are gone and cannot get in the way of the
    // open below.
    waitpid(child, &status, 0);
    ASSERT_GE(last, 300);
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->movedAside().empty()) << "the file still opens";
    // One more key than this may be in the file, written but not yet announced when the kill came.
    // That is allowed and not checked.
    for (int i = 0; i <= last; ++i)
        ASSERT_TRUE(store->Get("key" + std::to_string(i))) << "lost write " << i;
}

/// A purchase written by a child that is killed with SIGKILL while the store writes row
/// `killAtRow` (0: never): the profile then holds the price taken and the goods given, or neither.
TEST_F(SqliteTest, KillNineInsideAPurchaseKeepsBothChangesOrNeither) {
    constexpr const char* pass = "HxH-Honeycomb15";
    constexpr const char* salt = "hexhunt-salt-07";
    // A purchase changes two rows, the price and the goods. Killed at either row, nothing is
    // committed and 300 diamonds with 0 hints remain; run to the end, it leaves 0 and 3.
    for (int killAtRow : {1, 2, 0}) {
        SCOPED_TRACE("killed at row " + std::to_string(killAtRow));
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            auto store = Open();
            SecuredPrefs::Configure(store.get(), pass, salt);
            Profile::setDiamond(300);
            // A missing hint value reads as 5, so 0 is written to give the count a known start.
            Profile::setHint(0);
            SecuredPrefs::Configure(nullptr, {}, {});
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            std::string error;
            auto store = SqlitePreferences::Open(path, error);
            if (!store) _exit(3);
            SecuredPrefs::Configure(store.get(), pass, salt);
            struct Watch {
                int row = 0, killAt, fd;
            } watch{0, killAtRow, fds[1]};
            // Called by SQLite as each row changes, before its transaction commits.
            sqlite3_update_hook(
                store->handle(),
                [](void* data, int, const char*, const char*, sqlite3_int64) {
                    auto* w = static_cast<Watch*>(data);
                    // The count goes up before the comparison and is at least 1 by then, so a
                    // killAt of 0 never matches.
                    if (++w->row != w->killAt) return;
                    char ready = 1;
                    if (write(w->fd, &ready, 1) != 1) _exit(4);
                    // Staying inside the hook keeps the transaction open, so the kill always lands
                    // before the commit.
                    for (;;) pause();  // the parent kills it here
                },
                &watch);
            // _exit skips the fixture's destructor, which would delete the folder the parent still
            // needs. Code 5 means the purchase was refused, 3 that the store did not open, 4 that
            // the pipe failed.
            _exit(Profile::Buy("hint", 3, 300) ? 0 : 5);
        }
        // If the child ends before it reaches the row, the read below then returns 0 and the test
        // fails instead of waiting for ever.
        close(fds[1]);
        char ready = 0;
        if (killAtRow > 0) {
            ASSERT_EQ(read(fds[0], &ready, 1), 1) << "the child reached the row";
            kill(child, SIGKILL);
        }
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (killAtRow == 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        // This open finds what the killed child left behind and has to drop the unfinished
        // transaction.
        auto store = Open();
        ASSERT_TRUE(store);
        SecuredPrefs::Configure(store.get(), pass, salt);
        std::pair<int, int> held{Profile::diamond(), Profile::hint()};
        SecuredPrefs::Configure(nullptr, {}, {});
        EXPECT_EQ(held, killAtRow ? std::pair(300, 0) : std::pair(0, 3)) << "diamonds, hints";
    }
}

/// Two copies of the game buy at once: the second buys just as the first has read its
/// diamonds (the moment it reads its hints), and the first waits up to half a second for it.
/// Whatever the order, every diamond spent shows as a hint: none made, none lost.
TEST_F(SqliteTest, TwoCopiesBuyingAtOnceNeverMakeOrLoseAnItem) {
    constexpr const char* pass = "HxH-Honeycomb15";
    constexpr const char* salt = "hexhunt-salt-07";
    {
        auto store = Open();
        SecuredPrefs::Configure(store.get(), pass, salt);
        Profile::setDiamond(1000);
        Profile::setHint(0);
        SecuredPrefs::Configure(nullptr, {}, {});
    }
    // "go" carries the cue from the first copy to the other, and "done" carries the news of the
    // finished purchase back.
    int go[2], done[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(done), 0);
    // The fork comes while no store is open, because a SQLite connection must not be carried over
    // into a child. Each copy opens its own afterwards.
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {  // the other copy
        std::string error;
        auto store = SqlitePreferences::Open(path, error);
        if (!store) _exit(3);
        SecuredPrefs::Configure(store.get(), pass, salt);
        char c = 0;
        // The child has already opened its store when it waits here, so only the purchase itself
        // is left to do after the cue.
        if (read(go[0], &c, 1) != 1) _exit(4);
        bool bought = Profile::Buy("hint", 1, 100);
        if (write(done[1], &c, 1) != 1) _exit(5);
        _exit(bought ? 0 : 6);
    }
    close(go[0]);
    close(done[1]);
    auto store = Open();
    ASSERT_TRUE(store);
    SecuredPrefs::Configure(store.get(), pass, salt);
    struct Cue {
        int reads = 0, go, done;
    } cue{0, go[1], done[0]};
    // SQLite calls this as each statement begins to run. It is set after the store is opened, so
    // statements from opening do not count.
    sqlite3_trace_v2(
        store->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* data, void*, void* sql) {
            auto* c = static_cast<Cue*>(data);
            // Other statements stop at the first test and leave the count alone. Only the second
            // SELECT, the read of the hints, sends the cue.
            if (std::string(static_cast<const char*>(sql)).rfind("SELECT", 0) != 0 ||
                ++c->reads != 2)
                return 0;
            char x = 1;
            if (write(c->go, &x, 1) != 1) return 0;
            pollfd waiting{c->done, POLLIN, 0};
            // The time limit prevents a deadlock: if the other copy is waiting for this one's
            // lock, it cannot answer until this purchase goes on.
            poll(&waiting, 1, 500);  // the other copy buys now, unless it has to wait for this one
            return 0;
        },
        &cue);
    EXPECT_TRUE(Profile::Buy("hint", 2, 200));
    // Taken off before the checks, so the reads of diamonds and hints below are not added to the
    // count.
    sqlite3_trace_v2(store->handle(), 0, nullptr, nullptr);
    int status = 0;
    // The other purchase may still be running when the first returns, so the totals are read only
    // after that process has ended.
    waitpid(other, &status, 0);
    close(go[1]);
    close(done[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(cue.reads >= 2, true) << "the other copy was cued";
    std::pair<int, int> held{Profile::diamond(), Profile::hint()};
    SecuredPrefs::Configure(nullptr, {}, {});
    // 1000 - 200 - 100 = 700 diamonds, and 2 + 1 = 3 hints. Had the first copy written 1000 - 200
    // from an outdated read, 800 would remain and the other's 100 would be back.
    EXPECT_EQ(held, std::pair(700, 3)) << "diamonds, hints";
}

TEST(DesktopDeviceTable, LanguageOfTheLocale) {
    // The language is the part before "_" or ".", in lower case: "tr_TR.UTF-8" gives "tr". The "C"
    // locale, an empty name and null name no language and give "en".
    const std::pair<const char*, const char*> cases[] = {
        {"tr_TR.UTF-8", "tr"}, {"en_GB.UTF-8", "en"}, {"de_DE", "de"},
        {"C", "en"},           {"C.UTF-8", "en"},     {"", "en"},
        {nullptr, "en"},       {"TR", "tr"}};
    for (auto [locale, lang] : cases)
        EXPECT_EQ(DesktopDevice::LanguageOfLocale(locale), lang) << (locale ? locale : "null");
}

}  // namespace hh::test
