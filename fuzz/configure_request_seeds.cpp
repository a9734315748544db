// configure_request_seeds DIRECTORY: writes configure records as seeds for the configure text fuzzer:
// the example request, one with every item, one whose text is exactly 399 characters, and one whose
// text fields fill their 128 bytes without a NUL.
#include <vorn/vorn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Marks an address that is not given: its item is left out of the text, while 0 is written as
// 0.0.0.0.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// Clears the whole field first, so nothing of an earlier text stays behind a shorter one. A text
// of 128 bytes or more is cut at the field's end and leaves no NUL.
void SetText(char (&field)[VORN_TEXT_SIZE], const std::string& text) {
    std::memset(field, 0, VORN_TEXT_SIZE);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
}

VORN_ConfigureRequestType Example() {
    VORN_ConfigureRequestType r;
    // Padding is zeroed too, because Write stores the record byte for byte.
    std::memset(&r, 0, sizeof r);
    const std::uint8_t mac[VORN_MAC_SIZE] = {0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F};
    std::memcpy(r.mac, mac, sizeof mac);
    r.ip = 0xC0A80014;
    r.subnetMask = 0xFFFFFF00;
    r.gateway = 0xC0A80001;
    r.dhcp = 0;
    SetText(r.hostName, "node1");
    r.dns1 = kNone;
    r.dns2 = kNone;
    return r;
}

VORN_ConfigureRequestType EveryItem() {
    VORN_ConfigureRequestType r = Example();
    SetText(r.password, "old;pass");
    r.changePassword = 1;
    SetText(r.newPassword, "new");
    r.dhcp = 1;
    r.dns1 = 0xC0A80001;
    r.dns2 = 0;
    return r;
}

// The items add up to 399: 29 for the MAC, 99 each for the two passwords and the host name, 21
// each for the three addresses, 10 for "DHCP = ON;". The password item, for one, is 10 + 88 + 1.
// The mask ends in FE because 0xFFFFFFFF is kNone and would drop its item.
VORN_ConfigureRequestType AtTheLimit() {
    VORN_ConfigureRequestType r = Example();
    SetText(r.password, std::string(88, 'p'));
    r.changePassword = 1;
    SetText(r.newPassword, std::string(83, 'n'));
    SetText(r.hostName, std::string(93, 'h'));
    r.ip = 0xC0A864C8;
    r.subnetMask = 0xFFFFFFFE;
    r.gateway = 0xC0A864C8;
    r.dhcp = 1;
    return r;
}

// Each of these texts makes its item longer than 99 characters, so the record is one to be
// refused.
VORN_ConfigureRequestType Unterminated() {
    VORN_ConfigureRequestType r = Example();
    std::memset(r.password, 'p', VORN_TEXT_SIZE);
    r.changePassword = 1;
    std::memset(r.newPassword, 'n', VORN_TEXT_SIZE);
    std::memset(r.hostName, 'h', VORN_TEXT_SIZE);
    return r;
}

[[nodiscard]] bool Write(const std::string& path, const VORN_ConfigureRequestType& record) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: configure_request_seeds DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    // The directory must exist already. The first failure stops the chain, and seeds written
    // before it stay.
    if (!Write(directory + "/example.bin", Example()) || !Write(directory + "/every_item.bin", EveryItem()) ||
        !Write(directory + "/at_the_limit.bin", AtTheLimit()) ||
        !Write(directory + "/unterminated.bin", Unterminated())) {
        std::cerr << "configure_request_seeds: cannot write the seeds to " << directory << '\n';
        return 1;
    }
    return 0;
}
