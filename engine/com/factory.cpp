#include "engine/com/factory.h"

#include "engine/com/com_object.h"
#include "engine/com/manager_front.h"
#include "engine/manager/restriction_manager.h"
#include "engine/monitor/config_monitor.h"
#include "engine/parser/restriction_parser.h"
#include "platform/guard.h"
#include "platform/pointer_probe.h"

namespace plorvex {
namespace {

template <class T>
HRESULT Create(REFIID riid, void** ppv) {
  return Guard(E_OUTOFMEMORY, [&] { return (new ZDllComObject<ZComObject<T>>)->QueryInterface(riid, ppv); });
}

}  // namespace

HRESULT CreateRcmdObject(REFIID riid, void** ppv) {
  if (!IsWritable(ppv)) return E_INVALIDARG;
  if (riid == IID_IRcmdMgrHlp) return Create<CRcmdMgrHlp>(riid, ppv);
  if (riid == IID_IRcmdRestrictionParser) return Create<CRcmdRestrictionParser>(riid, ppv);
  if (riid == IID_IRcmdRestrictionManager) return Create<CRcmdRestrictionManager>(riid, ppv);
  if (riid == IID_IRcmdConfigMonitor) return Create<CRcmdConfigMonitor>(riid, ppv);
  *ppv = nullptr;
  return E_NOINTERFACE;
}

}  // namespace plorvex
