/*
 * Turns the LAB_* variables into a LabEnvironment, complete or not at all, and lists the
 * interfaces of a named network namespace. The two are independent: InterfaceNames needs only a
 * name under /run/netns, such as the station or a field's namespaceName.
 */
#include "tests/lab/support/lab_environment.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace lab {

namespace {

// A variable set to the empty string counts as missing.
std::optional<std::string> Variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace

std::optional<LabEnvironment> ReadLabEnvironment() {
    const std::optional<std::string> station = Variable("LAB_STATION");
    const std::optional<std::string> count = Variable("LAB_FIELDS");
    if (!station || !count) {
        return std::nullopt;
    }
    LabEnvironment environment{*station, {}};
    // Text that is no number gives 0; the loop then doesn't run and the check for empty fields
    // returns nothing.
    const int fields = std::atoi(count->c_str());
    for (int k = 1; k <= fields; ++k) {
        // Field 2 is read from LAB_FIELD2, LAB_FIELD2_ADDR, LAB_STATION_ADDR2, LAB_STATION_IF2 and
        // LAB_FIELD2_IF, and becomes fields[1].
        const std::string index = std::to_string(k);
        const auto name = Variable("LAB_FIELD" + index);
        const auto address = Variable("LAB_FIELD" + index + "_ADDR");
        const auto stationAddress = Variable("LAB_STATION_ADDR" + index);
        const auto stationInterface = Variable("LAB_STATION_IF" + index);
        const auto fieldInterface = Variable("LAB_FIELD" + index + "_IF");
        if (!name || !address || !stationAddress || !stationInterface || !fieldInterface) {
            return std::nullopt;
        }
        environment.fields.push_back({*name, *address, *stationAddress, *stationInterface, *fieldInterface});
    }
    if (environment.fields.empty()) {
        return std::nullopt;
    }
    return environment;
}

std::vector<std::string> InterfaceNames(const std::string& namespaceName) {
    std::vector<std::string> names;
    // setns moves only the calling thread, and this one ends without having to return. The join
    // orders its writes to names before the sort, so no lock is needed.
    std::thread reader([&] {
        const std::string path = "/run/netns/" + namespaceName;
        const int ns = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (ns < 0) {
            return;
        }
        if (::setns(ns, CLONE_NEWNET) == 0) {
            if (struct if_nameindex* interfaces = ::if_nameindex()) {
                // The array ends with an entry whose index is 0.
                for (const struct if_nameindex* entry = interfaces; entry->if_index != 0; ++entry) {
                    names.emplace_back(entry->if_name);
                }
                ::if_freenameindex(interfaces);
            }
        }
        ::close(ns);
    });
    reader.join();
    // Sorted so that the result doesn't depend on the order in which the system lists the
    // interfaces.
    std::sort(names.begin(), names.end());
    return names;
}

std::string VornSimPath() {
    return VORN_SIM_PATH;
}

} // namespace lab
