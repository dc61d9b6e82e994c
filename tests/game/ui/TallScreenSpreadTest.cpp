#include "game/state/DeviceFacts.h"
#include "game/ui/TallScreenSpread.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

/// A screen with three groups of parts hanging from its top, as the market's are.
class TallScreenSpreadTest : public SceneTest {
protected:
    TallScreenSpreadTest() {
        screen = MakeRect(MakeCanvas(), "Screen", {720, 1280});
        spread = screen->AddComponent<TallScreenSpread>();
        for (int i = 0; i < 4; ++i) {
            parts[i] = MakeRect(screen, "Part" + std::to_string(i), {100, 100},
                                {0, -200.0f - 300 * float(i / 2)});
            spread->parts.push_back({parts[i], groupOf[i]});
        }
    }
    static constexpr int groupOf[4] = {0, 0, 1, 2};  // the first two parts go together
    ~TallScreenSpreadTest() override { DeviceFacts::isTallScreen() = false; }
    float Moved(int i) const {
        return -200.0f - 300 * float(i / 2) - parts[i]->transform().anchoredPosition().y;
    }
    GameObject* screen;
    TallScreenSpread* spread;
    GameObject* parts[4];
};

}  // namespace

TEST_F(TallScreenSpreadTest, EachGroupMovesDownByOneMoreShareOfTheExtraHeightAndBackWhenItGoes) {
    struct Case {
        float height;
        bool tall;
        float moves[3];  // of groups 0, 1, 2
    };
    const Case cases[] = {
        {1280, false, {0, 0, 0}},
        {1560, false, {70, 140, 210}},  // 280 in four shares, the last under the parts
        {1560, true, {54, 108, 162}},   // the notch took 64 of it
        {1200, false, {0, 0, 0}},       // a shorter screen: laid out as built
        {1280 + 64, true, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << (c.tall ? " tall" : ""));
        DeviceFacts::isTallScreen() = c.tall;
        screen->transform().setSizeDelta({720, c.height});
        Step();
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Moved(i), c.moves[groupOf[i]]) << "part " << i;
    }
}

}  // namespace hh::test
