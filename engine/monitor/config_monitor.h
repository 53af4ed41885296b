#pragma once

#include <atomic>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "engine/monitor/directory_watch.h"
#include "platform/critical_section.h"
#include "platform/unique_resource.h"
#include "plorvex/interfaces.h"

namespace plorvex {

// Owns the module's only thread. That worker never takes the monitor's lock, so Stop may wait for it under the lock;
// what the worker reads is set before it starts and cleared after it has ended.
class CRcmdConfigMonitor : public IRcmdConfigMonitor {
 public:
  int STDMETHODCALLTYPE Start(const wchar_t* path, int length) override;
  int STDMETHODCALLTYPE Stop() override;
  int STDMETHODCALLTYPE SetNotifier(IRcmdCfgNotifier* notifier) override;
  virtual ~CRcmdConfigMonitor() { CRcmdConfigMonitor::Stop(); }

 protected:
  void* FindInterface(REFIID riid);

 private:
  int StartWorker(const wchar_t* path);
  bool OpenDirectoryWatch();
  int StopWorker();

  // On the worker.
  static unsigned __stdcall ConfigMonitorThreadProc(void* monitor);
  void WatchLoop();
  bool IsWatchedFileChange(std::wstring_view name);
  void FireConfigChanged() const;

  std::atomic<IRcmdCfgNotifier*> notifier_ = nullptr;  // no reference held
  std::unique_ptr<DirectoryWatch> watch_;
  UniqueHandle thread_;  // there from Start to Stop
  UniqueHandle stopEvent_;
  __time64_t lastChangeTime_ = 0;
  CCritSec lock_{kContendedSpinCount};
  std::wstring watchedPath_;
};

}  // namespace plorvex
