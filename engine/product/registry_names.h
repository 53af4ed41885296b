// The suite's keys and values that the engine reads. It writes none. Keys are below HKEY_LOCAL_MACHINE unless said.
#pragma once

namespace plorvex::registry {

inline constexpr wchar_t kProductKey[] = L"software\\corvane\\antivirus";
inline constexpr wchar_t kProgramPath[] = L"ProgramPath";

inline constexpr wchar_t kSetupKey[] = L"SOFTWARE\\corvane\\Antivirus\\Setup";
inline constexpr const wchar_t* kChannelIds[] = {L"tid1", L"tid2", L"tod1", L"tod2"};

inline constexpr wchar_t kConfigKey[] = L"SOFTWARE\\Corvane\\Antivirus\\cfg";
inline constexpr wchar_t kReceiveSpreadNotification[] = L"receive_spread_notification";

inline constexpr wchar_t kCommonKey[] = L"Software\\Corvane\\QenCommon";
inline constexpr wchar_t kInstallTime[] = L"InstallTime";

inline constexpr wchar_t kRecommendKey[] = L"software\\corvane\\antivirus\\recommend";
inline constexpr wchar_t kOwnUnlockTime[] = L"StartPageULTime";
inline constexpr wchar_t kOwnUnlockCount[] = L"StartPageULCount";
inline constexpr wchar_t kThirdPartyUnlockTime[] = L"3rdStartPageULTime";
inline constexpr wchar_t kThirdPartyUnlockCount[] = L"3rdStartPageULCount";
inline constexpr wchar_t kSpecialWebDate[] = L"SpecailWebEx";

// Its values are named by a lock kind in decimal.
inline constexpr wchar_t kUnlockTimesKey[] = L"SOFTWARE\\corvane\\antivirus\\recommend\\3rdunlock_tm";

// Both keys have the same time stamps. The first is below HKEY_CURRENT_USER.
inline constexpr wchar_t kUserBrowserKey[] = L"software\\corvane\\DIVAVOZI";
inline constexpr wchar_t kMachineBrowserKey[] = L"software\\Corvane\\Antivirus\\recommend\\ie_log";
inline constexpr const wchar_t* kBrowserStamps[] = {L"mzzzwz",  L"gjhprj",  L"boeyvl",   L"fqsfah",   L"djjlzev",
                                                    L"otlaavd", L"zlbgkou", L"xxoanekj", L"vbglzqdi", L"ydcrrqlm"};

}  // namespace plorvex::registry
