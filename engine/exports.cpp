// The nine exports of the engine library (libvorn.so, vorn.dll) over the one engine of the process. It is
// built when the library is loaded and torn down when it is unloaded, which ends a run still active before
// the socket closes.
#include "engine/engine.h"
#include "engine/socket_setup.h"

#include <vorn/vorn.h>

namespace {

vorn::Engine engine{VORN_PORT, vorn::kAnyAddress, vorn::kLimitedBroadcast};

std::int32_t Result(bool done) {
    return done ? 1 : 0;
}

} // namespace

int32_t VORN_Start(void) {
    return Result(engine.Start());
}

int32_t VORN_Stop(void) {
    engine.Stop();
    return 1;
}

int32_t VORN_SendModuleScan(void) {
    return Result(engine.SendModuleScan());
}

int32_t VORN_SendConfigure(const VORN_ConfigureRequestType* request) {
    return Result(engine.SendConfigure(*request));
}

VORN_NotifyFunction VORN_RegisterCallBack(VORN_NotifyFunction notify) {
    return engine.RegisterCallBack(notify);
}

int32_t VORN_GetResponse(VORN_ModuleScanResponseType* buffer) {
    return Result(engine.GetResponse(*buffer));
}

int32_t VORN_GetInvPswdMacId(uint8_t* mac) {
    return Result(engine.GetInvPswdMacId(std::span<std::uint8_t, VORN_MAC_SIZE>(mac, VORN_MAC_SIZE)));
}

int32_t VORN_RemoveFirstInvPswdMacId(void) {
    return Result(engine.RemoveFirstInvPswdMacId());
}

// Reports 1.2 build 1 on platform 1; cbSize is the caller's and stays as it is.
int32_t DllGetVersion(VORN_DllVersionInfoType* info) {
    info->dwMajorVersion = 1;
    info->dwMinorVersion = 2;
    info->dwBuildNumber = 1;
    info->dwPlatformID = 1;
    return 0;
}
