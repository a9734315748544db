// Identifiers of the controls in the three dialog templates that the program finds by id. The
// templates are built from these and the dialogs look their controls up by the same names.
#pragma once

// The command that ends a dialog with its OK result, and the one that cancels it.
inline constexpr int kOkId = 1;
inline constexpr int kCancelId = 2;

// The About box (template 100); its OK button is kOkId.
inline constexpr int kAboutVersionId = 1014;
inline constexpr int kAboutIconId = 1019;

// The main window (template 102); its Exit button is kOkId.
inline constexpr int kScanButtonId = 1000;
inline constexpr int kModuleListId = 1002;
inline constexpr int kFilterBoxId = 1003;
inline constexpr int kStatusLineId = 1004;
inline constexpr int kKeepScanningId = 1005;

// The configuration dialog (template 103); its Set button is kOkId, its Cancel button kCancelId.
inline constexpr int kIpAddressId = 1004;
inline constexpr int kSubnetMaskId = 1005;
inline constexpr int kGatewayId = 1006;
inline constexpr int kDns1Id = 1007;
inline constexpr int kDhcpOnId = 1008;
inline constexpr int kDhcpOffId = 1009;
inline constexpr int kPasswordId = 1010;
inline constexpr int kNewPasswordId = 1011;
inline constexpr int kDhcpGroupId = 1012;
inline constexpr int kChangePasswordId = 1013;
inline constexpr int kDns2Id = 1014;
inline constexpr int kHostNameId = 1015;
inline constexpr int kConfirmNewPasswordId = 1016;
