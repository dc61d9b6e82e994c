#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/app/AppController.h"
#include "game/feedback/Notifications.h"
#include "game/feedback/SoundManager.h"
#include "game/state/ContentGetter.h"
#include "tests/engine/support/SceneFixture.h"
#include "tests/game/support/FreshProfile.h"

namespace hh::test {

// Every object others reach through its class: with two alive, the newer answers;
// destroying it gives the older back, and destroying the older leaves the newer.
template <class T>
class InstancesTest : public SceneTest {
protected:
    FreshProfile profile;
    // The app controller answers as the app host.
    static T* Answering() { return dynamic_cast<T*>(T::Instance.get()); }
    T* Build(const char* name) {
        return scene.Add(GameObject::Create(name))->template AddComponent<T>();
    }
};

using Kinds = ::testing::Types<AppController, AnalyticsManager, AdsManager, Notifications,
                               SoundManager, ContentGetter>;
TYPED_TEST_SUITE(InstancesTest, Kinds);

TYPED_TEST(InstancesTest, TheNewestLiveOneAnswersAndADestroyedOneNever) {
    TypeParam* older = this->Build("older");
    TypeParam* newer = this->Build("newer");
    EXPECT_EQ(this->Answering(), newer);
    Destroy(newer->gameObject());
    this->Step();
    EXPECT_EQ(this->Answering(), older) << "the older one lives on and answers again";
    TypeParam* third = this->Build("third");
    Destroy(older->gameObject());
    this->Step();
    EXPECT_EQ(this->Answering(), third) << "destroying the older one leaves the newer";
    Destroy(third->gameObject());
    this->Step();
    EXPECT_EQ(this->Answering(), nullptr);
}

}  // namespace hh::test
