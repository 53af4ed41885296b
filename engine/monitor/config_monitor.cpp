#include "engine/monitor/config_monitor.h"

#include <process.h>
#include <shlwapi.h>

#include <new>

#include "engine/support/method_guard.h"
#include "platform/pointer_probe.h"

namespace plorvex {
namespace {

constexpr DWORD kStartDelayMs = 120'000;
constexpr DWORD kStopTimeoutMs = 5'000;
constexpr __time64_t kQuietSeconds = 10;
constexpr unsigned kEndedByException = -1;

}  // namespace

void* CRcmdConfigMonitor::FindInterface(REFIID riid) {
  return riid == IID_IRcmdConfigMonitor || riid == IID_IUnknown ? this : nullptr;
}

int CRcmdConfigMonitor::Start(const wchar_t* path, int length) {
  const CAutoLock hold(lock_);
  if (thread_) return RCMD_OK;
  if (!IsReadable(path, length)) return RCMD_E_INVALID_ARG;

  const int status = GuardMethod([&] { return StartWorker(path); });
  if (status != RCMD_OK) Stop();
  return status;
}

int CRcmdConfigMonitor::StartWorker(const wchar_t* path) {
  watchedPath_ = path;
  if (!OpenDirectoryWatch()) return RCMD_E_NOT_READY;
  stopEvent_ = UniqueHandle(CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr));
  if (!stopEvent_) return RCMD_E_NOT_READY;
  thread_ =
      UniqueHandle(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ConfigMonitorThreadProc, this, 0, nullptr)));
  return thread_ ? RCMD_OK : RCMD_E_NOT_READY;
}

bool CRcmdConfigMonitor::OpenDirectoryWatch() {
  wchar_t folder[MAX_PATH] = {};
  watchedPath_.copy(folder, MAX_PATH - 1);
  PathRemoveFileSpecW(folder);
  watch_.reset(new (std::nothrow) DirectoryWatch);
  return watch_ && watch_->Open(folder);
}

int CRcmdConfigMonitor::Stop() {
  return GuardMethod(lock_, [this] { return StopWorker(); });
}

int CRcmdConfigMonitor::StopWorker() {
  if (thread_) {
    SetEvent(stopEvent_.Get());
    // The last resort against a notifier that never returns. The thread ends some time after the call does.
    if (WaitForSingleObject(thread_.Get(), kStopTimeoutMs) != WAIT_OBJECT_0 && TerminateThread(thread_.Get(), 0)) {
      WaitForSingleObject(thread_.Get(), kStopTimeoutMs);
    }
  }
  thread_.Reset();
  stopEvent_.Reset();
  watch_.reset();
  return RCMD_OK;
}

int CRcmdConfigMonitor::SetNotifier(IRcmdCfgNotifier* notifier) {
  const CAutoLock hold(lock_);
  notifier_ = notifier;
  return RCMD_OK;
}

unsigned CRcmdConfigMonitor::ConfigMonitorThreadProc(void* monitor) {
  return RunGuarded([monitor] { static_cast<CRcmdConfigMonitor*>(monitor)->WatchLoop(); }) ? 0 : kEndedByException;
}

void CRcmdConfigMonitor::WatchLoop() {
  if (WaitForSingleObject(stopEvent_.Get(), kStartDelayMs) != WAIT_TIMEOUT) return;
  while (watch_->WaitForChanges(stopEvent_.Get())) {
    if (watch_->ScanChangeRecords([this](std::wstring_view name) { return IsWatchedFileChange(name); })) {
      FireConfigChanged();
    }
  }
}

// Any file whose name occurs in the path counts. That costs a needless reload at worst.
bool CRcmdConfigMonitor::IsWatchedFileChange(std::wstring_view name) {
  if (name.empty() || watchedPath_.find(name) == watchedPath_.npos) return false;
  const __time64_t now = _time64(nullptr);
  const __time64_t elapsed = now - lastChangeTime_;  // negative after the clock was set back
  if (elapsed >= 0 && elapsed < kQuietSeconds) return false;
  lastChangeTime_ = now;
  return true;
}

void CRcmdConfigMonitor::FireConfigChanged() const {
  if (IRcmdCfgNotifier* notifier = notifier_) RunGuarded([&] { notifier->OnConfigChanged(watchedPath_.c_str()); });
}

}  // namespace plorvex
