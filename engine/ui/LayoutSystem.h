#pragma once
namespace hh {

class GameObject;

/// The layout pass: preferred sizes bottom-up, then placement top-down.
class LayoutSystem {
public:
    static void Rebuild(GameObject& root);
};

}  // namespace hh
