#include <cstring>
#include <optional>

#include "framework/binding/named_exchangers.h"
#include "tests/support/file_formats.h"
#include "tests/support/import_patch.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

using namespace std::string_literals;
using StringMap = std::map<std::string, std::string>;

std::string TextOf(const ZdomContext& ctx) {
  std::string text;
  ctx.Document().Write(text);
  return text;
}

// The JSON of one value.
template <class T>
std::string Written(ZdomWriter<T>& write, const T& value) {
  ZdomContext ctx;
  REQUIRE(ctx.Create() == 0);
  REQUIRE(write(&ctx, &value) == 0);
  const std::string text = TextOf(ctx);
  return text.substr(std::strlen(R"({"root":)"), text.size() - std::strlen("{\"root\":}\n"));
}

template <class T>
int Read(ZdomReader<T>& read, const std::string& json, T* value) {
  ZdomContext ctx;
  REQUIRE(ctx.Load((R"({"root":)" + json + '}').c_str()) == 0);
  return read(&ctx, value);
}

template <class T>
void CheckNumbers(ZdomReader<T>& read, std::initializer_list<std::pair<std::string, std::optional<T>>> cases) {
  for (const auto& [text, expected] : cases) {
    INFO(std::string(text));
    const T before = expected == T{1} ? T{0} : T{1};
    T value = before;
    CHECK(Read(read, '"' + text + '"', &value) == (expected ? 0 : ZDOM_E_CONVERSION_FAILED));
    CHECK(value == expected.value_or(before));
  }
}

TEST_CASE("a document is one line with its members in byte order") {
  ZdomContext ctx;
  REQUIRE(ctx.Create() == 0);
  CHECK(TextOf(ctx) == "{\"root\":null}\n");
  for (const char* path : {"b/\xC3\xA9/", "b/Z", "a//c"}) const JsonPathScope scope(&ctx, path, kWrite);
  CHECK(TextOf(ctx) == "{\"root\":{\"a\":{\"\":{\"c\":null}},\"b\":{\"Z\":null,\"\xC3\xA9\":null}}}\n");
}

TEST_CASE("a loaded text is read from its first member, or fails with a code") {
  const struct {
    std::string text;
    int status;
  } cases[] = {
      {R"({"z":"9","a":/* remark */"1"} trailing)", 0},
      {"{}", ZDOM_E_NO_ROOT},
      {"null", ZDOM_E_NO_ROOT},
      {R"(["1"])", ZDOM_E_NO_ROOT},
      {"7", ZDOM_E_NO_ROOT},
      {"", ZDOM_E_PARSE_FAILED},
      {R"({"a":)", ZDOM_E_PARSE_FAILED},
      {Repeat("[", 100) + Repeat("]", 100), ZDOM_E_NO_ROOT},
      {Repeat("[", 101) + Repeat("]", 101), ZDOM_E_PARSE_FAILED},
      {Repeat(R"({"a":[)", 50'000), ZDOM_E_PARSE_FAILED},
  };
  for (const auto& row : cases) {
    INFO(row.text.substr(0, 40));
    ZdomContext ctx;
    int value = 0;
    CHECK(ctx.Load(row.text.c_str()) == row.status);
    CHECK(ZdomReadInt(&ctx, &value) == (row.status == 0 ? 0 : ZDOM_E_NO_CURSOR));
    CHECK(value == (row.status == 0));
  }
}

TEST_CASE("a lack of memory inside jsoncpp does not pass for a damaged text") {
  const auto load = [] {
    // The copy of the member's name.
    PATCH_IMPORT(malloc, [](size_t size) { return size == sizeof "name" ? nullptr : UNPATCHED(malloc)(size); });
    ZdomContext().Load(R"({"name":null})");
  };
  CHECK_THROWS(load());
}

TEST_CASE("a failed leaf records its path, and the scopes leave what they entered") {
  ZdomContext ctx;
  REQUIRE(ctx.Load(R"({"r":{"a":{"n":"1"},"s":"text"}})") == 0);
  std::wstring value = L"kept";
  for (const bool write : {kRead, kWrite}) {
    const JsonPathScope scope(&ctx, write ? "s/b/c" : "a/b/c", write);
    CHECK(ZdomExchangeWString(&ctx, &value, write) == ZDOM_E_NODE_MISSING);
    CHECK(ctx.ErrorPath() == Texts{"r", write ? "s" : "a", "b"});
    CHECK(ctx.AtEnd() == !write);
  }
  CHECK(value == L"kept");
  CHECK(ZdomExchangeWString(&ctx, &value, kWrite) == 0);
  CHECK(TextOf(ctx) == "{\"r\":\"kept\"}\n");
}

TEST_CASE("every scalar is written as a string, with seven escapes and all other bytes raw") {
  CHECK(Written(ZdomWriteInt, -5) == R"("-5")");
  CHECK(Written(ZdomWriteULong, 0xFFFFFFFFul) == R"("4294967295")");
  CHECK(Written(ZdomWriteInt64, INT64_MIN) == R"("-9223372036854775808")");
  CHECK(Written(ZdomWriteBool, true) == R"("1")");
  CHECK(Written(ZdomWriteString, "\"\\\b\f\n\r\t/\x01\xFF\0cut"s) == "\"\\\"\\\\\\b\\f\\n\\r\\t/\x01\xFF\"");
  CHECK(Written(ZdomWriteWString, L"\u00E9\U0001F600\0cut"s) == "\"\xC3\xA9\xF0\x9F\x98\x80\"");
  CHECK(Written(ZdomWriteWString, std::wstring(43, L'\u4E00')) == '"' + Repeat("\xE4\xB8\x80", 43) + '"');
}

TEST_CASE("a text is read up to its first NUL, and only from a string") {
  std::wstring wide;
  CHECK(Read(ZdomReadWString, '"' + Repeat("\xC3\xA9", 128) + R"(\u0000cut")", &wide) == 0);
  CHECK(wide == std::wstring(128, L'\u00E9'));
  std::string narrow;
  CHECK(Read(ZdomReadString, "\"\xFF\\u0000cut\"", &narrow) == 0);
  for (const char* json : {"42", "null", "true", "{}", "[]"})
    CHECK(Read(ZdomReadString, json, &narrow) == ZDOM_E_NOT_STRING);
  CHECK(narrow == "\xFF");
}

TEST_CASE("a number is read up to its first non-digit and fitted to its type") {
  const auto fails = std::nullopt;
  // clang-format off
  CheckNumbers(ZdomReadInt, {{"42", 42}, {R"( \t\n-7)", -7}, {"+12abc", 12}, {"7 8", 7}, {"0x1F", 0}, {"", fails},
                             {"-", fails}, {"+-1", fails}, {"- 1", fails}, {"2147483648", fails},
                             {"-2147483648", INT32_MIN}, {"-2147483649", fails}});
  CheckNumbers(ZdomReadULong, {{"4294967295", 0xFFFFFFFF}, {"4294967296", fails}, {"-1", 0xFFFFFFFF}, {"-0", 0},
                               {"-4294967295", 1}, {"-4294967296", fails}, {Repeat("0", 30) + "5", 5}});
  CheckNumbers(ZdomReadInt64, {{Repeat("9", 20), INT64_MAX}, {'-' + Repeat("9", 20), INT64_MIN},
                               {"-9223372036854775808", INT64_MIN}, {"-9223372036854775807", INT64_MIN + 1}});
  CheckNumbers(ZdomReadBool, {{"0", false}, {"+1", true}, {"01x", true}, {"2", fails}, {"-1", fails}, {"true", fails}});
  // clang-format on
}

TEST_CASE("maps are written as objects and vectors as arrays, but an empty map as null") {
  CHECK(Written(ZdomWriteWStringIntMap, {{L"\u00E9", -5}, {L"b\0cut"s, 2}}) == "{\"b\":\"2\",\"\xC3\xA9\":\"-5\"}");
  CHECK(Written(ZdomWriteWStringMap, {}) == "null");
  CHECK(Written(ZdomWriteWStringArray, {}) == "[]");
  CHECK(Written(ZdomWriteCharArray, {'\x00', '\x7F', '\x80', '\xFF'}) == R"(["0","127","-128","-1"])");
}

TEST_CASE("a container is emptied, and then holds what was read up to a failure") {
  const struct {
    const char* json;
    int status;
    StringMap map;
  } maps[] = {
      {R"({"k":"v","j\u0000cut":"w"})", 0, {{"j", "w"}, {"k", "v"}}},
      {R"({"a":"1","k":5,"z":"2"})", ZDOM_E_NOT_STRING, {{"a", "1"}}},
      {"null", 0},
      {R"(["1"])", 0},
      {R"("text")", 0},
  };
  for (const auto& row : maps) {
    INFO(std::string(row.json));
    StringMap map = {{"old", "entry"}};
    CHECK(Read<StringMap>(ZdomRead, row.json, &map) == row.status);
    CHECK(map == row.map);
  }

  const struct {
    const char* json;
    int status;
    std::vector<std::vector<BYTE>> bytes;
  } arrays[] = {
      {R"([["1"],[],"text",["2","255"]])", 0, {{1}, {}, {}, {2, 255}}},
      {R"([["1"],["2","256","3"],["4"]])", ZDOM_E_BYTE_OUT_OF_RANGE, {{1}, {2, 0}}},
      {R"([["-1"]])", ZDOM_E_BYTE_OUT_OF_RANGE, {{0}}},
      {"[[1]]", ZDOM_E_NOT_STRING, {{0}}},
      {R"({"a":"1"})", 0},
  };
  for (const auto& row : arrays) {
    INFO(std::string(row.json));
    std::vector<std::vector<BYTE>> bytes = {{9}};
    CHECK(Read(ZdomReadByteArrayArray, row.json, &bytes) == row.status);
    CHECK(bytes == row.bytes);
  }
}

}  // namespace
}  // namespace plorvex::fixtures
