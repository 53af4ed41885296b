// A sink and a notifier that live on the test's stack.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "plorvex/plorvex.h"

namespace plorvex::fixtures {

template <class Interface>
struct Uncounted : Interface {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

struct RecordingSink : Uncounted<IParseRestrictionDispatcher> {
  std::string log;  // "[<kind>.<level> <name>=<value> …]" for each record
  std::function<int(RuleRecord*)> then;

  int STDMETHODCALLTYPE OnDispatch(RuleRecord* record) override {
    log += '[' + std::to_string(record->kind) + '.' + std::to_string(record->level);
    for (int i = 0; i < record->count; ++i)
      log += std::string(" ") + record->pairs[i].name + '=' + record->pairs[i].value;
    log += ']';
    return then ? then(record) : 0;
  }
};

struct CountingNotifier : Uncounted<IRcmdCfgNotifier> {
  std::atomic<int> calls = 0;
  std::wstring lastPath;
  void (*then)() = nullptr;

  int STDMETHODCALLTYPE OnConfigChanged(const wchar_t* path) override {
    lastPath = path;
    ++calls;
    if (then) then();
    return 0;
  }
};

}  // namespace plorvex::fixtures
