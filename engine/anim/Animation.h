#pragma once
// An animation player with named clips. A clip animates position, scale, rotation,
// alpha or colour of the object or of a child (by path), and calls methods by name
// at given times (events, on the components of the player's object).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

namespace hh {

enum class AnimProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    Scale,
    Rotation,
    Alpha,
    ColorR,
    ColorG,
    ColorB,
    Volume
};

struct AnimationBinding {
    std::string path;  // child path from the player's object; empty = the object itself
    AnimProperty property = AnimProperty::Scale;
    AnimationCurve curve;
    bool relative =
        false;  // the curve is added to the value the property had when the clip started
};

struct AnimationEvent {
    float time = 0;
    std::string method;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationBinding> curves;
    std::vector<AnimationEvent> events;

    AnimationClip& Curve(std::string path, AnimProperty p, AnimationCurve c) {
        if (c.Duration() > length) length = c.Duration();
        curves.push_back({std::move(path), p, std::move(c)});
        return *this;
    }
    AnimationClip& Curve(AnimProperty p, AnimationCurve c) { return Curve("", p, std::move(c)); }
    /// A curve added to where the property is when the clip starts (a move by an offset).
    AnimationClip& Offset(AnimProperty p, AnimationCurve c) {
        Curve("", p, std::move(c));
        curves.back().relative = true;
        return *this;
    }
    AnimationClip& Event(float time, std::string method) {
        events.push_back({time, std::move(method)});
        return *this;
    }
};
using ClipRef = std::shared_ptr<const AnimationClip>;

class Animation : public Component {
public:
    bool playAutomatically = false;
    bool unscaledTime = false;

    void AddClip(ClipRef clip);
    ClipRef GetClip(std::string_view name) const;
    /// The default clip (played by Play()).
    ClipRef clip() const { return clip_; }
    void setClip(ClipRef c) { clip_ = std::move(c); }

    bool Play();
    bool Play(std::string_view name);
    /// Plays a clip, adding it to the player first if it is new.
    bool Play(const ClipRef& clip);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }
    float time() const { return time_; }

    /// Advances the playing clip (called by the scene after routines).
    void Tick();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(ClipRef c);  // the clip from its first frame
    void Sample(const AnimationClip& c, float t);
    static float Read(GameObject* target, AnimProperty p);
    void FireEvents(const AnimationClip& c, float from, float to, bool includeFrom);

    std::vector<ClipRef> clips_;
    ClipRef clip_, playing_;
    float time_ = 0;
    std::vector<float> bases_;  // start values of the playing clip's relative curves
};

}  // namespace hh
