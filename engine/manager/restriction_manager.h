#pragma once

#include <memory>
#include <string>

#include "engine/rules/restriction_wrapper.h"
#include "platform/critical_section.h"
#include "platform/unique_resource.h"
#include "plorvex/interfaces.h"

namespace plorvex {

// Ties the engine together: it is the sink of its parser and, in the tray process, the notifier of its monitor.
// One lock guards every member. It is held over each whole method, service calls included.
class CRcmdRestrictionManager : public IRcmdRestrictionManager,
                                public IParseRestrictionDispatcher,
                                public IRcmdCfgNotifier {
 public:
  int STDMETHODCALLTYPE Init(int product) override;
  int STDMETHODCALLTYPE Uninit() override;
  int STDMETHODCALLTYPE QueryScene(int scene, SceneResult* result) override;
  int STDMETHODCALLTYPE LockStartPage(int scene, BOOL bLock) override;
  int STDMETHODCALLTYPE LockThirdPartyStartPages(int scene, DWORD lockMask, BOOL bLock) override;
  int STDMETHODCALLTYPE GetLockStates(int* mixed, LockStateEntry* entries, int* count) override;
  virtual ~CRcmdRestrictionManager() { CRcmdRestrictionManager::Uninit(); }

  int STDMETHODCALLTYPE OnDispatch(RuleRecord* record) override;
  int STDMETHODCALLTYPE OnConfigChanged(const wchar_t* path) override;

 protected:
  void* FindInterface(REFIID riid);

 private:
  static constexpr int kNoProduct = -1;

  int Initialise(int product);
  int FindRuleFile();
  int CreateParser();
  void StartMonitor();

  int LoadRuleFile();
  int EnsureLoaded();
  int QueryParser(int scene, QueryKind kind);

  int RouteRuleRecord(RuleRecord* record);
  int OnChannelRecord(RuleRecord* record);
  int OnSceneRecord(RuleRecord* record);
  int OnLimitRecord(RuleRecord* record);

  bool initialised_ = false;
  bool ruleFileLoaded_ = false;
  bool channelPassDone_ = false;
  int productId_ = kNoProduct;
  DWORD adviseCookie_ = 0;
  std::unique_ptr<CProductRestrictionWrapper> wrapper_;
  SceneResult* result_ = nullptr;  // the caller's, during a scene query only
  CCritSec lock_{kContendedSpinCount};
  std::wstring ruleFilePath_;
  UniqueReference<IRcmdRestrictionParser> parser_;
  UniqueReference<IRcmdConfigMonitor> monitor_;
};

}  // namespace plorvex
