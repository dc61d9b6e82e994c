/*
 * Checks the honeycomb that spells the game's name in lit tiles with idle ones around them. One
 * test looks at the bare spiral of cells; the other swaps in a makeTile that records each tile, so
 * letters, places and sizes can be read back after a Step and again after a change of language.
 */
#include <cmath>

#include "game/localization/Language.h"
#include "game/ui/NameHoneycomb.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

namespace {

class NameHoneycombTest : public SceneTest {
protected:
    FreshProfile profile;
    NameHoneycombTest() {
        GameObject* canvas = MakeCanvas();
        GameObject* g = MakeRect(canvas, "Honeycomb", {460, 380});
        comb = g->AddComponent<NameHoneycomb>();
        // Set before the first Step, so the tiles of the first drawing are recorded too.
        comb->makeTile = [this](GameObject* parent, const std::string& letter, float size, Vec2 at,
                                bool lit) {
            // A flat-topped hexagon is sqrt(3) / 2 = 0.866 times as tall as it is wide.
            GameObject* t = MakeRect(parent, "Tile", {size, size * 0.866f}, at);
            tiles.push_back({letter, size, at, lit, t});
        };
    }
    struct Made {
        std::string letter;
        float size;
        Vec2 at;
        bool lit;
        GameObject* object;
    };
    /// The letters of the tiles still shown, the lit ones in upper case and the rest after a '/'.
    std::string Spelled() const {
        std::string lit, idle;
        for (const Made& m : tiles)
            if (m.object->activeSelf()) (m.lit ? lit : idle) += m.letter;
        return lit + "/" + idle;
    }
    NameHoneycomb* comb;
    std::vector<Made> tiles;
};

}  // namespace

TEST(NameHoneycombCells, EachCellNeighboursTheOneBeforeAndNoneRepeats) {
    // 7 and 19 cells fill whole rings (1 + 6, then + 12); 8 and 20 put one cell in the next ring,
    // where the step outwards could break the chain.
    for (int count : {1, 7, 8, 12, 19, 20}) {
        std::vector<Vec2> cells = NameHoneycomb::SpiralCells(count);
        ASSERT_EQ(int(cells.size()), count);
        for (int i = 1; i < count; ++i) {
            float d = std::hypot(cells[i].x - cells[i - 1].x, cells[i].y - cells[i - 1].y);
            EXPECT_NEAR(d, 0.8660254f, 1e-4f) << count << " cells, step " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_GT(std::hypot(cells[i].x - cells[j].x, cells[i].y - cells[j].y), 0.8f)
                    << count << ": " << i << " on " << j;
        }
    }
}

TEST_F(NameHoneycombTest, SpellsTheNameOfTheLanguageInEffectInsideItsBoxAndFollowsASwitch) {
    Step();
    EXPECT_EQ(Spelled(), "HEX/HUNT");
    Language::SwitchLanguage("tr");
    // Spelled reads every recorded tile, so the English records must go before the Turkish ones
    // are made.
    tiles.clear();
    Step();
    EXPECT_EQ(Spelled(), "PETEK/AVI") << "the Turkish name, not the English one";
    for (const Made& m : tiles) {
        // Half the box is 230 by 190, with half a unit to spare; 0.433 is half of a tile's 0.866
        // height ratio.
        EXPECT_LE(std::fabs(m.at.x) + m.size / 2, 230.5f) << m.letter;
        EXPECT_LE(std::fabs(m.at.y) + m.size * 0.433f, 190.5f) << m.letter;
    }
}

}  // namespace hh::test
