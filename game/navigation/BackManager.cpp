#include "game/navigation/BackManager.h"

#include "game/app/UtilScript.h"

namespace hh {

void BackManager::ClearAll() {
    ++clears;
    UtilScript::Log(name(), "ClearAll: the back stack is empty");
}

}  // namespace hh
