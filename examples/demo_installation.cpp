// Stands in for an installed suite, so that the host in host.cpp has something to ask about. A real host needs none of
// this.
#include <cstdio>

#include "engine/support/file_contents.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/made_up_installation.h"

int RunHost(const wchar_t* dllPath);

int main() {
  using namespace plorvex;
  using namespace plorvex::fixtures;

  std::string rules;
  const std::wstring samplePath = GetModuleFolder(kHostModule) + L"sample_rules.xml";
  Require(ReadWholeFile(samplePath.c_str(), MAXDWORD, &rules), "read the sample rules");

  MadeUpInstallation suite;
  suite.WriteRules(rules);
  suite.InstallProducts({1});
  Key(L"Software\\Corvane\\QenCommon").Set(L"InstallTime", DateDaysAgo(10) + L" 12:00:00");

  const int status = RunHost(LoadedDll::BuiltPath().c_str());
  if (status != 0) std::fprintf(stderr, "The host failed with code %#x.\n", status);
  return status != 0;
}
