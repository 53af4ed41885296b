#include "engine/product/product_detector.h"

#include <shlwapi.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "engine/product/console_user.h"
#include "engine/product/product_container.h"
#include "engine/support/paths.h"
#include "engine/support/text_parsing.h"
#include "engine/support/xml_cursor_document.h"
#include "platform/modules.h"

namespace plorvex {
namespace {

// Null for any other name, one in lower case included.
HKEY FindRegistryRoot(std::wstring_view name) {
  const struct {
    std::wstring_view shortName, longName;
    HKEY root;
  } hkeyNames[] = {
      {L"HKCR", L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},     {L"HKCU", L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
      {L"HKLM", L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},   {L"HKU", L"HKEY_USERS", HKEY_USERS},
      {L"HKCC", L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
  };
  for (const auto& row : hkeyNames) {
    if (name == row.shortName || name == row.longName) return row.root;
  }
  return nullptr;
}

// In a service, the current user that a rule means is the one at the console.
RegistryLocation ReadLocation(const XmlCursorDocument& xml, const std::wstring& consoleUserSid) {
  const HKEY root = FindRegistryRoot(xml.GetAttribute("hkey"));
  if (root != HKEY_CURRENT_USER || consoleUserSid.empty()) return {root, xml.GetAttribute("path")};
  return {HKEY_USERS, consoleUserSid + L'\\' + xml.GetAttribute("path")};
}

bool LoadProductInformation(XmlCursorDocument* xml) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(kHostModule, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  PathRemoveFileSpecW(path);

  std::string payload;
  return AppendToPath(path, L"data\\productinfo.dat") && ScrambledFileReader().Load(path, &payload) &&
         xml->LoadString(std::move(payload));
}

}  // namespace

void ProductDetector::Load() {
  XmlCursorDocument xml;
  if (!LoadProductInformation(&xml)) return;
  fileRules_.clear();
  pathRules_.clear();

  xml.MoveToRoot();
  if (!xml.MoveToChild("product")) return;
  std::wstring consoleUserSid;
  if (IsRunningAsSystem()) GetConsoleUserSidString(&consoleUserSid);

  int productId = 0;
  do {
    // A product without an id continues the one before it.
    const CStringW id = xml.GetAttribute("id");
    const wchar_t* digits = id.c_str();
    productId = ScanNumber(&digits).value_or(productId);
    AddProduct(xml, productId, consoleUserSid);
  } while (xml.MoveToNextSibling("product"));
  MergePathRules();
}

void ProductDetector::AddProduct(XmlCursorDocument& xml, int productId, const std::wstring& consoleUserSid) {
  const auto addFileRule = [&] {
    fileRules_.push_back(
        {ReadLocation(xml, consoleUserSid), xml.GetAttribute("key"), xml.GetAttribute("exe"), productId});
  };
  const auto addPathRule = [&] {
    ProductPathRule rule = {ReadLocation(xml, consoleUserSid)};
    xml.VisitChildren("item", [&] { rule.keywords.push_back({xml.GetAttribute("keyword").MakeLower(), productId}); });
    if (!rule.keywords.empty()) pathRules_.push_back(std::move(rule));
  };
  xml.VisitFirstChild("method1", [&] { xml.VisitChildren("file", addFileRule); });
  xml.VisitFirstChild("method2", [&] { xml.VisitChildren("path", addPathRule); });
}

// The first rule on each key takes the keywords of the others, so that the key is enumerated once.
void ProductDetector::MergePathRules() {
  std::map<RegistryLocation, ProductPathRule*> firstRules;
  for (ProductPathRule& rule : pathRules_) {
    ProductPathRule* first = firstRules.try_emplace(rule.key, &rule).first->second;
    rule.merged = first != &rule;
    if (rule.merged) std::ranges::move(rule.keywords, std::back_inserter(first->keywords));
  }
}

DWORD ProductDetector::Detect() const {
  ProductMask found = 0;
  for (const ProductFileRule& rule : fileRules_) rule.Check(&found);
  for (const ProductPathRule& rule : pathRules_) {
    if (!rule.merged) rule.Check(&found);
  }
  return static_cast<DWORD>(found);
}

}  // namespace plorvex
