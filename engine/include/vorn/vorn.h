// The interface of libvorn.so: the records that cross between the engine and its caller, the
// notification function type and the nine exported functions. Records are plain data copied by value;
// their sizes and offsets are part of the interface and are checked below. The caller owns every buffer
// it passes; the engine owns the records in its queues until they are copied out. Numbers are in host
// byte order; an IPv4 address a.b.c.d is the value a<<24 | b<<16 | c<<8 | d, 0xFFFFFFFF meaning none.
#pragma once

#include <stddef.h>
#include <stdint.h>

#if defined(__cplusplus)
#define VORN_EXTERN_C extern "C"
#define VORN_STATIC_ASSERT static_assert
#else
#define VORN_EXTERN_C
#define VORN_STATIC_ASSERT _Static_assert
#endif

#define VORN_API VORN_EXTERN_C __attribute__((visibility("default")))

enum {
    VORN_TEXT_SIZE = 128,
    VORN_MAC_SIZE = 6,
    VORN_PORT = 3250,
};

// Notification codes passed to the registered function.
enum {
    VORN_NOTIFY_RESPONSE = 1,         // one record was appended to the response queue
    VORN_NOTIFY_RECONFIGURED = 2,     // a module reported "Reconfigured:"; nothing is queued
    VORN_NOTIFY_INVALID_PASSWORD = 3, // one MAC was appended to the invalid-password queue
};

// One module's answer to a scan. Every optional value has a presence flag (1 present, 0 absent);
// absent values are all-ones bytes and absent texts 128 bytes of 0xFF without a terminator.
typedef struct VORN_ModuleScanResponseType {
    uint8_t protocolVersionMajor;
    uint8_t protocolVersionMinor;
    uint8_t protocolVersionValid;
    char fbType[VORN_TEXT_SIZE];
    uint8_t fbTypeValid;
    uint8_t moduleVersionMajor;
    uint8_t moduleVersionMinor;
    uint16_t moduleVersionBuild;
    uint8_t moduleVersionValid;
    uint8_t mac[VORN_MAC_SIZE];
    uint8_t macValid;
    uint32_t ip;
    uint8_t ipValid;
    uint8_t filler1[3];
    uint32_t subnetMask;
    uint8_t subnetMaskValid;
    uint8_t filler2[3];
    uint32_t gateway;
    uint8_t gatewayValid;
    uint8_t dhcp; // 0 off, 1 on, 0xFF neither
    uint8_t dhcpValid;
    uint8_t passwordEnabled; // 0 off, 1 on, 0xFF neither
    uint8_t passwordEnabledValid;
    char hostName[VORN_TEXT_SIZE];
    uint8_t hostNameValid;
    uint8_t filler3[2];
    uint32_t dns1;
    uint8_t dns1Valid;
    uint8_t filler4[3];
    uint32_t dns2;
    uint8_t dns2Valid;
    uint8_t filler5[3];
} VORN_ModuleScanResponseType;

// A configure request for one module, read by the engine during VORN_SendConfigure only.
typedef struct VORN_ConfigureRequestType {
    uint8_t mac[VORN_MAC_SIZE];
    char password[VORN_TEXT_SIZE]; // empty: no password item
    uint8_t changePassword;        // 1: send newPassword; anything else: do not
    char newPassword[VORN_TEXT_SIZE];
    uint8_t filler1;
    uint32_t ip;                   // 0xFFFFFFFF: leave out
    uint32_t subnetMask;           // 0xFFFFFFFF: leave out
    uint32_t gateway;              // 0xFFFFFFFF: leave out
    uint8_t dhcp;                  // 0 off, 1 on, anything else: leave out
    char hostName[VORN_TEXT_SIZE]; // empty: an empty host name is sent
    uint8_t filler2[3];
    uint32_t dns1; // 0xFFFFFFFF: leave out
    uint32_t dns2; // 0xFFFFFFFF: leave out
} VORN_ConfigureRequestType;

// The five published 32-bit fields that DllGetVersion fills (cbSize is neither read nor written).
typedef struct VORN_DllVersionInfoType {
    uint32_t cbSize;
    uint32_t dwMajorVersion;
    uint32_t dwMinorVersion;
    uint32_t dwBuildNumber;
    uint32_t dwPlatformID;
} VORN_DllVersionInfoType;

#define VORN_CHECK_FIELD(type, field, offset) VORN_STATIC_ASSERT(offsetof(type, field) == (offset), #field)

VORN_STATIC_ASSERT(sizeof(VORN_ModuleScanResponseType) == 316, "response record size");
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, protocolVersionMajor, 0);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, protocolVersionMinor, 1);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, protocolVersionValid, 2);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, fbType, 3);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, fbTypeValid, 131);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, moduleVersionMajor, 132);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, moduleVersionMinor, 133);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, moduleVersionBuild, 134);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, moduleVersionValid, 136);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, mac, 137);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, macValid, 143);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, ip, 144);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, ipValid, 148);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, filler1, 149);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, subnetMask, 152);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, subnetMaskValid, 156);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, filler2, 157);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, gateway, 160);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, gatewayValid, 164);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, dhcp, 165);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, dhcpValid, 166);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, passwordEnabled, 167);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, passwordEnabledValid, 168);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, hostName, 169);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, hostNameValid, 297);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, filler3, 298);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, dns1, 300);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, dns1Valid, 304);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, filler4, 305);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, dns2, 308);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, dns2Valid, 312);
VORN_CHECK_FIELD(VORN_ModuleScanResponseType, filler5, 313);

VORN_STATIC_ASSERT(sizeof(VORN_ConfigureRequestType) == 416, "configure record size");
VORN_CHECK_FIELD(VORN_ConfigureRequestType, mac, 0);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, password, 6);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, changePassword, 134);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, newPassword, 135);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, filler1, 263);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, ip, 264);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, subnetMask, 268);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, gateway, 272);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, dhcp, 276);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, hostName, 277);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, filler2, 405);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, dns1, 408);
VORN_CHECK_FIELD(VORN_ConfigureRequestType, dns2, 412);

VORN_STATIC_ASSERT(sizeof(VORN_DllVersionInfoType) == 20, "version record size");

#undef VORN_CHECK_FIELD

// Called on the engine's receive thread with the engine's lock held. It may call back into the
// engine; a VORN_Stop from there only asks the run to end. It must not wait for a thread that is in
// VORN_Stop or VORN_RegisterCallBack, which wait for it.
typedef void (*VORN_NotifyFunction)(int32_t code);

// Results are 1 for success or data copied and 0 for failure or nothing queued.
// Any threads may call VORN_Start and VORN_Stop, in any order. VORN_Stop returns once no receive
// thread of any run started before it is left.
VORN_API int32_t VORN_Start(void);
VORN_API int32_t VORN_Stop(void);
// The engine sets its socket up when loaded and, while it has none, again at each VORN_Start and each
// send. A send that returns 0 leaves the reason in errno of the calling thread (on Windows in its
// last-error code, GetLastError): the socket set-up's (EADDRINUSE, WSAEADDRINUSE, when another program
// holds the port), or the send's; EBUSY (ERROR_BUSY) when the engine stayed busy for the whole wait,
// EMSGSIZE (WSAEMSGSIZE) when a configure request does not fit in one datagram.
VORN_API int32_t VORN_SendModuleScan(void);
VORN_API int32_t VORN_SendConfigure(const VORN_ConfigureRequestType* request);
// Returns the function it was given, at full pointer width. Once it has returned, the function it
// replaced is never entered again: a call of it under way on the receive thread is waited for, except
// when the call under way is the caller itself (the function registering another), which returns at
// once.
VORN_API VORN_NotifyFunction VORN_RegisterCallBack(VORN_NotifyFunction notify);
VORN_API int32_t VORN_GetResponse(VORN_ModuleScanResponseType* buffer);
VORN_API int32_t VORN_GetInvPswdMacId(uint8_t* mac);
VORN_API int32_t VORN_RemoveFirstInvPswdMacId(void);
VORN_API int32_t DllGetVersion(VORN_DllVersionInfoType* info);
