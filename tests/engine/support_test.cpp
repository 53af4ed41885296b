#include <shlwapi.h>

#include "engine/support/ini_reader.h"
#include "engine/support/paths.h"
#include "engine/support/pb_file.h"
#include "engine/support/register_key.h"
#include "platform/reg_key.h"
#include "tests/support/import_patch.h"
#include "tests/support/private_registry.h"
#include "tests/support/scratch_files.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

using namespace std::string_literals;

TEST_CASE("a settings file is parsed line by line from its first bracket") {
  constexpr int kRefused = -99, kDefault = 5;
  const struct {
    std::string bytes;
    int value;  // of [main] ut
    TextEncoding encoding = TextEncoding::Ansi;
  } cases[] = {
      {"junk [ MAIN ]\r\n\r\n  Ut  =  -12x \r", -12},
      {"[main]\nut=1\n[a=b]\nut=2\n[main]\nut=3=4", 3},
      {"[main]\nut=", 0},
      {"[main]\nut\t=1", kDefault},
      {"[main]\n;ut=1", kDefault},
      {"[main=\nut=1", kDefault},
      {"[main]\nut=1\0\nrubbish"s, 1},
      {"[main]\nut=1\n; a comment", kRefused},
      {"[main]\n =1", kRefused},
      {"[  ]\nut=1", kRefused},
      {"ut=1", kRefused},
      {"[=", kRefused},
      {"\xEF\xBB\xBF[main]\nut=\xE3\x80\x80\n\xE3\x80\x80\nut=2", 2, TextEncoding::Utf8},
      {"\xFF\xFE[\0m\0a\0i\0n\0]\0\n\0u\0t\0=\0"
       "7\0"
       "8"s,
       7, TextEncoding::Utf16},
      {"[main]\nut=1", kRefused, TextEncoding{4}},
      {std::string(0x200000 - 11, ' ') + "[main]\nut=1", 1},
      {std::string(0x200000 - 10, ' ') + "[main]\nut=1", kRefused},
  };
  const ScratchFolder scratch;
  IniReader reader;
  for (const auto& row : cases) {
    INFO(row.bytes.substr(0, 50));
    reader = {};
    const bool loaded = reader.LoadFile(WriteBytes(scratch / L"a.ini", row.bytes).c_str(), row.encoding);
    CHECK((loaded ? reader.GetInt(L"Main", L"UT", kDefault) : kRefused) == row.value);
  }

  REQUIRE(reader.ParseText(L"[old]\nkey=1"));
  REQUIRE(reader.LoadFile(WriteBytes(scratch / L"a.ini", "[new]").c_str(), TextEncoding::Ansi));
  CHECK(reader.GetInt(L"old", L"key", kDefault) == kDefault);
}

TEST_CASE("a scrambled file is UTF-8 under one key byte") {
  const ScratchFolder scratch;
  const std::wstring path = scratch / L"a.dat";
  CStringW text;
  CHECK_FALSE(LoadXorScrambledTextFile(path.c_str(), &text));
  CHECK_FALSE(LoadXorScrambledTextFile(WriteBytes(path, "").c_str(), &text));
  CHECK(LoadXorScrambledTextFile(WriteBytes(path, "\xFC\x64\x0E\xFA").c_str(), &text));
  CHECK(text == L"[\u00E9]");

  PATCH_IMPORT(FindFirstFileW, [](const wchar_t* name, WIN32_FIND_DATAW* entry) {
    const HANDLE search = UNPATCHED(FindFirstFileW)(name, entry);
    entry->nFileSizeLow = 0xFFFFFFFF;
    return search;
  });
  CHECK_FALSE(LoadXorScrambledTextFile(path.c_str(), &text));
}

TEST_CASE("the three readers of registry texts differ in what they take") {
  const PrivateRegistry registry;
  const Key key(L"key");
  CZANRegisterKey lenient;
  CRegKey strict;
  REQUIRE(RegOpenKeyW(HKEY_LOCAL_MACHINE, L"key", &lenient.key) == 0);
  REQUIRE(strict.Open(HKEY_LOCAL_MACHINE, L"key", KEY_READ) == 0);

  const std::wstring fails = L"fails";
  const struct {
    DWORD type;
    std::wstring data, lenient, strict, whole;
  } cases[] = {
      {REG_SZ, L"abc\0"s, L"abc", L"abc", L"abc"},
      {REG_SZ, L"abcdefgh\0"s, L"abcd", fails, L"abcdefgh"},
      {REG_SZ, L"ab", L"ab", fails, L"ab"},
      {REG_SZ, L"abcde", L"abcd", fails, L"abcde"},
      {REG_SZ, L"", L"", L"", L""},
      {REG_EXPAND_SZ, L"%OS%\0"s, fails, L"%OS%", L"%OS%"},
      {REG_BINARY, L"a\0"s, fails, fails, fails},
  };
  for (const auto& row : cases) {
    INFO(row.data);
    key.SetBytes(L"value", row.type, {reinterpret_cast<const char*>(row.data.data()), row.data.size() * 2});
    wchar_t buffer[] = L"????";
    CHECK((lenient.QueryStringValue(L"value", buffer, std::size(buffer)) ? buffer : fails) == row.lenient);
    CHECK((strict.QueryStringValue(L"value", buffer) == 0 ? buffer : fails) == row.strict);
    CStringW whole;
    CHECK((QueryRegStringValue(&lenient.key, L"value", &whole) ? whole.c_str() : fails) == row.whole);
  }

  DWORD number = 0;
  key.Set(L"value", L"A").SetBytes(L"wide", REG_QWORD, "12345678");
  CHECK(lenient.QueryDWORDValue(L"value", &number));
  CHECK_FALSE(lenient.QueryDWORDValue(L"wide", &number));
  CHECK(number == 'A');
}

TEST_CASE("paths are cut at their separators, and folders are made with their parents") {
  const struct {
    std::wstring path, folder, parent, terminated;
  } cases[] = {
      {L"C:\\a/b", L"C:\\", L"C:", L"C:\\a/b\\"},
      {L"C:\\a\\", L"C:\\a\\", L"C:\\a", L"C:\\a\\"},
      {L"a/b/", L"a/b/", L"", L"a/b/"},
      {L"name", L"", L"", L"name\\"},
  };
  for (const auto& row : cases) {
    std::wstring parent = row.path, terminated = row.path;
    RemoveLastPathComponent(parent);
    EnsureTrailingBackslash(terminated);
    CHECK(GetFolderOfPath(row.path.c_str()) == row.folder);
    CHECK(parent == row.parent);
    CHECK(terminated == row.terminated);
  }

  const ScratchFolder scratch;
  CHECK(CreateDirectoryRecursive((scratch / L"a\\b\\c").c_str()));
  CHECK(PathIsDirectoryW((scratch / L"a\\b\\c").c_str()));
  CHECK(CreateDirectoryRecursive(WriteBytes(scratch / L"file", "").c_str()));
  CHECK_FALSE(CreateDirectoryRecursive((scratch / L"file\\below").c_str()));
}

TEST_CASE("a file object writes, seeks and reads") {
  const ScratchFolder scratch;
  const std::wstring path = scratch / L"file";
  const UniqueReference<IPbFile> file = PbFile::Create();
  char buffer[8] = {};
  DWORD count = 0;
  __int64 number = 0;

  CHECK(file->Open(nullptr, 0) == E_INVALIDARG);
  CHECK(file->Open(path.c_str(), 0) == E_FAIL);
  for (const HRESULT withoutFile :
       {file->Read(buffer, 1, &count), file->Write("a", 1, &count), file->GetPosition(&number),
        file->SetSize(0, nullptr), file->GetSize(&number), file->Flush(), file->ReadAt(0, nullptr, 0, &count)}) {
    CHECK(withoutFile == E_FAIL);
  }

  REQUIRE(file->Open(path.c_str(), PB_FILE_WRITE | PB_FILE_CREATE | PB_FILE_DENY_WRITE) == S_OK);
  CHECK(PbFile::Create()->Open(path.c_str(), PB_FILE_WRITE) == E_FAIL);
  CHECK(PbFile::Create()->Open(path.c_str(), 0) == S_OK);
  CHECK(file->Write("abcdefg", 7, &count) == S_OK);
  CHECK(file->Flush() == S_OK);
  CHECK(file->SetSize(5, &number) == S_OK);
  CHECK(number == 5);
  CHECK(file->Seek(-1, FILE_BEGIN, &number) == E_FAIL);
  CHECK(file->Seek(-1, FILE_END, &number) == S_OK);
  CHECK(number == 4);
  CHECK(file->Read(buffer, 0, &count) == S_OK);
  CHECK(file->ReadAt(1, buffer, 0, &count) == E_INVALIDARG);
  CHECK(file->ReadAt(2, buffer, sizeof buffer, &count) == S_OK);
  CHECK(std::string(buffer, count) == "cde");
  CHECK(file->GetPosition(&number) == S_OK);
  CHECK(number == 5);

  wchar_t copy[MAX_PATH] = L"untouched";
  DWORD length = path.size();
  CHECK(file->GetPath(copy, &length) == S_OK);
  CHECK(copy == L"untouched"s);
  CHECK(file->GetPath(copy, &length) == S_OK);
  CHECK(copy == path);
}

TEST_CASE("a temporary file goes with the last reference") {
  const ScratchFolder scratch;
  const std::wstring path = scratch / L"file";
  UniqueReference<IPbFile> file = PbFile::Create();
  REQUIRE(file->Open(path.c_str(), PB_FILE_TEMPORARY) == S_OK);

  void* second = nullptr;
  CHECK(file->QueryInterface(IID_IRcmdMgrHlp, &second) == E_NOINTERFACE);
  REQUIRE(file->QueryInterface(IID_IPbFile, &second) == S_OK);
  file.Reset();
  CHECK(PathFileExistsW(path.c_str()));
  CHECK(static_cast<IPbFile*>(second)->Release() == 0);
  CHECK_FALSE(PathFileExistsW(path.c_str()));
}

}  // namespace
}  // namespace plorvex::fixtures
