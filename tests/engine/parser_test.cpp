#include <set>

#include "engine/com/factory.h"
#include "tests/support/callbacks.h"
#include "tests/support/file_formats.h"
#include "tests/support/import_patch.h"
#include "tests/support/scratch_files.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

using namespace std::string_literals;

struct Parser {
  Parser() { REQUIRE(parser->Advise(&sink, &cookie) == 0); }

  int LoadBytes(const std::string& bytes) { return parser->LoadFile(WriteBytes(path, bytes).c_str(), path.size()); }
  int Load(const std::string& xml) { return LoadBytes(RuleFile(xml)); }
  int Query(RuleQuery query = {1, 1, 3}) {
    sink.log.clear();
    return parser->Query(&query);
  }

  ScratchFolder scratch;
  std::wstring path = scratch / L"lorvex.dat";
  RecordingSink sink;
  DWORD cookie = 0;
  UniqueReference<IRcmdRestrictionParser> parser = CreateRcmdObject<IRcmdRestrictionParser>(IID_IRcmdRestrictionParser);
};

std::string Attributes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=v";
  return text;
}

TEST_CASE_FIXTURE(Parser, "a query hands its elements to the sink in document order") {
  REQUIRE(Load(R"(<?xml version="1.0"?><!-- remark --><anything>
    <product type="10"><channel wrong="product"/></product>
    <product Type="1"/><product type="01"/><product type="3"/>
    <PRODUCT other="x" type="1st">
      <channel z="1" a="&lt;2"/><channel/><other a="b"/>text<Channel b="3"/>
      <RcmdLock>
        <scene type="12"><limit wrong="scene"/></scene>
        <scene type="1x" on="1"><limit id="5"/><other a="b"/><LIMIT id="6"/></scene>
        <scene type="1"/><scene type="-2"/><scene type="4"><other/></scene>
      </RcmdLock>
      <rcmdlock><scene type="9"/></rcmdlock>
    </PRODUCT>
    <product type="2"/></anything>)") == 0);

  const struct {
    RuleQuery query;
    int status;
    std::string log;
  } cases[] = {
      {{1, 0, 1}, 0, "[1.2 z=1 a=<2][1.2 b=3]"},
      {{1, 1, 3}, 0, "[3.1 type=1x on=1][3.2 id=5][3.2 id=6]"},
      {{1, 1, 2}, 0, "[2.1 type=1x on=1]"},
      {{1, 4, 3}, 0, "[3.1 type=4]"},
      {{1, -2, 3}, 19, "[3.1 type=-2]"},
      {{1, 9, 3}, 18},
      {{1, 1, 4}, 16},
      {{2, 1, 3}, 17},
      {{2, 1, 1}, 19},
      {{0, 1, 1}, 15},
      {{3, 1, 1}, 15},
      {{-1, 1, 4}, 15},
  };
  for (const auto& row : cases) {
    INFO(row.query.product, " ", row.query.scene, " ", row.query.kind);
    CHECK(Query(row.query) == row.status);
    CHECK(sink.log == row.log);
  }
}

TEST_CASE_FIXTURE(Parser, "a record holds 32 attributes and no more") {
  REQUIRE(Load(RulesXml("<scene type='1'><limit" + Attributes(32) + " /><limit" + Attributes(33) + " /></scene>")) ==
          0);
  CHECK(Query() == 20);
  CHECK(sink.log == "[3.1 type=1][3.2" + Attributes(32) + "]");
}

TEST_CASE_FIXTURE(Parser, "a sink can end the walk, for the sinks after it too") {
  REQUIRE(Load(RulesXml("<scene type='1'><limit id='1'/></scene>")) == 0);
  RecordingSink second;
  DWORD secondCookie = 0;
  REQUIRE(parser->Advise(&second, &secondCookie) == 0);

  const std::pair<int (*)(RuleRecord*), int> cases[] = {
      {[](RuleRecord* record) { return record->stop = TRUE, 0; }, 0},
      {[](RuleRecord*) { return 77; }, 77},
      {[](RuleRecord*) -> int { throw 1; }, 4},
  };
  for (const auto& [then, status] : cases) {
    sink.then = then;
    CHECK(Query() == status);
    CHECK(sink.log == "[3.1 type=1]");
    CHECK(second.log == "");
  }

  sink.then = [](RuleRecord* record) { return record->value += 5, 0; };
  second.then = [](RuleRecord* record) { return record->level == 2 ? record->value : 0; };
  CHECK(Query() == 5);
}

TEST_CASE_FIXTURE(Parser, "each sink gets a cookie of its own, and the host's rand is left alone") {
  std::srand(1);
  const int expected = std::rand();
  std::srand(1);
  std::vector<RecordingSink> sinks(32768);
  std::set<DWORD> cookies = {cookie};
  for (int i = 1; i < 32768; ++i) {
    if (DWORD next = 0; parser->Advise(&sinks[i], &next) == 0) cookies.insert(next);
  }
  CHECK(std::rand() == expected);
  CHECK(cookies.size() == 32768);
  CHECK(*cookies.rbegin() == 32767);

  DWORD next = 0;
  CHECK(parser->Advise(&sink, &next) == 0xB0001);
  CHECK(parser->Advise(&sinks[0], &next) == 0xB0002);
  CHECK(parser->Unadvise(500) == 0);
  CHECK(parser->Unadvise(500) == 1);
  CHECK(parser->Advise(&sinks[0], &next) == 0);
  CHECK(next == 500);
}

TEST_CASE_FIXTURE(Parser, "bad arguments give 1, and so does a record that no sink takes") {
  CHECK(parser->Advise(nullptr, &cookie) == 1);
  CHECK(parser->Advise(&sink, WildPointer<DWORD>()) == 1);
  CHECK(parser->Query(WildPointer<RuleQuery>()) == 1);
  CHECK(parser->LoadFile(nullptr, 5) == 1);
  CHECK(parser->LoadFile(L"x", 0) == 1);
  CHECK(parser->LoadFile(L"x", -1) == 1);

  auto* page = static_cast<wchar_t*>(
      VirtualAlloc(VirtualAlloc(nullptr, 8192, MEM_RESERVE, PAGE_READWRITE), 4096, MEM_COMMIT, PAGE_READWRITE));
  CHECK(parser->LoadFile(page + 2048 - 4, 4) == 11);
  CHECK(parser->LoadFile(page + 2048 - 4, 5) == 1);
  VirtualFree(page, 0, MEM_RELEASE);

  CHECK(Query() == 15);
  REQUIRE(Load(RulesXml("<scene type='1'/>")) == 0);
  CHECK(parser->Unadvise(cookie) == 0);
  CHECK(Query() == 1);
}

TEST_CASE_FIXTURE(Parser, "a file that cannot be read leaves the rules in place") {
  CHECK(parser->LoadFile(path.c_str(), path.size()) == 11);
  REQUIRE(
      LoadBytes(
          "\x66\x28\x64\x66\x2A\x28\x35\x3E\x2F\x39\x2E\x7A\x2E\x23\x2A\x3F\x67\x7D\x6B\x7D\x75\x64\x66\x75\x28\x64") ==
      0);
  {
    const UniqueHandle writer(
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    CHECK(parser->LoadFile(path.c_str(), path.size()) == 13);
  }
  static ULONGLONG claimedSize;
  for (const ULONGLONG size : {0xFFFFFFFFull, 0xFFFFFFFEull, 0x100000004ull, 100ull}) {
    claimedSize = size;
    PATCH_IMPORT(GetFileSize, [](HANDLE, DWORD* high) -> DWORD { return *high = claimedSize >> 32, claimedSize; });
    CHECK(Load("<r/>") == 13);
  }
  CHECK(Load("") == 13);
  CHECK(Query() == 17);
}

TEST_CASE_FIXTURE(Parser, "a damaged text gives 14, however its nesting is dressed") {
  CHECK(Load(Repeat("<a>", 256) + Repeat("</a>", 256)) == 0);
  CHECK(Load(Repeat("<a>", 257) + Repeat("</a>", 257)) == 14);
  CHECK(Load("<a>" + Repeat("<b c='<d>'/><!--<e>--><![CDATA[<f>]]>", 1000) + "</a>") == 0);

  const std::string utf8 = "\xEF\xBB\xBF";
  for (const std::string level : {"<a>", "<a><!--</a>-->", "<a b='/>'>", "<a><![CDATA[</a>]]>", "<a>&#x</a>x41;",
                                  "<a>\xF0</a", "<a b='\xC2'/>'>", "<a><?xml version='></a>'?>"}) {
    INFO(level);
    CHECK(Load(utf8 + Repeat(level, 50'000)) == 14);
  }
  for (const std::string& xml : {"text"s, "<a><b></a>"s, "<a>\0</a>"s, utf8 + "<a>\xF0", utf8 + "<a>\xC2\0</a>"s}) {
    INFO(xml);
    CHECK(Load(xml) == 14);
  }
}

}  // namespace
}  // namespace plorvex::fixtures
