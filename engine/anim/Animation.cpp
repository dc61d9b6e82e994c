/*
 * Plays clips of curves and timed events on an object and its children. Every start goes through
 * Begin, which records the start values of relative curves in bases_ and applies the first frame.
 * Tick then advances time_, writes the properties through Sample and calls the methods whose times
 * were passed through FireEvents. An event's receiver may start or stop a clip on this same
 * player, so Tick settles playing_ and time_ before it fires a clip's last events.
 */
#include "engine/anim/Animation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/ReducedMotion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hh {

// The first clip added becomes the default unless one is set. Names are not compared, and GetClip
// returns the earliest of equal names.
void Animation::AddClip(ClipRef c) {
    if (!c) return;
    if (!clip_) clip_ = c;
    clips_.push_back(std::move(c));
}

ClipRef Animation::GetClip(std::string_view name) const {
    for (auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

void Animation::Awake() {
    if (Scene* s = scene()) s->animations().Add(this);
}

void Animation::OnEnable() {
    if (Scene* s = scene()) s->animations().Add(this);
    // Since disabling stops the player, enabling it again starts the default clip from its first
    // frame.
    if (playAutomatically && clip_ && !playing_) Play();
}

void Animation::OnDisable() { Stop(); }

// True means that a clip was found; Begin may still decline to play it on a disabled player or
// inactive object.
bool Animation::Play() {
    if (!clip_) {
        Log::Error(name(), "Animation.Play: there is no default clip");
        return false;
    }
    Begin(clip_);
    return true;
}

bool Animation::Play(std::string_view clipName) {
    ClipRef c = GetClip(clipName);
    if (!c) {
        Log::Error(name(), "Animation.Play: no clip named \"" + std::string(clipName) + "\"");
        return false;
    }
    Begin(c);
    return true;
}

bool Animation::Play(const ClipRef& c) {
    if (!c) {
        Log::Error(name(), "Animation.Play: no clip given");
        return false;
    }
    bool known = false;
    // Known clips are matched by pointer, not by name.
    for (auto& k : clips_) known = known || k == c;
    if (!known) AddClip(c);
    Begin(c);
    return true;
}

void Animation::Begin(ClipRef c) {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;  // a hidden player does not play
    playing_ = std::move(c);
    time_ = 0;
    // One entry per curve, 0 where none is needed, so that indices match the clip's curves. The
    // values must be read before Sample overwrites them: a relative move from 0 to 10 begun at x =
    // 100 ends at 110.
    bases_.clear();
    for (const auto& b : playing_->curves) {
        GameObject* target = b.path.empty() ? gameObject() : gameObject()->Find(b.path);
        bases_.push_back(b.relative && target ? Read(target, b.property) : 0.0f);
    }
    Sample(*playing_, 0);
}

// The properties stay as the last sample left them.
void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0;
}

void Animation::Tick() {
    if (!playing_) return;
    ClipRef c = playing_;  // an event may stop or replace the clip
    float from = time_;
    float step = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (ReducedMotion::On()) {
        // A loop that calls nothing only adorns: it holds still at its first frame. Any other
        // clip is a transition and takes a fraction of its time.
        if (c->loop && c->events.empty()) {
            Sample(*c, 0);
            time_ = 0;
            return;
        }
        // Dividing by the fraction lengthens the step, so the clip ends sooner. A loop with events
        // keeps its normal pace.
        if (!c->loop) step /= ReducedMotion::shortened;
    }
    float to = from + step;
    if (to == from && from > 0) return;
    // Events fire after from and up to to, so one at time 0 would be missed without this.
    bool includeFrom = from == 0;
    if (c->loop && c->length > 0) {
        // A long step may pass the end several times. With length 1, from 0.9 and to 2.2, it fires
        // the events after 0.9 up to 1, then a whole round, then those from 0 to 0.2.
        while (to >= c->length) {
            FireEvents(*c, from, c->length, includeFrom);
            // A receiver stopped or replaced the clip, so time_ no longer belongs to this one.
            if (playing_ != c) return;
            to -= c->length;
            from = 0;
            includeFrom = true;
        }
        time_ = to;
        Sample(*c, to);
        FireEvents(*c, from, to, includeFrom);
        return;
    }
    if (to >= c->length) {
        Sample(*c, c->length);
        // Cleared before the events, so a clip that a receiver starts here is not wiped out
        // afterwards.
        playing_ = nullptr;
        time_ = 0;
        FireEvents(*c, from, c->length, includeFrom);
        return;
    }
    time_ = to;
    Sample(*c, to);
    FireEvents(*c, from, to, includeFrom);
}

void Animation::FireEvents(const AnimationClip& c, float from, float to, bool includeFrom) {
    for (const auto& e : c.events) {
        bool inside = (e.time > from || (includeFrom && e.time == from)) && e.time <= to;
        if (!inside) continue;
        bool handled = false;
        // The size is read anew on each pass, as a called method may change the components. The
        // call stands before the || so that a component is still called after another has handled
        // the event.
        for (size_t i = 0; i < gameObject()->components().size(); ++i)
            handled = gameObject()->components()[i]->CallMethod(e.method) || handled;
        if (!handled)
            Log::Error(name(), "animation event \"" + e.method + "\" of clip \"" + c.name +
                                   "\" has no receiver");
    }
}

float Animation::Read(GameObject* target, AnimProperty p) {
    Transform& tr = target->transform();
    switch (p) {
        case AnimProperty::PositionX: return tr.localPosition().x;
        case AnimProperty::PositionY: return tr.localPosition().y;
        // Sample writes a uniform scale to x and y alike, so x alone serves as its start value.
        case AnimProperty::ScaleX:
        case AnimProperty::Scale: return tr.localScale().x;
        case AnimProperty::ScaleY: return tr.localScale().y;
        case AnimProperty::Rotation: return tr.localRotation();
        case AnimProperty::Volume: {
            auto* source = target->GetComponent<AudioSource>();
            return source ? source->volume() : 0.0f;
        }
        default: return 0;
    }
}

void Animation::Sample(const AnimationClip& c, float t) {
    for (size_t i = 0; i < c.curves.size(); ++i) {
        const AnimationBinding& b = c.curves[i];
        // Paths are looked up at each sample, so a child may come or go during play; a missing one
        // is skipped.
        GameObject* target = b.path.empty() ? gameObject() : gameObject()->Find(b.path);
        if (!target) continue;
        float v = b.curve.Evaluate(t) + (b.relative && i < bases_.size() ? bases_[i] : 0.0f);
        Transform& tr = target->transform();
        switch (b.property) {
            case AnimProperty::PositionX: {
                Vec3 p = tr.localPosition();
                p.x = v;
                tr.setLocalPosition(p);
                break;
            }
            case AnimProperty::PositionY: {
                Vec3 p = tr.localPosition();
                p.y = v;
                tr.setLocalPosition(p);
                break;
            }
            case AnimProperty::ScaleX: {
                Vec3 s = tr.localScale();
                s.x = v;
                tr.setLocalScale(s);
                break;
            }
            case AnimProperty::ScaleY: {
                Vec3 s = tr.localScale();
                s.y = v;
                tr.setLocalScale(s);
                break;
            }
            case AnimProperty::Scale: tr.setLocalScale({v, v, tr.localScale().z}); break;
            case AnimProperty::Rotation: tr.setLocalRotation(v); break;
            case AnimProperty::Alpha:
                // A CanvasGroup takes precedence, and the Graphic's own alpha is then left alone.
                if (auto* g = target->GetComponent<CanvasGroup>()) g->alpha = v;
                else if (auto* gr = target->GetComponent<Graphic>()) gr->color.a = v;
                break;
            case AnimProperty::Volume:
                if (auto* source = target->GetComponent<AudioSource>()) source->setVolume(v);
                break;
            case AnimProperty::ColorR:
            case AnimProperty::ColorG:
            case AnimProperty::ColorB:
                // The nested conditional yields the channel itself, not a copy, so the assignment
                // writes to the Graphic.
                if (auto* gr = target->GetComponent<Graphic>())
                    (b.property == AnimProperty::ColorR   ? gr->color.r
                     : b.property == AnimProperty::ColorG ? gr->color.g
                                                          : gr->color.b) = v;
                break;
        }
    }
}

}  // namespace hh
