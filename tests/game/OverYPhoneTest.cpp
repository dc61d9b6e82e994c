/*
 * Builds the same small scene once with the tall flag off and once with it on, and checks after
 * one step which clip the animation holds and where the moved object sits.
 */
#include "../engine/SceneFixture.h"
#include "game/app/OverYPhone.h"
#include "game/app/OverYPhoneRect.h"
#include "game/state/Global.h"

namespace hh::test {

TEST_F(SceneTest, TallScreensTakeTheOverClipsAndTheReferencePositions) {
    for (bool tall : {false, true}) {
        Global::isOverYPhone = tall;
        auto root = GameObject::Create(tall ? "tall" : "normal");
        auto* anim = root->AddComponent<Animation>();
        auto plain = std::make_shared<AnimationClip>();
        plain->name = "intro";
        auto over = std::make_shared<AnimationClip>();
        over->name = "intro_over";
        anim->AddClip(plain);
        anim->AddClip(over);
        root->AddComponent<OverYPhone>()->anims = {anim};
        GameObject* reference = root->AddChild("reference");
        // The reference sits at -300 and the moved object starts at 0, so its final height tells
        // whether the position was taken over.
        reference->transform().setAnchoredPosition({0, -300});
        GameObject* moved = root->AddChild("moved");
        moved->AddComponent<OverYPhoneRect>()->overYRectTransform = reference;
        GameObject* r = scene.Add(std::move(root));
        Step();
        EXPECT_EQ(anim->clip()->name, tall ? "intro_over" : "intro");
        EXPECT_EQ(r->Find("moved")->transform().anchoredPosition().y, tall ? -300 : 0);
    }
    // The flag is global, so it is put back for the tests that follow.
    Global::isOverYPhone = false;
}

}  // namespace hh::test
