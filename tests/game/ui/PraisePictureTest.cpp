/*
 * Checks the praise picture, which picks one of several sprites in the current language when it is
 * attached and leaves when its animation fires the Destroy event. Each test sets the language or
 * device state first and then attaches a picture, because sprite and scale are read back straight
 * after Attach, without a Step. Those settings are shared by the whole process, so the fixture
 * puts them back when it ends.
 */
#include <set>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/device/ReducedMotion.h"
#include "game/state/DeviceFacts.h"
#include "game/state/RunCounters.h"
#include "game/ui/PraisePicture.h"
#include "tests/engine/support/SceneFixture.h"

namespace hh::test {

namespace {

class PraisePictureTest : public SceneTest {
protected:
    PraisePictureTest() { canvas = MakeCanvas(); }
    ~PraisePictureTest() override {
        ReducedMotion::Set(false);
        DeviceFacts::isLowMemoryDevice() = false;
        RunCounters::Current().languageInEffect.clear();
    }
    /// A picture with three variants per language that leaves at the end of its 0.5 s clip.
    GameObject* Attach() {
        auto g = GameObject::Create("Script");
        auto* image = g->AddComponent<Image>();
        auto* script = g->AddComponent<PraisePicture>();
        script->scriptImage = image;
        for (const char* v : {"a", "b", "c"}) {
            script->scriptsEN.push_back(Sprite::File(std::string("en_") + v));
            script->scriptsTR.push_back(Sprite::File(std::string("tr_") + v));
        }
        auto clip = std::make_shared<AnimationClip>();
        // The event sits at the clip's last moment, so the picture fades in for the full 0.5 s
        // before it is removed.
        clip->name = "show";
        clip->Curve(AnimProperty::Alpha, AnimationCurve::Linear(0, 0, 0.5f, 1))
            .Event(0.5f, "Destroy");
        auto* anim = g->AddComponent<Animation>();
        anim->AddClip(clip);
        // Set while the object is still detached, so that the clip starts by itself once it is on
        // the canvas.
        anim->playAutomatically = true;
        return canvas->Attach(std::move(g));
    }
    static std::string Shown(GameObject* g) { return g->GetComponent<Image>()->sprite.file; }
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(PraisePictureTest, EachVariantCanBeDrawnInEachLanguageAndOtherLanguagesShowEnglish) {
    const struct {
        const char* language;
        std::set<std::string> variants;
    } cases[] = {{"en", {"en_a", "en_b", "en_c"}},
                 {"tr", {"tr_a", "tr_b", "tr_c"}},
                 {"de", {"en_a", "en_b", "en_c"}}};
    for (const auto& c : cases) {
        RunCounters::Current().languageInEffect = c.language;
        std::set<std::string> seen;
        // With three variants drawn evenly, the chance that a given one is missing after 60 draws
        // is (2/3)^60, about 3 in 10^11, so the random choice does not make the test unsteady.
        for (int i = 0; i < 60; ++i) {
            GameObject* g = Attach();
            seen.insert(Shown(g));
            Destroy(g);
        }
        EXPECT_EQ(seen, c.variants) << c.language;
    }
}

TEST_F(PraisePictureTest, ThePictureLeavesWhenItsAnimationEnds) {
    RunCounters::Current().languageInEffect = "en";
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> g = Attach();
    Step(25);  // 0.42 s
    EXPECT_TRUE(g);
    // 35 frames in all, 0.58 s, which is past the event at 0.5 s.
    Step(10);
    EXPECT_FALSE(g) << "gone at the end of its 0.5 s";
}

TEST_F(PraisePictureTest, ALowMemoryDeviceShowsItSmallerAndReducedMotionNotAtAll) {
    DeviceFacts::isLowMemoryDevice() = true;
    GameObject* small = Attach();
    EXPECT_NEAR(small->transform().localScale().x, 1 / 1.7f, 1e-6f);
    EXPECT_NEAR(small->transform().localScale().z, 1 / 1.7f, 1e-6f);
    // Turned on only after the small picture has been measured, since it would keep a picture from
    // staying at all.
    ReducedMotion::Set(true);
    Ref<GameObject> still = Attach();
    Step();
    EXPECT_FALSE(still) << "it never reaches a drawn frame";
}

}  // namespace hh::test
