#include "engine/com/factory.h"

#include "engine/com/com_object.h"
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
  if (riid == IID_IRcmdRestrictionParser) return Create<CRcmdRestrictionParser>(riid, ppv);
  *ppv = nullptr;
  return E_NOINTERFACE;
}

}  // namespace plorvex
