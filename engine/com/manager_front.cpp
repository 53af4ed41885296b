#include "engine/com/manager_front.h"

#include <utility>

#include "engine/com/factory.h"
#include "platform/critical_section.h"
#include "plorvex/results.h"

namespace plorvex {
namespace {

using ManagerReference = UniqueReference<IRcmdRestrictionManager>;

constexpr int kAttachPolls = 50;
constexpr DWORD kAttachPollIntervalMs = 20;

// What the fronts share. Its lock is never held while a manager is made, works or is destroyed.
class SharedManager {
 public:
  // Empty if there is no memory for a manager and no other front makes one within about a second.
  ManagerReference AttachSharedManager() {
    bool mayCreate = true;
    for (int poll = 0; poll < kAttachPolls; ++poll) {
      if (ManagerReference manager = AttachToExisting()) return manager;
      if (mayCreate && ClaimCreation()) {
        mayCreate = false;
        if (ManagerReference manager = CreateAndAttach()) return manager;
      }
      Sleep(kAttachPollIntervalMs);
    }
    return {};
  }

  // The front releases its reference afterwards.
  void Detach() {
    const CAutoLock hold(lock_);
    if (--users_ > 0) return;
    manager_ = nullptr;
    initResult_ = RCMD_E_INIT_FAILED;
  }

  bool HasOneUser() {
    const CAutoLock hold(lock_);
    return users_ == 1;
  }

  int CachedInitResult() {
    const CAutoLock hold(lock_);
    return initResult_;
  }

  int CacheInitResult(int result) {
    const CAutoLock hold(lock_);
    return initResult_ = result;
  }

  // One step, so that a front which attaches from now on is not told of an Init that is about to be undone.
  bool ForgetInitIfOneUser() {
    const CAutoLock hold(lock_);
    if (users_ == 1) initResult_ = RCMD_E_INIT_FAILED;
    return users_ == 1;
  }

 private:
  ManagerReference AttachToExisting() {
    const CAutoLock hold(lock_);
    if (!manager_) return {};
    manager_->AddRef();
    ++users_;
    return ManagerReference(manager_);
  }

  bool ClaimCreation() {
    const CAutoLock hold(lock_);
    return !manager_ && !std::exchange(beingCreated_, true);
  }

  ManagerReference CreateAndAttach() {
    ManagerReference manager = CreateRcmdObject<IRcmdRestrictionManager>(IID_IRcmdRestrictionManager);
    const CAutoLock hold(lock_);
    beingCreated_ = false;
    manager_ = manager.Get();
    if (manager_) ++users_;
    return manager;
  }

  CCritSec lock_;
  IRcmdRestrictionManager* manager_ = nullptr;  // the references are the fronts'
  bool beingCreated_ = false;
  int users_ = 0;
  int initResult_ = RCMD_E_INIT_FAILED;
};

SharedManager g_shared;

}  // namespace

CRcmdMgrHlp::CRcmdMgrHlp() : manager_(g_shared.AttachSharedManager()) {}

CRcmdMgrHlp::~CRcmdMgrHlp() {
  if (manager_) g_shared.Detach();
}

void* CRcmdMgrHlp::FindInterface(REFIID riid) {
  return riid == IID_IRcmdMgrHlp || riid == IID_IUnknown ? this : nullptr;
}

int CRcmdMgrHlp::Init(int product) {
  if (!manager_) return RCMD_E_INIT_FAILED;
  const CAutoLock hold(initLock_);
  if (!g_shared.HasOneUser()) return g_shared.CachedInitResult();
  return g_shared.CacheInitResult(manager_->Init(product));
}

int CRcmdMgrHlp::Uninit() {
  const CAutoLock hold(initLock_);
  return manager_ && g_shared.ForgetInitIfOneUser() ? manager_->Uninit() : RCMD_OK;
}

int CRcmdMgrHlp::QueryScene(int scene, SceneResult* result) {
  return manager_ ? manager_->QueryScene(scene, result) : RCMD_E_INIT_FAILED;
}

int CRcmdMgrHlp::LockStartPage(int scene, BOOL bLock) {
  return manager_ ? manager_->LockStartPage(scene, bLock) : RCMD_E_INIT_FAILED;
}

int CRcmdMgrHlp::LockThirdPartyStartPages(int scene, DWORD lockMask, BOOL bLock) {
  return manager_ ? manager_->LockThirdPartyStartPages(scene, lockMask, bLock) : RCMD_E_INIT_FAILED;
}

int CRcmdMgrHlp::GetLockStates(int* mixed, LockStateEntry* entries, int* count) {
  return manager_ ? manager_->GetLockStates(mixed, entries, count) : RCMD_E_INIT_FAILED;
}

}  // namespace plorvex
