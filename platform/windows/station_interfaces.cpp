/*
 * Lists the IPv4 addresses and subnet masks of the network adapters that are up, as
 * GetAdaptersAddresses reports them. The buffer starts at a guessed size and grows to what the
 * call asks for. The reading holds either the list or the error's text, and an adapter with
 * several addresses gives several entries.
 */
#include "platform/station_interfaces.h"

#include "platform/windows/error_text.h"

#include <winsock2.h>

#include <iphlpapi.h>
#include <ws2tcpip.h>

#include <vector>

namespace platform {
namespace {

// A first guess that holds the list of most computers; the call says how much more it needs.
constexpr ULONG firstGuessBytes = 16 * 1024;
constexpr int readAttempts = 3;

// A prefix of 24 shifts the ones left by 8 and gives 255.255.255.0. Zero has its own case because
// shifting a 32-bit value by 32 is undefined.
std::uint32_t MaskOfPrefix(unsigned length) {
    return length == 0 ? 0 : length >= 32 ? 0xFFFFFFFFu : ~std::uint32_t{0} << (32 - length);
}

} // namespace

StationInterfacesReading ReadStationInterfaces() {
    constexpr ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = firstGuessBytes;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // Adapters may come between the call that measures and the one that reads: measure again then.
    for (int attempt = 0; attempt < readAttempts && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        // After an overflow, size holds what the call asked for. The list's nodes point into this
        // buffer, so it must outlive the loops below.
        std::vector<std::uint8_t> buffer(size);
        auto* list = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
        result = ::GetAdaptersAddresses(AF_INET, flags, nullptr, list, &size);
        // Only an overflow passes the loop's test again; another error ends the loop and is
        // reported.
        if (result != ERROR_SUCCESS) {
            continue;
        }
        std::vector<StationInterface> interfaces;
        for (const IP_ADAPTER_ADDRESSES* adapter = list; adapter != nullptr; adapter = adapter->Next) {
            if (adapter->OperStatus != IfOperStatusUp) {
                continue;
            }
            for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter->FirstUnicastAddress; unicast != nullptr;
                 unicast = unicast->Next) {
                const sockaddr* address = unicast->Address.lpSockaddr;
                if (address == nullptr || address->sa_family != AF_INET) {
                    continue;
                }
                interfaces.push_back({ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr),
                                      MaskOfPrefix(unicast->OnLinkPrefixLength)});
            }
        }
        return {std::move(interfaces), {}};
    }
    return {std::nullopt, ErrorText(result)};
}

} // namespace platform
