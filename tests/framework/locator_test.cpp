#include <cstring>

#include "framework/locator/directory_format.h"
#include "framework/locator/pipe_lookup.h"
#include "framework/locator/service_names.h"
#include "framework/locator/service_settings.h"
#include "framework/locator/transport_codes.h"
#include "tests/support/import_patch.h"
#include "tests/support/private_registry.h"
#include "tests/support/scratch_files.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

TEST_CASE("the first settings file with a value wins") {
  const ScratchFolder scratch;
  static std::wstring hostPath, modulePath;
  hostPath = scratch / L"host\\a.b" + std::wstring(150, L'x') + L".exe";
  modulePath = scratch / L"module\\" + std::wstring(250, L'm');  // longer than the first buffer
  PATCH_IMPORT(GetModuleFileNameW, [](HMODULE module, wchar_t* buffer, DWORD size) -> DWORD {
    return (module ? modulePath : hostPath).copy(buffer, size);
  });
  const std::wstring ownFile = scratch / L"host\\a.b" + std::wstring(150, L'x') + L"_sp.xcf";

  CHECK(GetMappedServiceName(L"A") == L"A");
  CHECK(GetSPRootRegPath() == L"SOFTWARE\\Corvane\\QenCommon\\SP_ROOT\\");

  WriteBytes(ownFile, "[SPCfg]\nA=own\nB=\n[SPRoot]\nSPRoot=never");
  WriteBytes(scratch / L"module\\wyvcomm.dat", "[SPCfg]\nA=module\nB=module\nC=module\n[SPRoot]\nSPRoot=module");
  CHECK(GetSPRootRegPath() == L"module\\");

  WriteBytes(scratch / L"host\\wyvcomm.dat", "[SPCfg]\nA=host\nB=host\n[SPRoot]\nSPRoot=host\\");
  CHECK(GetMappedServiceName(L"A") == L"own");
  CHECK(GetMappedServiceName(L"B") == L"host");
  CHECK(GetMappedServiceName(L"C") == L"module");
  CHECK(GetSPRootRegPath() == L"host\\");

  hostPath.clear();  // the system does not tell
  CHECK(GetMappedServiceName(L"A") == L"module");
}

TEST_CASE("the directory's name comes from the root and the boot time") {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"SOFTWARE\\Corvane\\QenCommon\\SP_ROOT\\", L"400a2ed0-de48-534c-3961-90b4a69aa96ahbq"},
      {L"Abcdefgh\\", L"3af7b1eb-e53e-1e12-2f7d-33f6fa291f9fvmv"},
      {L"Abc\\", L"9f4c8111-5a5f-0187-0000-000000000000vmv"},
      {L"A\\", L"9f728111-0000-0000-0000-000000000000"},
  };
  for (const auto& [root, name] : cases) CHECK(BuildServiceDirectoryName(root, 0x01DB5A3C9F2E8170) == name);
}

TEST_CASE("a service key holds the CRC of the whole lower-cased name and its masked start") {
  const BYTE shortKey[40] = {5, 0x62, 0x7F, 0x4F, 0x4A, 0x5F};
  const ServiceKey key = BuildServiceKeyW(L"Sv\u0143");
  CHECK(std::memcmp(&key, shortKey, sizeof key) == 0);

  const ServiceKey longKey = BuildServiceKey(std::string(40, 'A'));
  CHECK(std::string(reinterpret_cast<const char*>(&longKey), sizeof longKey) == "\x27\x1E\x65" + std::string(37, 0x5D));
}

TEST_CASE("the slot scan skips what is not usable and ends at the first empty slot") {
  const ServiceKey key = BuildServiceKey("service");
  ServiceDirectoryLayout directory = {};
  int next = 0;
  for (const DWORD flags : {0x0, 0x3, 0x6}) directory.slots[next++] = {flags, key};
  directory.slots[3] = {0x2, BuildServiceKey("other")};
  directory.slots[5] = {0x12, key};
  CHECK(FindServiceSlot(key, directory) == nullptr);
  directory.slots[4].unused[3] = 1;
  CHECK(FindServiceSlot(key, directory) == &directory.slots[5]);
}

TEST_CASE("the registry names a pipe by a short REG_SZ") {
  const PrivateRegistry registry;
  std::wstring pipe;
  CHECK(GetPipeNameFromRegistry(L"Svc", pipe) == WYVIPC_E_REG_KEY_NOT_FOUND);
  const Key key(SpRootRegPath() + L"Svc");
  CHECK(GetPipeNameFromRegistry(L"Svc", pipe) == WYVIPC_E_REG_VALUE_INVALID);
  key.Set(L"Name", L"name", REG_EXPAND_SZ);
  CHECK(GetPipeNameFromRegistry(L"Svc", pipe) == WYVIPC_E_REG_VALUE_INVALID);
  key.Set(L"Name", std::wstring(127, L'n'));
  CHECK(GetPipeNameFromRegistry(L"Svc", pipe) == WYVIPC_E_REG_VALUE_INVALID);
  key.Set(L"Name", std::wstring(126, L'n'));
  CHECK(GetPipeNameFromRegistry(L"Svc", pipe) == 0);
  CHECK(pipe == L"\\\\.\\Pipe\\" + std::wstring(126, L'n'));

  const std::wstring tooLong(MAX_PATH - SpRootRegPath().size(), L's');
  Key(SpRootRegPath() + tooLong).Set(L"Name", L"name");
  CHECK(GetPipeNameFromRegistry(tooLong, pipe) == WYVIPC_E_REG_KEY_NOT_FOUND);
}

}  // namespace
}  // namespace plorvex::fixtures
