// Failure messages of the simulator's tests show a module in the field-file form.
#pragma once

#include "tools/vorn-sim/field_file.h"
#include "tools/vorn-sim/sim_module.h"

#include <ostream>

namespace vornsim {

inline void PrintTo(const SimModule& module, std::ostream* out) {
    *out << "\n" << FormatFieldFile({&module, 1});
}

} // namespace vornsim
