#include "tests/support/made_up_installation.h"

#include <json/reader.h>

#include <ctime>

#include "plorvex/lock_kinds.h"
#include "tests/support/file_formats.h"

namespace plorvex::fixtures {

MadeUpInstallation::MadeUpInstallation() {
  Key(L"software\\corvane\\antivirus").Set(L"ProgramPath", folder.Path());
  Key(L"software\\corvane\\antivirus\\Setup")
      .Set(L"tid1", L"10")
      .Set(L"tid2", L"20")
      .Set(L"tod1", L"30")
      .Set(L"tod2", L"40");
  service.Register(L"OrmCommunicateSP");
  service.AnswerBy([this](const std::string& request) { return Serve(request); });
}

void MadeUpInstallation::WriteRules(const std::string& xml) const { WriteBytes(folder / L"lorvex.dat", RuleFile(xml)); }

void MadeUpInstallation::InstallProducts(const std::vector<int>& productIds) {
  const Key program(L"software\\Programs\\Some Browser");
  std::string products;
  for (const int id : productIds) {
    products +=
        "<product id='" + std::to_string(id) +
        R"('><method2><path hkey='HKLM' path='software\Programs'><item keyword='browser'/></path></method2></product>)";
  }
  productInfo_.emplace(L"data\\productinfo.dat", ProductInfoFile("<products>" + products + "</products>"));
}

Answer MadeUpInstallation::Serve(const std::string& request) {
  Json::Value document;
  Json::Reader().parse(request.substr(request.find('{')), document);
  Json::Value& first = document["root"]["request"]["param_1"];
  Json::Value& second = document["root"]["request"]["param_2"];
  const auto calls = [&](const std::string& method) {
    return request.starts_with("/OrmCommunicateSP/" + method + '?');
  };

  if (calls("GetCurrentLocaltionInfo")) return Result('"' + location + '"');
  if (calls("OrmSplIPC")) {
    const std::string key = second["key"].asString();
    if (first == "21") settings[key] = second["value"].asString();
    return Result(R"({"value":")" + (settings.contains(key) ? settings[key] : second["default"].asString()) + "\"}");
  }
  if (calls("SrvSetLockSPEnable")) {
    const DWORD mask = std::stoul(first["dwMask"].asString());
    const bool lock = first["bLock"] != "0";
    std::string& held = settings[mask == LOCK_KIND_OWN ? "locksp" : "3rdsp_lock"];
    const DWORD before = std::atoi(held.c_str());
    held = std::to_string(mask == LOCK_KIND_OWN ? lock : lock ? before | mask : before & ~mask);
  }
  return Result(R"("1")");
}

std::wstring DateDaysAgo(int days) {
  const std::time_t now = std::time(nullptr);
  std::tm date = *std::localtime(&now);
  date.tm_mday -= days;
  date.tm_hour = 12;
  std::mktime(&date);
  return std::to_wstring(date.tm_year + 1900) + L'-' + std::to_wstring(date.tm_mon + 1) + L'-' +
         std::to_wstring(date.tm_mday);
}

}  // namespace plorvex::fixtures
