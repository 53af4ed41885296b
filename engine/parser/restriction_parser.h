#pragma once

#include <tinyxml.h>

#include <map>

#include "platform/critical_section.h"
#include "plorvex/interfaces.h"

namespace plorvex {

// Holds the rule file and walks it on request. What the elements mean is for the sinks to know.
class CRcmdRestrictionParser : public IRcmdRestrictionParser {
 public:
  int STDMETHODCALLTYPE Advise(IParseRestrictionDispatcher* sink, DWORD* cookie) override;
  int STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  int STDMETHODCALLTYPE LoadFile(const wchar_t* path, int length) override;
  int STDMETHODCALLTYPE Query(const RuleQuery* query) override;
  virtual ~CRcmdRestrictionParser() = default;

 protected:
  void* FindInterface(REFIID riid);

 private:
  DWORD TakeUnusedCookie();

  const TiXmlElement* FindProduct(int product) const;
  int Walk(const RuleQuery& query) const;
  int DispatchScene(const TiXmlElement& product, int scene, int kind) const;
  int DispatchChildren(const TiXmlElement& parent, const char* childName, int kind) const;
  int DispatchElementAttributes(const TiXmlElement& element, int kind, RuleLevel level) const;
  int DispatchToSinks(RuleRecord* record) const;

  TiXmlDocument document_;
  std::map<DWORD, IParseRestrictionDispatcher*> sinks_;  // by cookie; no references held
  DWORD lastCookie_ = 0;
  CCritSec lock_{kContendedSpinCount};
};

}  // namespace plorvex
