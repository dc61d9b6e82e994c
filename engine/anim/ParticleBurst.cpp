/*
 * Start draws a random velocity and spin for each child, and Update moves, turns and fades the
 * children from that state. Particle and child are paired by index alone, so reordering the
 * children swaps their motion.
 */
#include "engine/anim/ParticleBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace hh {

void ParticleBurst::Start() {
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        float angle = Random::Range(0.0f, 6.2831853f);
        float speed = Random::Range(speedMin, speedMax);
        particles_.push_back(
            {{std::cos(angle) * speed, std::sin(angle) * speed}, Random::Range(-360.0f, 360.0f)});
    }
}

void ParticleBurst::Update() {
    float dt = Time::deltaTime();
    age_ += dt;
    // One fade serves the whole burst: age 0.55 of 1.1 gives 0.5. Testing the age first also keeps
    // a zero lifetime out of the division.
    float fade = age_ >= lifetime ? 0 : 1 - age_ / lifetime;
    // Children added after Start have no particle, so the second bound leaves them alone.
    for (int i = 0; i < gameObject()->childCount() && i < int(particles_.size()); ++i) {
        Particle& p = particles_[size_t(i)];
        Transform& t = gameObject()->GetChild(i)->transform();
        p.velocity.y += gravity * dt;
        Vec3 pos = t.localPosition();
        t.setLocalPosition({pos.x + p.velocity.x * dt, pos.y + p.velocity.y * dt, 0});
        t.setLocalRotation(t.localRotation() + p.spin * dt);
        if (auto* g = gameObject()->GetChild(i)->GetComponent<Graphic>()) g->tint.a = fade;
    }
}

}  // namespace hh
