#include "engine/windows/broadcast_adapters.h"

#include <ws2tcpip.h>

namespace vorn {
namespace {

// A first guess that holds the list of most computers; the call says how much more it needs.
constexpr ULONG firstGuessBytes = 16 * 1024;
constexpr int readAttempts = 3;

} // namespace

std::vector<std::uint32_t> BroadcastAdapterAddresses(const IP_ADAPTER_ADDRESSES* list) {
    std::vector<std::uint32_t> addresses;
    for (const IP_ADAPTER_ADDRESSES* adapter = list; adapter != nullptr; adapter = adapter->Next) {
        if (adapter->OperStatus != IfOperStatusUp || adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK) {
            continue;
        }
        for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter->FirstUnicastAddress; unicast != nullptr;
             unicast = unicast->Next) {
            const sockaddr* address = unicast->Address.lpSockaddr;
            if (address != nullptr && address->sa_family == AF_INET) {
                addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr));
                break;
            }
        }
    }
    return addresses;
}

std::vector<std::uint32_t> BroadcastAdapterAddresses() {
    constexpr ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = firstGuessBytes;
    // Adapters may come between the call that measures and the one that reads: measure again then.
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        std::vector<std::uint8_t> buffer(size);
        auto* list = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
        const ULONG result = ::GetAdaptersAddresses(AF_INET, flags, nullptr, list, &size);
        if (result == ERROR_SUCCESS) {
            return BroadcastAdapterAddresses(list);
        }
        if (result != ERROR_BUFFER_OVERFLOW) {
            return {};
        }
    }
    return {};
}

} // namespace vorn
