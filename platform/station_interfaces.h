// This computer's own IPv4 addresses: one entry per address of a network interface that is up, with
// that address's subnet mask, as the operating system reports them (loopback included). The stand-in
// for GetAdaptersAddresses; one implementation per system. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct StationInterface {
    std::uint32_t address = 0; // first octet most significant
    std::uint32_t mask = 0;

    bool operator==(const StationInterface&) const = default;
};

struct StationInterfacesReading {
    std::optional<std::vector<StationInterface>> interfaces;
    std::string error; // the system's reason; empty when interfaces holds a value
};

[[nodiscard]] StationInterfacesReading ReadStationInterfaces();

} // namespace platform
