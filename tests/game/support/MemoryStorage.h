#pragma once
// A preference storage in memory, for tests of what sits above the database.
#include "engine/app/MemoryPreferenceStorage.h"

namespace hh::test {

using MemoryStorage = MemoryPreferenceStorage;

}  // namespace hh::test
