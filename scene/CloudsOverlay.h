#pragma once
// The screen transition: a warm veil with the logo that closes over the screen in
// 0.18 s, lets the screen change behind it and opens again in 0.18 s.
namespace hh {

class TransitionVeil;
class GameObject;
class AdsManager;

class CloudsOverlay {
public:
    static constexpr float halfLength = 0.18f;
    static TransitionVeil* Build(GameObject* root, AdsManager* ads);
};

}  // namespace hh
