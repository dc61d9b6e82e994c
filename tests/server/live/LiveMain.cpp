// The live tests share one stack, started before the first test and removed after the last.
#include <gtest/gtest.h>

#include "LiveStack.h"

namespace {
class StackEnvironment : public testing::Environment {
public:
    void SetUp() override { live::LiveStack::Get().Start(); }
    void TearDown() override { live::LiveStack::Get().Stop(); }
};
const auto* registered = testing::AddGlobalTestEnvironment(new StackEnvironment);
}  // namespace
