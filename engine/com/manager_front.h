#pragma once

#include "platform/critical_section.h"
#include "platform/unique_resource.h"
#include "plorvex/interfaces.h"

namespace plorvex {

// A front to the manager that the process shares. The first front makes that manager, and the last takes it along.
class CRcmdMgrHlp : public IRcmdMgrHlp {
 public:
  CRcmdMgrHlp();

  int STDMETHODCALLTYPE Init(int product) override;
  int STDMETHODCALLTYPE Uninit() override;
  int STDMETHODCALLTYPE QueryScene(int scene, SceneResult* result) override;
  int STDMETHODCALLTYPE LockStartPage(int scene, BOOL bLock) override;
  int STDMETHODCALLTYPE LockThirdPartyStartPages(int scene, DWORD lockMask, BOOL bLock) override;
  int STDMETHODCALLTYPE GetLockStates(int* mixed, LockStateEntry* entries, int* count) override;
  virtual ~CRcmdMgrHlp();

 protected:
  void* FindInterface(REFIID riid);

 private:
  CCritSec initLock_;                                 // keeps the cached result in step with the last Init or Uninit
  UniqueReference<IRcmdRestrictionManager> manager_;  // empty if the attach failed
};

}  // namespace plorvex
