# The Windows build: vorn.dll, vornctl.exe and vorn-sim.exe from the same sources as the Linux ones,
# with the operating-system pieces of each subsystem from its windows/ folder, their tests (run under
# Wine), and the ZIP package. The Qt program is not part of it: Debian ships no Qt for MinGW.
include(cmake/windows/LansetWindowsVersion.cmake)

# Winsock 2.2 and the other Win32 interfaces as of Windows 7.
add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX)

# The ZIP keeps the three files side by side at its top, as vornctl.exe looks for vorn.dll beside itself.
set(CMAKE_INSTALL_BINDIR .)

add_subdirectory(engine)
add_subdirectory(platform)
add_subdirectory(core)
add_subdirectory(tools/vorn-sim)
add_subdirectory(tools/vornctl)
add_subdirectory(packaging/windows)

include(cmake/LansetTesting.cmake)
add_subdirectory(tests/support)
add_subdirectory(tests/engine)
add_subdirectory(tests/platform)
add_subdirectory(tests/core/changes)
add_subdirectory(tests/core/plan)
add_subdirectory(tests/tools/vornctl)
add_subdirectory(tests/tools/vorn-sim)
add_subdirectory(tests/windows)

# Every target above calls lanset_target_warnings().
lanset_require_target_warnings()
