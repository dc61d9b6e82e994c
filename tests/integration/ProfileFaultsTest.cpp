/*
 * Runs the game while its profile file cannot be written or is damaged, and checks both the values
 * kept and the notification shown. Faults are switched on through FaultyVfs or by overwriting the
 * file, and a further Launch shows what really reached the disk. The order matters: a value meant
 * to survive is set before the fault begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/feedback/Notifications.h"
#include "game/state/Profile.h"
#include "tests/support/FaultyVfs.h"
#include "tests/support/GameLaunch.h"

namespace hh::test {

namespace {
/// The faults of the file layer are cleared whatever the test's end.
class ProfileFaults : public ::testing::Test {
protected:
    ProfileFaults() { FaultyVfs::Install(); }
    ~ProfileFaults() override { FaultyVfs::Install(); }
    std::string NotificationMessage() const {
        // Either pointer may be null, in which case the message reads as empty.
        return Notifications::Instance && Notifications::Instance->notifMessage
                   ? Notifications::Instance->notifMessage->text()
                   : "";
    }
};
}  // namespace

TEST_F(ProfileFaults, AProfileThatCannotBeWrittenShowsItsProgressAndSaysItIsNotSaved) {
    GameLaunch game;
    game.Tap("Screens/Tutorial/Skip");
    Profile::setDiamond(1234);
    FaultyVfs::readOnly = true;
    game.Launch();
    EXPECT_TRUE(game.Shown("Screens/MainMenu")) << "the finished tutorial is remembered";
    EXPECT_EQ(Profile::diamond(), 1234);
    EXPECT_EQ(NotificationMessage(), Language::Get("progress_not_saved"))
        << "told at the first frames";
}

TEST_F(ProfileFaults, AFullDiskDuringPlayIsToldOnceAndWhatWasPlayedIsSavedWhenSpaceReturns) {
    GameLaunch game;
    game.Tap("Screens/Tutorial/Skip");
    FaultyVfs::failWrites = SQLITE_FULL;
    // A fresh profile holds 3500 diamonds, so 3400 is expected in memory although the write fails.
    Profile::setDiamond(Profile::diamond() - 100);
    game.Frames(2);
    EXPECT_EQ(NotificationMessage(), Language::Get("progress_not_saved"));
    EXPECT_EQ(Profile::diamond(), 3400) << "the game plays on with what it holds";
    FaultyVfs::failWrites = SQLITE_OK;
    // Only the hint is set here, yet the relaunch must find the 3400 too, which shows that the
    // failed write was kept.
    Profile::setHint(Profile::hint() + 1);  // the next write takes the kept one with it
    game.Launch();
    EXPECT_EQ(Profile::diamond(), 3400);
    EXPECT_EQ(Profile::hint(), 6);
}

TEST_F(ProfileFaults, ADamagedProfileIsKeptAsideAndThePlayerIsToldThatANewGameStarted) {
    GameLaunch game;
    game.Tap("Screens/Tutorial/Skip");
    Profile::setDiamond(1234);
    // The game lets go of the file before it is overwritten. The temporary stream closes at the
    // end of its statement, so all bytes are in place at the next launch.
    game.Close();
    std::ofstream(game.folder() / "profile.db", std::ios::binary | std::ios::trunc)
        << std::string(4096, '\x5a');
    game.Launch();
    EXPECT_EQ(NotificationMessage(), Language::Get("profile_restarted"));
    EXPECT_EQ(Profile::diamond(), 3500) << "a fresh profile";
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.folder()))
        aside += entry.path().filename().string().starts_with("profile.db.damaged-");
    EXPECT_EQ(aside, 1) << "the damaged file stays beside the new one";
    game.Launch();
    EXPECT_NE(NotificationMessage(), Language::Get("profile_restarted"))
        << "told once, at the start that found it";
}

}  // namespace hh::test
