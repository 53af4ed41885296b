#include "engine/com/host_process.h"

#include <psapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <iterator>

namespace plorvex {
namespace {

// Sorted in the order of _wcsicmp.
constexpr HostProcessEntry kHostProcesses[] = {
    {L"115br.exe"},
    {L"115chrome.exe"},
    {L"2345explorer.exe"},
    {L"360chrome.exe"},
    {L"360chromeX.exe"},
    {L"360desktoplite.exe"},
    {L"360desktoplite64.exe"},
    {L"360se.exe"},
    {L"7654browser.exe"},
    {L"7zfm.exe"},
    {L"acrord32.exe"},
    {L"aliim.exe"},
    {L"avant.exe"},
    {L"avantab.exe"},
    {L"baidu.exe"},
    {L"baidubrowser.exe"},
    {L"caimao.exe"},
    {L"cgchall.exe"},
    {L"chgreenbrowser.exe"},
    {L"chrome.exe", L"chrome.exe", 0, 9},
    {L"chromecore.exe"},
    {L"desktopmgr.exe"},
    {L"desktopmgr64.exe"},
    {L"dzsb.qyd.shell.exe"},
    {L"everything.exe"},
    {L"explorer.exe"},
    {L"firefox.exe"},
    {L"flashget.exe"},
    {L"flashget3.exe"},
    {L"foxmail.exe"},
    {L"greenbrowser.exe"},
    {L"gsfbwsr.exe"},
    {L"hao123Juzi.exe"},
    {L"ietabkernel.exe"},
    {L"iexplore.exe"},
    {L"juzi.exe"},
    {L"k-meleon.exe"},
    {L"kugoo.exe"},
    {L"League of Legends.exe"},
    {L"lumio.exe", L"lumio浏览器", 0, 94},
    {L"maxthon.exe"},
    {L"microsoftedge.exe"},
    {L"microsoftedgecp.exe"},
    {L"miniie.exe"},
    {L"msedge.exe"},
    {L"msnmsgr.exe"},
    {L"mxcore.exe"},
    {L"mxcrashreport.exe"},
    {L"myie.exe"},
    {L"myie9.exe"},
    {L"myiq.exe"},
    {L"navigator.exe"},
    {L"opera.exe"},
    {L"outlook.exe"},
    {L"pbchext.exe", L"pbchext.exe", 0x10, 9},
    {L"pbwebshield.exe", L"pbwebshield.exe", 0x10, 12},
    {L"plugin-container.exe"},
    {L"qbpage.exe"},
    {L"qenmain.exe", L"qenmain.exe", 0x10, 17},
    {L"qq.exe"},
    {L"qqbrowser.exe"},
    {L"qqdownload.exe"},
    {L"qqhbmj.exe"},
    {L"qqweb.exe"},
    {L"ruiying.exe"},
    {L"rundll32.exe"},
    {L"runtimebroker.exe"},
    {L"saayaa.exe"},
    {L"safari.exe"},
    {L"searchdesktop.exe"},
    {L"setask.exe"},
    {L"slbrowser.exe"},
    {L"sogouexplorer.exe"},
    {L"sosota.exe"},
    {L"suda_6.exe"},
    {L"tango.exe"},
    {L"tango3.exe"},
    {L"tangoweb.exe"},
    {L"taobrowser.exe"},
    {L"testiebuddy.exe"},
    {L"thenewz.exe"},
    {L"theworld.exe"},
    {L"thunder.exe"},
    {L"thunder5.exe"},
    {L"tim.exe"},
    {L"tmshell.exe"},
    {L"totalcmd.exe"},
    {L"tplusbrowser.exe"},
    {L"tsbrowser.exe"},
    {L"ttraveler.exe"},
    {L"twchrome.exe"},
    {L"ucbrowser.exe"},
    {L"websrv.exe"},
    {L"wechat.exe"},
    {L"winlogon.exe"},
    {L"winrar.exe"},
    {L"winword.exe"},
    {L"winzip.exe"},
    {L"wnbrowser.exe"},
    {L"wyvscore.exe", L"wyvscore.exe", 0x10, 16},
    {L"wyvserv.exe", L"wyvserv.exe", 0x10, 13},
    {L"wyvtray.exe", L"wyvtray.exe", 0x10, kTrayProcessId},
    {L"xbrowser.exe"},
    {L"zdesk.exe", L"泓岳桌面整理", 0x1010100, 89},
    {L"zdesk64.exe", L"泓岳桌面整理", 0x1010100, 90},
    {L"znpbrowser.exe", L"盾翎安全购", 0x10001001, 76},
    {L"zrbrowser.exe", L"davud", 0x1, 66},
    {L"zsafesvc.exe", L"zsafesvc.exe", 0x10, 18},
    {L"zsafetray.exe", L"zsafetray.exe", 0x10, 19},
    {L"zxfwsserv.exe", L"zxfwsserv.exe", 0x10, 14},
};

constexpr HostProcessEntry kUnknownHost = {L""};

const HostProcessEntry* g_hostRow = nullptr;
bool g_isTrayHost = false;

const HostProcessEntry* LookUpOwnProcess() {
  wchar_t path[MAX_PATH + 1] = {};
  GetModuleFileNameExW(GetCurrentProcess(), nullptr, path, MAX_PATH);

  // A length of MAX_PATH or more is the room that the call would need: it has written nothing.
  wchar_t longPath[MAX_PATH];
  const DWORD length = GetLongPathNameW(path, longPath, MAX_PATH);
  return FindHostProcess(PathFindFileNameW(length > 0 && length < MAX_PATH ? longPath : path));
}

}  // namespace

const HostProcessEntry* FindHostProcess(const wchar_t* exeName) {
  const auto before = [](const wchar_t* left, const wchar_t* right) { return _wcsicmp(left, right) < 0; };
  const HostProcessEntry* row = std::ranges::lower_bound(kHostProcesses, exeName, before, &HostProcessEntry::exeName);
  return row != std::end(kHostProcesses) && _wcsicmp(row->exeName, exeName) == 0 ? row : &kUnknownHost;
}

const HostProcessEntry* GetHostProcessInfo() {
  if (!g_hostRow) g_hostRow = LookUpOwnProcess();
  return g_hostRow;
}

void DetectTrayHost() { g_isTrayHost = GetHostProcessInfo()->id == kTrayProcessId; }

bool IsTrayHost() { return g_isTrayHost; }

}  // namespace plorvex
