#pragma once
// A test of the running service: empty stores, a client of the server as it runs now.
#include <gtest/gtest.h>

#include "ApiClient.h"
#include "LiveStack.h"

namespace live {

class LiveTest : public testing::Test {
protected:
    void SetUp() override { LiveStack::Get().Reset(); }
    /// A test that restarted the server with other settings leaves the usual one behind.
    void Restore() {
        LiveStack::Get().StopServer();
        LiveStack::Get().StartServer();
    }
    ApiClient Client() { return ApiClient(LiveStack::Get().serverPort()); }
    LiveStack& stack() { return LiveStack::Get(); }
};

}  // namespace live
