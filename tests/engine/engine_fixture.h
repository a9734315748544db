// Fixtures that stack: an Engine on 127.0.0.1 at a port the system chose, sending to 127.0.0.1, with
// a peer socket that plays the module and a log of the notifications; then the same engine started.
// Hook state lives in the fixture so that it outlives the receive thread, which ends in TearDown.
#pragma once

#include "engine/engine.h"
#include "tests/engine/loopback_peer.h"
#include "tests/engine/loopback_socket.h"
#include "tests/support/gate.h"
#include "tests/support/notification_recorder.h"
#include "tests/support/wait_until.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace vorn::test {

// The two MAC bytes that AnswerOf sets from its index.
inline std::uint16_t IndexOf(const VORN_ModuleScanResponseType& record) {
    return static_cast<std::uint16_t>(record.mac[4] << 8 | record.mac[5]);
}

// The request of a module 00-30-11-02-A0-5F set to 192.168.0.20/24, gateway 192.168.0.1, DHCP off,
// host name node1, with no password and no DNS servers.
inline VORN_ConfigureRequestType ExampleRequest() {
    VORN_ConfigureRequestType request;
    std::memset(&request, 0, sizeof request);
    const std::uint8_t mac[VORN_MAC_SIZE] = {0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};
    std::memcpy(request.mac, mac, sizeof mac);
    request.ip = 0xC0A80014;
    request.subnetMask = 0xFFFFFF00;
    request.gateway = 0xC0A80001;
    request.dhcp = 0;
    std::strcpy(request.hostName, "node1");
    request.dns1 = 0xFFFFFFFF;
    request.dns2 = 0xFFFFFFFF;
    return request;
}

class LoopbackEngineTest : public testing::Test {
protected:
    // lockWait: how long the engine's operations wait for its lock.
    explicit LoopbackEngineTest(std::chrono::milliseconds lockWait = Engine::kLockWait)
        : engine{0, kLoopbackAddress, kLoopbackAddress, lockWait} {}

    void SetUp() override {
        ASSERT_NE(engine.BoundPort(), 0);
        ASSERT_NE(module.Port(), 0);
        engine.RegisterCallBack(&NotificationRecorder::Record);
    }

    void TearDown() override {
        release.Open();
        engine.Stop();
    }

    void Send(std::string_view bytes) { ASSERT_TRUE(module.SendTo(engine.BoundPort(), bytes)); }

    // The index of the oldest queued answer, taken from the queue; nothing when none is queued.
    std::optional<std::uint16_t> NextIndex() {
        VORN_ModuleScanResponseType record;
        if (!engine.GetResponse(record)) {
            return std::nullopt;
        }
        return IndexOf(record);
    }

    NotificationRecorder notifications;
    Gate entered;
    Gate release;
    Engine engine;
    LoopbackPeer module;
};

class RunningEngineTest : public LoopbackEngineTest {
protected:
    using LoopbackEngineTest::LoopbackEngineTest;

    void SetUp() override {
        LoopbackEngineTest::SetUp();
        ASSERT_TRUE(engine.Start());
    }
};

} // namespace vorn::test
