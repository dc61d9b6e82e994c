#pragma once
// A template builds a fresh detached subtree with its components and references
// already set (references inside the subtree point into it). Instantiate it, place
// it, then attach it to the scene.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"

namespace hh {

using Template = std::function<std::unique_ptr<GameObject>()>;

}  // namespace hh
