/*
 * Works out the side padding once for a row. Awake looks up the layout group and tries first;
 * OnEnable retries each time the row is shown until isSet ends it.
 */
#include "game/ui/LayoutPaddingSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hh {

bool LayoutPaddingSetter::HasItems() const { return gameObject()->childCount() > 0; }

void LayoutPaddingSetter::Awake() {
    hlg = gameObject()->GetComponent<HorizontalLayoutGroup>();
    if (HorizontalLayoutGroup* group = hlg.get()) hlgSpace = int(group->spacing);
    if (!sampleItem && HasItems()) sampleItem = gameObject()->GetChild(0);
    if (!isSet && HasItems()) Calculate();
}

void LayoutPaddingSetter::OnEnable() {
    if (!isSet && HasItems()) Calculate();
}

void LayoutPaddingSetter::Calculate() {
    // A row that was empty when created takes its first item as the sample now.
    if (!sampleItem && HasItems()) sampleItem = gameObject()->GetChild(0);
    GameObject* sample = sampleItem.get();
    GameObject* reference = canvas.get();
    HorizontalLayoutGroup* group = hlg.get();
    // Leaving isSet false here lets the next OnEnable try again.
    if (!sample || !reference || !group) return;
    elementWidth = int(sample->transform().sizeDelta().x);
    // Integer division drops the odd pixel: a 721 wide reference and a 200 wide item give 521 / 2
    // = 260 on each side.
    space = (int(reference->transform().rect().width) - elementWidth) / 2;
    group->padding.left = group->padding.right = float(space);
    isSet = true;
    if (Scene* s = scene()) s->MarkLayoutDirty();
}

}  // namespace hh
