/*
 * Tests the promotion panel of the main menu, which plays short videos of other games in the
 * honeycomb's place, from cache to tap. One helper launches the game with the clips already
 * cached, the other with an empty cache and a local server that answers well, slowly or badly.
 * Both fill the lists of urls and ids but leave Setup to the test, which can first change
 * settings, files or the player. Time moves only while a test steps frames, so whatever depends on
 * the decoder or the network is awaited. The promotion's settings are shared by the whole process,
 * so tests put retry and cache values back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/AppLauncher.h"
#include "game/services/CrossPromotion.h"
#include "game/state/FileCache.h"
#include "game/state/Profile.h"
#include "platform/device/DesktopAppLauncher.h"
#include "platform/device/ProcessSpawner.h"
#include "platform/net/LazyHttpClient.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PngPixels.h"
#include "tests/support/SampleClips.h"

namespace hh::test {

namespace {
const ClipPainter::Look looks[] = {
    {0x3D8BD9, 0x1F4E8C, 0xF2A516}, {0x5BB85D, 0x2E6B30, 0xFFFBF2}, {0xE86A92, 0x8E2F52, 0xF7C75B}};

/// Frames pass until `done`, with a moment of real time after each for the decoder's worker
/// and the network (at most about 20 s).
bool Await(GameLaunch& game, const std::function<bool()>& done) {
    // `done` is asked before each frame and once more at the end, so a condition met by the last
    // frame still counts. It runs many times and should only look, not change anything.
    for (int i = 0; i < 10000 && !done(); ++i) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

/// The game at its main menu with the promotion's videos of `ids` in its cache.
struct PromoGame {
    explicit PromoGame(const std::vector<std::string>& ids, int frames = 8) {
        // Set before Launch so that the start finds the tutorial finished and goes to the main
        // menu.
        Profile::setIs_tut_game_finished(1);
        game.Launch();
        // Clips take turns with the three looks, so neighbours in the list differ in colour and a
        // fourth would look like the first.
        for (size_t i = 0; i < ids.size(); ++i)
            SampleClips::Write(FileCache::PathOf(CrossPromotion::VideoFile(ids[i])), frames,
                               looks[i % 3]);
        promote = game.scene().Find("Game")->GetComponent<CrossPromotion>();
        // The two lists run in parallel: the same index means the same video.
        for (const std::string& id : ids) {
            promote->vidUrls.push_back("http://127.0.0.1:9/" + id + ".mp4");
            promote->vidIds.push_back(id);
        }
    }
    VideoPlayer* player() const { return promote->videoPlayer.get(); }
    bool PlayingFramesOf(int shown) {
        return Await(game, [&] { return player()->framesShown() >= shown; });
    }
    GameLaunch game;
    CrossPromotion* promote = nullptr;
};

/// The game at its main menu with nothing cached, the videos of `routes` served by a local server.
struct DownloadGame {
    using Answer = LocalHttpServer::Answer;
    explicit DownloadGame(const std::vector<std::pair<std::string, Answer>>& routes) {
        Profile::setIs_tut_game_finished(1);
        game.Launch();
        promote = game.scene().Find("Game")->GetComponent<CrossPromotion>();
        for (const auto& [id, answer] : routes) {
            // The route exists before the promotion knows the url, so no request can arrive ahead
            // of its answer.
            server.Route("/" + id + ".mp4", answer);
            promote->vidUrls.push_back(server.Url("/" + id + ".mp4"));
            promote->vidIds.push_back(id);
        }
    }
    // The qualified name is needed because this member hides the free function of the same name.
    bool Await(const std::function<bool()>& done) { return hh::test::Await(game, done); }
    /// Every download has been answered, one way or the other.
    bool Settled() {
        auto* http = dynamic_cast<LazyHttpClient*>(HttpClient::Active());
        return Await([http] { return http && http->pending() == 0; });
    }
    /// The names in the cache folder.
    static std::vector<std::string> Cached() {
        // With the error code a folder that does not exist gives an empty list instead of an
        // exception.
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(FileCache::Folder(), ec))
            names.push_back(e.path().filename().string());
        // Directories are listed in no particular order, and the tests compare with fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Returns the bytes of a six-frame clip made in the test's own folder, so the cache stays
    // empty until a download fills it.
    static std::string Clip(const TempFolder& dir, const std::string& name, int look) {
        return SampleClips::Read(SampleClips::Write(dir.File(name), 6, looks[look]));
    }
    // Members are destroyed in reverse order, so the server outlives the game that may still be
    // talking to it.
    LocalHttpServer server;
    GameLaunch game;
    CrossPromotion* promote = nullptr;
};

std::string Shot(GameLaunch& game, const TempFolder& dir, const std::string& name) {
    std::string path = dir.File(name + ".png");
    EXPECT_TRUE(game.game->platform().SaveScreenshot(game.scene(), path));
    return path;
}
}  // namespace

TEST(CrossPromotion, WithEveryVideoCachedThePanelTakesTheHoneycombsPlaceAndPlays) {
    // The clips have 45 frames, well over the 20 waited for below, so both pictures can come from
    // the first one.
    PromoGame p({"hexsudoku", "wordfall"}, 45);
    EXPECT_TRUE(p.game.Shown("Screens/MainMenu/Honeycomb"));
    EXPECT_FALSE(p.game.Shown("Screens/MainMenu/Promotion"));
    p.promote->Setup();
    // No frame has passed since Setup: with everything cached, the count and the swap of panels
    // are complete when it returns.
    EXPECT_EQ(p.promote->checkCount, 2);
    EXPECT_FALSE(p.game.Shown("Screens/MainMenu/Honeycomb"));
    EXPECT_TRUE(p.game.Shown("Screens/MainMenu/Promotion"));
    EXPECT_EQ(p.player()->url, "file://" + FileCache::PathOf("hexsudoku.mp4"));
    ASSERT_TRUE(p.PlayingFramesOf(3));

    // Two moments of the clip on screen: the card shows the video, and it moves.
    TempFolder dir("promo_shots");
    Pixels first = Load(Shot(p.game, dir, "first"));
    ASSERT_TRUE(p.PlayingFramesOf(20));
    Pixels later = Load(Shot(p.game, dir, "later"));
    // One set of coordinates serves both pictures, so their sizes have to agree.
    ASSERT_EQ(first.w, later.w);
    GameObject* video = p.game.Find("Screens/MainMenu/Promotion/Screen/Video");
    Vec2 corners[4];
    video->transform().GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right, measured from the middle of the
    // picture with y up. The top row therefore comes from corner 2.
    int x0 = int(corners[0].x + float(first.w) / 2), x1 = int(corners[2].x + float(first.w) / 2);
    int y0 = int(float(first.h) / 2 - corners[2].y), y1 = int(float(first.h) / 2 - corners[0].y);
    int differ = 0, total = 0;
    // Every second pixel in both directions is compared, two pixels inside the edge so that the
    // border does not count. `total` grows with each sample, equal or not.
    for (int y = y0 + 2; y < y1 - 2; y += 2)
        for (int x = x0 + 2; x < x1 - 2; x += 2, ++total)
            differ += first.At(x, y) != later.At(x, y);
    // More than one sample in twenty has to change: of 20000 samples, over 1000.
    EXPECT_GT(differ, total / 20) << "the frames on the card differ";
    uint32_t topLeft = first.At(x0 + 6, y0 + 6);  // the clip's own blue, not the card
    // The first look's 0x3D8BD9 has blue 217 and red 61, a gap of 156. A margin of 60 leaves room
    // for the colour shifts of video coding, which an exact comparison would not.
    EXPECT_GT(int(topLeft & 255), int(topLeft >> 16 & 255) + 60) << std::hex << topLeft;

    // The invitation covers none of the clip, and stays on the card.
    Vec2 pill[4], card[4];
    p.game.Find("Screens/MainMenu/Promotion/Open")->transform().GetWorldCorners(pill);
    p.game.Find("Screens/MainMenu/Promotion")->transform().GetWorldCorners(card);
    // Two boxes are apart when one ends before the other begins on at least one axis. Touching
    // edges count as apart.
    bool apart = pill[2].x <= corners[0].x || corners[2].x <= pill[0].x ||
                 pill[2].y <= corners[0].y || corners[2].y <= pill[0].y;
    EXPECT_TRUE(apart) << "the Try it pill over the video";
    EXPECT_TRUE(pill[0].x >= card[0].x && pill[0].y >= card[0].y && pill[2].x <= card[2].x &&
                pill[2].y <= card[2].y);
}

TEST(CrossPromotion, AnEmptyListOrNoPlayerNeverShowsThePromotion) {
    PromoGame empty({});
    empty.promote->Setup();
    // The frames give a panel that would appear late the chance to do so before the check.
    empty.game.Frames(10);
    EXPECT_TRUE(empty.game.Shown("Screens/MainMenu/Honeycomb"));
    EXPECT_FALSE(empty.game.Shown("Screens/MainMenu/Promotion"));

    PromoGame playerless({"hexsudoku"});
    playerless.promote->videoPlayer = nullptr;
    playerless.promote->Setup();
    // The cached video is still counted, so it is the lack of a player that keeps the panel away,
    // not the lack of a file.
    EXPECT_EQ(playerless.promote->checkCount, 1);
    EXPECT_TRUE(playerless.game.Shown("Screens/MainMenu/Honeycomb"));
    EXPECT_FALSE(playerless.game.Shown("Screens/MainMenu/Promotion"));
}

TEST(CrossPromotion, TheVideosPlayInListOrderAndTheFourthEndPlaysTheFirstAgain) {
    PromoGame p({"alpha", "beta", "gamma"}, 6);
    std::vector<std::string> playedAfterEachEnd;
    p.promote->Setup();
    // The url is read when a clip ends and is expected to name the next one already, so the list
    // begins with beta although alpha plays first. The ends of alpha, beta, gamma and alpha again
    // give beta, gamma, alpha, beta.
    p.player()->loopPointReached.AddListener([&](VideoPlayer* v) {
        playedAfterEachEnd.push_back(std::filesystem::path(v->url).filename().string());
    });
    ASSERT_TRUE(Await(p.game, [&] { return playedAfterEachEnd.size() >= 4; }));
    EXPECT_EQ(playedAfterEachEnd,
              (std::vector<std::string>{"beta.mp4", "gamma.mp4", "alpha.mp4", "beta.mp4"}));
    EXPECT_TRUE(p.player()->isPlaying());
}

TEST(CrossPromotion, AVideoThatDoesNotDecodeIsSkippedWithALogLine) {
    PromoGame p({"broken", "good"}, 6);
    // Replaces the clip the constructor wrote. The file is there under its right name, so the
    // cache check accepts it and the trouble shows only in decoding.
    SampleClips::Save(FileCache::PathOf("broken.mp4"), "<html>502 Bad Gateway</html>");
    ErrorWatch errors;
    p.promote->Setup();
    ASSERT_TRUE(p.PlayingFramesOf(2));
    EXPECT_EQ(p.player()->url, "file://" + FileCache::PathOf("good.mp4"));
    // Has to stop the test, since the next line reads the first message.
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages[0].find("skipped the video of broken"), std::string::npos)
        << errors.messages[0];
    EXPECT_TRUE(p.game.Shown("Screens/MainMenu/Promotion"));
    // Dropped at its first failure: the good one loops alone, and nothing more is logged.
    int ends = 0;
    p.player()->loopPointReached.AddListener([&](VideoPlayer*) { ++ends; });
    // Three ends take the player round the list more than once, so a video that was merely passed
    // over would have failed and been logged again.
    ASSERT_TRUE(Await(p.game, [&] { return ends >= 3; }));
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(p.promote->vidIds, std::vector<std::string>{"good"});
    EXPECT_FALSE(FileCache::Holds("broken.mp4")) << "and from the cache";

    // When none plays, the honeycomb comes back.
    SampleClips::Save(FileCache::PathOf("good.mp4"), "not a video either");
    ASSERT_TRUE(Await(p.game, [&] { return p.game.Shown("Screens/MainMenu/Honeycomb"); }));
    EXPECT_FALSE(p.game.Shown("Screens/MainMenu/Promotion"));
}

TEST(CrossPromotion, ATapOpensTheInstalledAppWithoutAShellOrElseItsStorePage) {
    TempFolder dir("promo_launch");
    // An argument a shell would split and run; as one argument it is only a file name.
    std::string marker = dir.File("started; touch pwned");
    // Spawner and launcher are declared before the game and so are destroyed after it.
    ProcessSpawner spawner;
    DesktopAppLauncher launcher({{"org.hexhunt.hexsudoku", {"touch", marker}}}, spawner);
    // A long clip keeps hexsudoku the current video until the first tap.
    PromoGame p({"hexsudoku", "wordfall"}, 300);
    AppLauncher::SetActive(&launcher);
    p.promote->Setup();
    ASSERT_TRUE(p.PlayingFramesOf(1));

    p.game.Tap("Screens/MainMenu/Promotion");  // hexsudoku plays and is installed
    // The command runs in a process of its own, so its file may appear some frames after the tap.
    ASSERT_TRUE(Await(p.game, [&] { return std::filesystem::exists(marker); }));
    EXPECT_FALSE(std::filesystem::exists(dir.File("pwned")));
    EXPECT_TRUE(p.game.app.opened.empty());

    // The tap goes by this index, so setting it chooses the second app without waiting for the
    // first clip to end. The launcher's table has no entry for that app, which leads to the store
    // page.
    p.promote->gameIndex = 1;  // wordfall is not installed
    p.game.Tap("Screens/MainMenu/Promotion");
    EXPECT_EQ(p.game.app.opened,
              (std::vector<std::string>{"market://details?id=org.hexhunt.wordfall"}));
    // The launcher is a local of this test, so the active pointer must let go of it before it is
    // destroyed.
    AppLauncher::SetActive(nullptr);
}

TEST(CrossPromotion, EveryVideoIsDownloadedIntoTheCacheBeforeThePanelShows) {
    TempFolder dir("promo_download");
    std::string a = DownloadGame::Clip(dir, "a.mp4", 0), b = DownloadGame::Clip(dir, "b.mp4", 1);
    // The half second on the second answer opens a gap in which exactly one video has arrived,
    // which the first wait below needs.
    DownloadGame d({{"hexsudoku", DownloadGame::Answer::Good(a)},
                    {"wordfall", DownloadGame::Answer::Slow(b, 0.5)}});
    d.promote->Setup();
    ASSERT_TRUE(d.Await([&] { return d.promote->checkCount == 1; }));
    EXPECT_FALSE(d.game.Shown("Screens/MainMenu/Promotion")) << "one video is still on its way";
    ASSERT_TRUE(d.Await([&] { return d.promote->checkCount == 2; }));
    EXPECT_TRUE(d.game.Shown("Screens/MainMenu/Promotion"));
    EXPECT_EQ(SampleClips::Read(FileCache::PathOf("hexsudoku.mp4")), a);
    EXPECT_EQ(SampleClips::Read(FileCache::PathOf("wordfall.mp4")), b);
    EXPECT_EQ(DownloadGame::Cached(), (std::vector<std::string>{"hexsudoku.mp4", "wordfall.mp4"}));

    // The next start finds both in the cache and asks for nothing.
    std::vector<std::string> urls = d.promote->vidUrls;
    d.game.Launch();
    auto* again = d.game.scene().Find("Game")->GetComponent<CrossPromotion>();
    again->vidUrls = urls;
    again->vidIds = {"hexsudoku", "wordfall"};
    again->Setup();
    EXPECT_EQ(again->checkCount, 2);
    EXPECT_TRUE(d.game.Shown("Screens/MainMenu/Promotion")) << d.game.Shown("Screens/MainMenu");
    // Still one request each over both starts, so the second start was served from the cache.
    EXPECT_EQ(d.server.Hits("/hexsudoku.mp4"), 1);
    EXPECT_EQ(d.server.Hits("/wordfall.mp4"), 1);
}

TEST(CrossPromotion, AFailedCutOrOversizedDownloadKeepsThePromotionHiddenAndLeavesNoFile) {
    TempFolder dir("promo_failed");
    std::string clip = DownloadGame::Clip(dir, "a.mp4", 0);
    using Answer = DownloadGame::Answer;
    // One video always downloads well, so the count of 1 below shows that a single failure is
    // enough to hold the whole panel back.
    const std::pair<const char*, Answer> failures[] = {
        {"server error", Answer::ServerError()},
        {"cut", Answer::Cut(clip, clip.size() / 2)},
        {"oversized", Answer::Oversized(clip.size() * 4)},
        {"oversized, unannounced", Answer::Oversized(clip.size() * 4, false)}};
    for (const auto& [kind, answer] : failures) {
        DownloadGame d({{"hexsudoku", Answer::Good(clip)}, {"wordfall", answer}});
        // The limit lets the good clip through with 1024 bytes to spare.
        CrossPromotion::settings().maxVideoBytes =
            clip.size() + 1024;  // the launch set the one of the settings
        // Short pauses between tries let all of them finish within the wait.
        CrossPromotion::settings().firstRetrySeconds = 0.01;
        ErrorWatch errors;
        d.promote->Setup();
        ASSERT_TRUE(d.Await([&] { return d.promote->downloadsSettled(); })) << kind;
        EXPECT_EQ(d.promote->checkCount, 1) << kind;
        EXPECT_FALSE(d.game.Shown("Screens/MainMenu/Promotion")) << kind;
        EXPECT_TRUE(d.game.Shown("Screens/MainMenu/Honeycomb")) << kind;
        EXPECT_EQ(DownloadGame::Cached(), std::vector<std::string>{"hexsudoku.mp4"})
            << kind << ": nothing half-written";
        EXPECT_EQ(d.server.Hits("/wordfall.mp4"), CrossPromotion::triesPerRun)
            << kind << ": tried again, then given up";
        // One message a try. A wrong count stops the test before the first and last messages are
        // read.
        ASSERT_EQ(errors.messages.size(), size_t(CrossPromotion::triesPerRun))
            << kind << ": each failure told once";
        EXPECT_NE(errors.messages[0].find("the video of wordfall did not download ("),
                  std::string::npos)
            << errors.messages[0];
        EXPECT_NE(errors.messages.back().find("not tried again in this run"), std::string::npos)
            << errors.messages.back();
        // The settings outlive this game, so the pause is put back for whatever runs next.
        CrossPromotion::settings().firstRetrySeconds = 2;
    }
}

TEST(CrossPromotion, AtMostTwoDownloadsRunAtOnceAndAFailureIsToldOnceAndTriedAgainAfterABackOff) {
    TempFolder dir("promo_two_at_once");
    std::string clip = DownloadGame::Clip(dir, "a.mp4", 0);
    using Answer = DownloadGame::Answer;
    // Three slow answers and one error: with two places, the first two videos hold both of them
    // and the rest have to queue.
    DownloadGame d({{"one", Answer::Slow(clip, 0.4)},
                    {"two", Answer::Slow(clip, 0.4)},
                    {"three", Answer::Slow(clip, 0.4)},
                    {"four", Answer::ServerError()}});
    CrossPromotion::settings().firstRetrySeconds = 0.1;
    ErrorWatch errors;
    d.promote->Setup();
    // Counts requests that reached the server, whether or not they have been answered.
    auto hits = [&] {
        return d.server.Hits("/one.mp4") + d.server.Hits("/two.mp4") + d.server.Hits("/three.mp4") +
               d.server.Hits("/four.mp4");
    };
    // Nothing ends within the first 0.4 s, so no third may start before then.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // The count of requests never falls, so a final value of 2 shows both that two downloads
    // started and that no third joined them. The 300 ms window closes before the 400 ms answers
    // can free a place.
    int most = 0;
    while (std::chrono::steady_clock::now() < until) {
        d.game.Frames(1);
        most = std::max(most, hits());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(most, 2) << "two at a time";
    ASSERT_TRUE(d.Await([&] { return !errors.messages.empty(); }));
    EXPECT_NE(errors.messages[0].find(
                  "the video of four did not download (HTTP status 500); trying again in 0.1 s"),
              std::string::npos)
        << errors.messages[0];
    d.server.Route("/four.mp4", Answer::Good(clip));  // the server mends
    ASSERT_TRUE(d.Await([&] { return d.promote->checkCount == 4; }));
    EXPECT_TRUE(d.game.Shown("Screens/MainMenu/Promotion"));
    // The last request for this video succeeded and each earlier one failed: with 3 requests there
    // must be 2 messages.
    EXPECT_EQ(errors.messages.size(), size_t(d.server.Hits("/four.mp4") - 1))
        << "each failure told once";
    CrossPromotion::settings().firstRetrySeconds = 2;
}

TEST(CrossPromotion, TheCacheNeverHoldsMoreThanItsCap) {
    TempFolder dir("promo_cache_cap");
    std::string clip = DownloadGame::Clip(dir, "a.mp4", 0);
    using Answer = DownloadGame::Answer;
    DownloadGame d({{"one", Answer::Good(clip)}, {"two", Answer::Good(clip)}});
    CrossPromotion::settings().maxVideoBytes = clip.size() + 1024;
    // Room for one and a half clips: at 100000 bytes a clip the cap is 150000, so one fits and
    // two, at 200000, do not. Each clip alone is under the size limit, so only the cap can refuse
    // the second.
    CrossPromotion::settings().maxCacheBytes = clip.size() * 3 / 2;
    CrossPromotion::settings().firstRetrySeconds = 0.01;
    ErrorWatch errors;
    d.promote->Setup();
    ASSERT_TRUE(d.Await([&] { return d.promote->downloadsSettled(); }));
    std::size_t held = 0;
    for (const std::string& name : DownloadGame::Cached())
        held += std::filesystem::file_size(FileCache::PathOf(name));
    EXPECT_LE(held, CrossPromotion::settings().maxCacheBytes);
    // Being under the cap would also hold for an empty cache; this shows that the first clip was
    // kept.
    EXPECT_EQ(DownloadGame::Cached().size(), 1u);
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages.back().find("not tried again in this run"), std::string::npos)
        << errors.messages.back();
    EXPECT_FALSE(d.game.Shown("Screens/MainMenu/Promotion"));
    // Cap and pause are shared by later tests in the process, so both are set again.
    CrossPromotion::settings().maxCacheBytes = 64u * 1024 * 1024;
    CrossPromotion::settings().firstRetrySeconds = 2;
}

TEST(CrossPromotion, AnIdThatIsNotAPlainPackageNameIsRefusedAndNeverFetched) {
    TempFolder dir("promo_hostile");
    std::string clip = DownloadGame::Clip(dir, "a.mp4", 0);
    ErrorWatch errors;
    // Two ids would lead outside the cache folder or into a folder below it, and the third carries
    // a line break that could pass for a log line of its own. The server would answer all of them,
    // so a missing file means that it was not asked for.
    DownloadGame d({{"../../escape", DownloadGame::Answer::Good(clip)},
                    {"sub/dir", DownloadGame::Answer::Good(clip)},
                    {"x;touch pwned\nerror #Game: forged", DownloadGame::Answer::Good(clip)}});
    d.promote->Setup();
    // Gives a download time to start, if one were going to.
    d.game.Frames(30);
    EXPECT_EQ(d.promote->checkCount, 0);
    EXPECT_FALSE(d.game.Shown("Screens/MainMenu/Promotion"));
    for (const char* path : {"/../../escape.mp4", "/sub/dir.mp4"})
        EXPECT_EQ(d.server.Hits(path), 0);
    EXPECT_TRUE(DownloadGame::Cached().empty());
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(FileCache::Folder()) / "../../escape.mp4"));
    // One message an id, in list order, which the indexes below rely on.
    ASSERT_EQ(errors.messages.size(), 3u);
    EXPECT_NE(errors.messages[0].find("refused the app id \"../../escape\""), std::string::npos)
        << errors.messages[0];
    // The line break has to come out as a question mark, so that the message stays on one line.
    EXPECT_NE(errors.messages[2].find("\"x;touch pwned?error #Game: forged\""), std::string::npos)
        << errors.messages[2];
}

TEST(CrossPromotion, AnIdMarkedStaleDownloadsItsVideoAgainUnderItsCleanName) {
    TempFolder dir("promo_stale");
    std::string fresh = DownloadGame::Clip(dir, "fresh.mp4", 2);
    // The marks stay in the url that is fetched, while the id kept afterwards and the file name
    // are without them: "hex!sudoku!" becomes "hexsudoku".
    DownloadGame d({{"hex!sudoku!", DownloadGame::Answer::Good(fresh)}});
    // Put there after the launch and before Setup, so a plain id would find it and download
    // nothing.
    ASSERT_TRUE(FileCache::Write("hexsudoku.mp4", "the old video"));
    d.promote->Setup();
    EXPECT_EQ(d.promote->vidIds, std::vector<std::string>{"hexsudoku"});
    EXPECT_FALSE(FileCache::Holds("hexsudoku.mp4")) << "the stale file goes at once";
    ASSERT_TRUE(d.Await([&] { return d.game.Shown("Screens/MainMenu/Promotion"); }));
    EXPECT_EQ(SampleClips::Read(FileCache::PathOf("hexsudoku.mp4")), fresh);
    // The store page is asked for by the clean id as well.
    d.game.Tap("Screens/MainMenu/Promotion");
    EXPECT_EQ(d.game.app.opened,
              std::vector<std::string>{"market://details?id=org.hexhunt.hexsudoku"});
}

}  // namespace hh::test
