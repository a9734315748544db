// The record the engine should make of a simulated module's answer, built from the module's settings
// (not from its answer text): every byte 0xFF, every presence flag 0, then each value the module
// reports written with its flag set to 1. Texts end in a NUL; the bytes after it stay 0xFF.
#pragma once

#include "tools/vorn-sim/sim_module.h"

#include <vorn/vorn.h>

#include <string>

namespace lab {

[[nodiscard]] VORN_ModuleScanResponseType ExpectedRecord(const vornsim::SimModule& module);

// Every field of the record by name, one per line, for failure messages.
[[nodiscard]] std::string DescribeRecord(const VORN_ModuleScanResponseType& record);

} // namespace lab
