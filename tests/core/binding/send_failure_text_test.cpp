/*
 * Checks, one row at a time, the sentence a person reads when a send fails with a given errno
 * value. A port in use and a reason of 0 get sentences of the program's own, while the other rows
 * expect the C library's wording.
 */
#include "core/binding/send_failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct SendFailureRow {
    const char* name;
    int reason;
    const char* text;
};

class SendFailureTextTest : public testing::TestWithParam<SendFailureRow> {};

// The test runs in the C locale, where the system's texts are its English ones.
TEST_P(SendFailureTextTest, SaysWhyInWords) {
    EXPECT_EQ(SendFailureText(GetParam().reason), GetParam().text);
}

// Each row's name becomes part of a test's name, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest demands. 98765 is no errno value of the system, and its
// row shows that the number itself stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Reasons, SendFailureTextTest,
    testing::Values(SendFailureRow{"PortTaken", EADDRINUSE, "Port 3250 is in use by another program"},
                    SendFailureRow{"AddressNotHere", EADDRNOTAVAIL, "Cannot assign requested address"},
                    SendFailureRow{"NotAllowed", EACCES, "Permission denied"},
                    SendFailureRow{"NoRoute", ENETUNREACH, "Network is unreachable"},
                    SendFailureRow{"EngineBusy", EBUSY, "Device or resource busy"},
                    SendFailureRow{"TooLong", EMSGSIZE, "Message too long"},
                    SendFailureRow{"NoSockets", EMFILE, "Too many open files"},
                    SendFailureRow{"NoReasonLeft", 0, "The engine gave no reason"},
                    SendFailureRow{"UnknownNumber", 98765, "Unknown error 98765"}),
    [](const testing::TestParamInfo<SendFailureRow>& info) { return std::string(info.param.name); });

} // namespace
