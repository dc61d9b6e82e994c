#pragma once
// A burst of small sprites from the object's centre: each child flies out in a
// random direction, falls under gravity, spins and fades over its lifetime.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace hh {

class ParticleBurst : public Component {
public:
    float speedMin = 250, speedMax = 650;  // local units per second
    float gravity = -900;
    float lifetime = 1.1f;

    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec2 velocity;
        float spin;
    };
    std::vector<Particle> particles_;
    float age_ = 0;
};

}  // namespace hh
