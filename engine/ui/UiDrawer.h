#pragma once
// Builds the frame's draw list from the canvases: canvases in sorting order (ties
// in tree order), each subtree depth-first with first siblings drawn first.
namespace hh {

class Scene;
struct DrawList;

class UiDrawer {
public:
    static void Build(Scene& scene, DrawList& list);
};

}  // namespace hh
