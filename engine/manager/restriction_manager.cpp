#include "engine/manager/restriction_manager.h"

#include <new>

#include "engine/com/factory.h"
#include "engine/com/host_process.h"
#include "engine/product/lock_mask.h"
#include "engine/rules/rules.h"
#include "engine/support/method_guard.h"
#include "engine/support/paths.h"
#include "platform/pointer_probe.h"
#include "plorvex/lock_kinds.h"

namespace plorvex {
namespace {

SceneReason ReasonOf(DWORD ruleCode) {
  switch (ruleCode) {
    case RULE_SCENE_DISABLED: return REASON_SCENE_DISABLED;
    case RULE_EXCLUDED_BY_CHANNEL: return REASON_EXCLUDED_BY_CHANNEL;
    case RULE_NO_OFFER_LEFT: return REASON_NO_OFFER_LEFT;
    default: return REASON_NONE;  // hosts know no reason for an exclusion by region
  }
}

}  // namespace

void* CRcmdRestrictionManager::FindInterface(REFIID riid) {
  if (riid == IID_IRcmdRestrictionManager || riid == IID_IUnknown) return static_cast<IRcmdRestrictionManager*>(this);
  if (riid == IID_IParseRestrictionDispatcher) return static_cast<IParseRestrictionDispatcher*>(this);
  if (riid == IID_IRcmdCfgNotifier) return static_cast<IRcmdCfgNotifier*>(this);
  return nullptr;
}

int CRcmdRestrictionManager::Init(int product) {
  return GuardMethod(lock_, [&] { return initialised_ ? RCMD_OK : Initialise(product); });
}

// A failure keeps the wrapper, which is enough for GetLockStates and which the next attempt uses again.
int CRcmdRestrictionManager::Initialise(int product) {
  if (!wrapper_) wrapper_.reset(new (std::nothrow) CProductRestrictionWrapper);
  if (!wrapper_ || !wrapper_->Init(product)) return RCMD_E_INIT_FAILED;
  if (const int status = FindRuleFile()) return status;
  productId_ = product;
  if (const int status = CreateParser()) return status;
  if (IsTrayHost()) StartMonitor();
  initialised_ = true;
  return RCMD_OK;
}

int CRcmdRestrictionManager::FindRuleFile() {
  wchar_t path[MAX_PATH];
  if (const int status = wrapper_->Restriction().GetInstallDir(path, MAX_PATH)) return status;
  if (!AppendToPath(path, L"lorvex.dat")) return RCMD_E_INVALID_ARG;
  ruleFilePath_ = path;
  return RCMD_OK;
}

// The parser is kept only once it has its sink.
int CRcmdRestrictionManager::CreateParser() {
  auto parser = CreateRcmdObject<IRcmdRestrictionParser>(IID_IRcmdRestrictionParser);
  if (!parser) return RCMD_E_NOT_READY;
  if (const int status = parser->Advise(this, &adviseCookie_)) return status;
  parser_ = std::move(parser);
  return RCMD_OK;
}

// If this fails the manager works all the same, without noticing changes of the rule file.
void CRcmdRestrictionManager::StartMonitor() {
  monitor_ = CreateRcmdObject<IRcmdConfigMonitor>(IID_IRcmdConfigMonitor);
  if (!monitor_) return;
  monitor_->SetNotifier(this);
  monitor_->Start(ruleFilePath_.c_str(), ruleFilePath_.size());
}

int CRcmdRestrictionManager::Uninit() {
  UniqueReference<IRcmdConfigMonitor> monitor;
  const int status = GuardMethod(lock_, [&] {
    initialised_ = ruleFileLoaded_ = channelPassDone_ = false;
    productId_ = kNoProduct;
    monitor = std::move(monitor_);
    if (parser_) parser_->Unadvise(adviseCookie_);
    parser_.Reset();
    wrapper_.reset();
    return RCMD_OK;
  });
  // Outside the lock, which the monitor's worker may be waiting for in OnConfigChanged.
  return monitor && monitor->Stop() != RCMD_OK ? RCMD_E_EXCEPTION : status;
}

int CRcmdRestrictionManager::QueryScene(int scene, SceneResult* result) {
  const CAutoLock hold(lock_);
  const int status = GuardMethod([&]() -> int {
    if (!initialised_) return RCMD_E_NOT_READY;
    if (EnsureLoaded() != RCMD_OK) return RCMD_E_FAILED;
    if (!IsWritable(result)) return RCMD_E_INVALID_ARG;
    *result = {};
    result_ = result;
    return QueryParser(scene, QUERY_SCENE_AND_LIMITS);
  });
  result_ = nullptr;
  return status;
}

int CRcmdRestrictionManager::LockStartPage(int scene, BOOL bLock) {
  return GuardMethod(lock_, [&]() -> int {
    if (!initialised_) return RCMD_E_NOT_READY;
    return wrapper_->Restriction().SetLockSPEnable(scene, LOCK_KIND_OWN, bLock);
  });
}

int CRcmdRestrictionManager::LockThirdPartyStartPages(int scene, DWORD lockMask, BOOL bLock) {
  return GuardMethod(lock_, [&]() -> int {
    if (!initialised_) return RCMD_E_NOT_READY;
    AdjustThirdPartyLockMask(&lockMask);
    return wrapper_->Restriction().SetLockSPEnable(scene, lockMask & ~LOCK_KIND_OWN, bLock);
  });
}

int CRcmdRestrictionManager::GetLockStates(int* mixed, LockStateEntry* entries, int* count) {
  return GuardMethod(lock_, [&]() -> int {
    if (!wrapper_ || !wrapper_->IsInitialised()) return RCMD_E_NOT_READY;
    return wrapper_->Restriction().GetLockStates(mixed, entries, count);
  });
}

// The channel pass is left to the next query.
int CRcmdRestrictionManager::OnConfigChanged(const wchar_t* /*path*/) {
  return GuardMethod(lock_, [&] {
    ruleFileLoaded_ = channelPassDone_ = false;
    return LoadRuleFile();
  });
}

int CRcmdRestrictionManager::LoadRuleFile() {
  if (!parser_) return RCMD_E_NOT_READY;
  const int status = parser_->LoadFile(ruleFilePath_.c_str(), ruleFilePath_.size());
  ruleFileLoaded_ = status == RCMD_OK;
  return status;
}

int CRcmdRestrictionManager::EnsureLoaded() {
  if (channelPassDone_) return RCMD_OK;
  if (!ruleFileLoaded_ && LoadRuleFile() != RCMD_OK) return RCMD_E_LOAD_FAILED;
  wrapper_->ResetChannelState();
  const int status = QueryParser(0, QUERY_CHANNELS);
  channelPassDone_ = status == RCMD_OK;
  return status;
}

// A product without channels and a scene without limits are both in order.
int CRcmdRestrictionManager::QueryParser(int scene, QueryKind kind) {
  const RuleQuery query = {productId_, scene, kind};
  const int status = parser_->Query(&query);
  return status == RCMD_E_NO_CHILDREN ? RCMD_OK : status;
}

// The parser calls this on the query's thread, which has the lock already. But any client can call it too.
int CRcmdRestrictionManager::OnDispatch(RuleRecord* record) {
  if (!IsReadable(record)) return RCMD_E_INVALID_ARG;
  return GuardMethod(lock_, [&] { return RouteRuleRecord(record); });
}

int CRcmdRestrictionManager::RouteRuleRecord(RuleRecord* record) {
  if (record->kind == QUERY_CHANNELS) return OnChannelRecord(record);
  if (record->kind == QUERY_SCENE_AND_LIMITS && record->level == LEVEL_ELEMENT) return OnSceneRecord(record);
  if (record->kind == QUERY_SCENE_AND_LIMITS && record->level == LEVEL_CHILD) return OnLimitRecord(record);
  return RCMD_E_BAD_KIND;
}

int CRcmdRestrictionManager::OnChannelRecord(RuleRecord* record) {
  if (!wrapper_) return RCMD_E_NOT_READY;
  if (const int status = ApplyChannelRule(record, *wrapper_)) return status;
  if (record->value) record->stop = TRUE;
  return RCMD_OK;
}

int CRcmdRestrictionManager::OnSceneRecord(RuleRecord* record) {
  if (!result_) return RCMD_E_NOT_READY;
  if (const int status = ApplySceneRule(record, *wrapper_)) return status;
  result_->allowedBits = record->value;
  if (record->code != RULE_PASSED) {
    result_->reason = ReasonOf(record->code);
    record->stop = TRUE;
  }
  return RCMD_OK;
}

int CRcmdRestrictionManager::OnLimitRecord(RuleRecord* record) {
  if (!result_) return RCMD_E_NOT_READY;
  if (const int status = ApplyLimitRule(record, *wrapper_)) return status;
  result_->reason = record->value;
  if (record->code != RULE_PASSED) {
    result_->allowedBits = 0;
    record->stop = TRUE;
  }
  return RCMD_OK;
}

}  // namespace plorvex
