/*
 * Checks that BindEngine accepts an engine file by its version first and loads it afterwards, and
 * that the library is bound exactly when the result says so. A missing path, a missing file and a
 * file without version information all count as WrongVersion.
 */
#include "core/binding/engine_binding.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

struct BindRow {
    const char* name;
    std::optional<std::filesystem::path> engineFile;
    BindResult result;
};

class BindEngineTest : public testing::TestWithParam<BindRow> {};

TEST_P(BindEngineTest, ChecksTheVersionBeforeLoading) {
    EngineLibrary library;
    EXPECT_EQ(BindEngine(GetParam().engineFile, library), GetParam().result);
    EXPECT_EQ(library.IsBound(), GetParam().result == BindResult::Bound);
}

// The text "1.3" has no build number and is still bound, so major and minor are enough. The last
// row gets past the version check and fails at loading for want of an entry point, hence
// LoadFailed.
INSTANTIATE_TEST_SUITE_P(
    Rows, BindEngineTest,
    testing::Values(BindRow{"EngineText", FAKE_ENGINE_RECORDING, BindResult::Bound},
                    BindRow{"Dotted", FAKE_ENGINE_DOTTED, BindResult::Bound},
                    BindRow{"MajorMinorOnly", FAKE_ENGINE_MAJOR_MINOR, BindResult::Bound},
                    BindRow{"OtherMinor", FAKE_ENGINE_1_4_0_0, BindResult::WrongVersion},
                    BindRow{"OtherMajor", FAKE_ENGINE_2_3, BindResult::WrongVersion},
                    BindRow{"NoVersionResource", FAKE_ENGINE_UNVERSIONED, BindResult::WrongVersion},
                    BindRow{"MissingFile", "/nonexistent/libvorn.so", BindResult::WrongVersion},
                    BindRow{"NoEngineFound", std::nullopt, BindResult::WrongVersion},
                    BindRow{"WithoutDllGetVersion", FAKE_ENGINE_NO_DLLGETVERSION, BindResult::LoadFailed}),
    [](const testing::TestParamInfo<BindRow>& info) { return std::string(info.param.name); });

} // namespace
