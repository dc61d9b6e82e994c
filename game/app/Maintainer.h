#pragma once
// The app controller. Until it is built this only publishes its single instance.
#include "engine/core/Component.h"

namespace hh {

class Maintainer : public Component {
public:
    static inline Maintainer* Instance = nullptr;
    Maintainer() { Instance = this; }
    ~Maintainer() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace hh
