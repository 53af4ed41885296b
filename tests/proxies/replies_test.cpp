#include <tuple>

#include "proxies/orm/orm_proxy.h"
#include "proxies/popbox/popbox_proxy.h"
#include "tests/support/private_registry.h"
#include "tests/support/stand_in_service.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

using namespace std::string_literals;
using Orm = IOrmCommunicateSP;
using PopBox = IWyvPopBox;

struct Replies {
  Replies() { service.Register(L"Svc"); }

  // What the output holds after the service has given that result.
  template <class I, class In, class Out>
  Out Read(int (I::*method)(const In*, Out*), const std::string& result, int status = 0,
           std::type_identity_t<Out> out = {}) {
    INFO(result);
    service.AnswerWith(Result(result));
    const In in{};
    CHECK((WyvPipeClientT<I>(L"Svc").*method)(&in, &out) == status);
    return out;
  }

  PrivateRegistry registry;
  StandInService service;
};

bool Are(const auto& fields, const auto&... values) { return fields == std::tie(values...); }

TEST_CASE_FIXTURE(Replies, "a call ends with its first failure, and leaves its output alone") {
  const std::string success = R"({"error":{"error_code":"0","error_msg":""},"result":"5"})";
  const struct {
    std::string reply;
    int status;
  } cases[] = {
      {"<html>", ZDOM_E_PARSE_FAILED},
      {"[1]", ZDOM_E_NO_ROOT},
      {R"({"root":"text"})", ZDOM_E_NODE_MISSING},
      {R"({"root":{"error":{"error_code":"0"},"result":"5"}})", ZDOM_E_NODE_MISSING},
      {R"({"root":{"error":{"error_code":0,"error_msg":""},"result":"5"}})", ZDOM_E_NOT_STRING},
      {R"({"root":{"error":{"error_code":"none","error_msg":""},"result":"5"}})", ZDOM_E_CONVERSION_FAILED},
      {R"({"root":{"error":{"error_code":"-3rd","error_msg":"why"},"result":"5"}})", -3},
      {R"({"root":{"error":{"error_code":"0","error_msg":""}}})", ZDOM_E_NODE_MISSING},
      {R"({"root":{"error":{"error_code":"0","error_msg":""},"result":5}})", ZDOM_E_NOT_STRING},
      {R"({"b":)" + success + R"(,"a":{}})", ZDOM_E_NODE_MISSING},
      {R"({"x":)" + success + "}\0{{{"s, 0},
  };
  WyvPipeClientT<Orm> proxy(L"Svc");
  for (const auto& row : cases) {
    INFO(row.reply);
    service.AnswerWith(Reply(row.reply));
    const SrvSetLockSPEnableParam in;
    int out = -1;
    CHECK(proxy.SrvSetLockSPEnable(&in, &out) == row.status);
    CHECK(out == (row.status == 0 ? 5 : -1));
  }
}

TEST_CASE_FIXTURE(Replies, "the output may be an input") {
  WyvPipeClientT<Orm> proxy(L"Svc");
  const DWORD selector = 20;
  SettingsMap map = {{"key", "locksp"}};
  service.AnswerWith(Failure(3));
  CHECK(proxy.OrmSplIPC(&selector, &map, &map) == 3);
  service.AnswerWith(Result(R"({"value":"1"})"));
  CHECK(proxy.OrmSplIPC(&selector, &map, &map) == 0);
  CHECK(map == SettingsMap{{"value", "1"}});
  CHECK(
      service.TakeRequests() ==
      Texts(
          2,
          R"(/Svc/OrmSplIPC?json={"root":{"request":{"param_1":"20","param_2":{"key":"locksp"},"param_count":"2"}}})"));
}

TEST_CASE_FIXTURE(Replies, "a method without result never fails to read it") {
  CHECK(Read(&PopBox::NetPayForceEnter, R"({"NullValue":"5"})").value == 5);
  for (const char* result : {"", "null", R"("text")", R"({"NullValue":5})"}) {
    CHECK(Read(&PopBox::NetPayForceEnter, result, 0, {9}).value == 0);
  }
}

TEST_CASE_FIXTURE(Replies, "every result record is read") {
  const auto tray = Read(&Orm::GetTrayStatus, R"({"trayStatus":"-1","session":"4000000002"})");
  CHECK(Are(std::tie(tray.trayStatus, tray.session), -1, 4000000002ul));

  const auto mode = Read(&Orm::CheckIfEnterQvodMode, R"({"bSucceed":"-1","nProcessClass":"4000000002"})");
  CHECK(Are(std::tie(mode.bSucceed, mode.nProcessClass), -1, 4000000002ul));

  const auto scan = Read(&Orm::GetMultiScanResult, R"({"result":"-1","scanId":"-5000000002"})");
  CHECK(Are(std::tie(scan.result, scan.scanId), -1, -5000000002));

  const auto url = Read(&Orm::BMGetUrlScanResult,
                        R"({"dwSecuState":"4000000001","dwUrlAppAtt":"4000000002","dwFileAppAtt":"4000000003"})");
  CHECK(Are(std::tie(url.dwSecuState, url.dwUrlAppAtt, url.dwFileAppAtt), 4000000001ul, 4000000002ul, 4000000003ul));

  const auto gray = Read(&Orm::FindQQGrayUrl, R"({"wstrUrl":"a","dwTickCount":"4000000002"})");
  CHECK(Are(std::tie(gray.wstrUrl, gray.dwTickCount), L"a"s, 4000000002ul));

  const auto link =
      Read(&Orm::QueryLnkInfoFromCache,
           R"({"lnk_path":"a","lnk_target_path":"b","lnk_target_arg":"c","lnk_operate_time":"4000000004"})");
  CHECK(Are(std::tie(link.lnk_path, link.lnk_target_path, link.lnk_target_arg, link.lnk_operate_time), L"a"s, L"b"s,
            L"c"s, 4000000004ul));

  const auto office = Read(&Orm::SendScanOfficeFileRequest, R"({"hash":"-5000000001","bValid":"1"})");
  CHECK(Are(std::tie(office.hash, office.bValid), -5000000001, true));

  const auto code = Read(&Orm::GetProcInstWrapper, R"({"dwQueriedSize":"4000000001","vInst":[["0","255"],[]]})");
  CHECK(Are(std::tie(code.dwQueriedSize, code.vInst), 4000000001ul, std::vector<std::vector<BYTE>>{{0, 255}, {}}));

  const auto tab = Read(&Orm::IsNeedDoEdgeNewTab, R"({"needinsert":"-1","flag":"-2","reserved":"-3","url":"d"})");
  CHECK(Are(std::tie(tab.needinsert, tab.flag, tab.reserved, tab.url), -1, -2, -3, L"d"s));

  const auto bubble = Read(&Orm::PbscPopBubble, R"({"UserSelect":"-1","Remember":"-2"})");
  CHECK(Are(std::tie(bubble.UserSelect, bubble.Remember), -1, -2));

  const auto sandbox = Read(&Orm::SandboxControlIpc, R"({"ret":"-1","clientguid":"b"})");
  CHECK(Are(std::tie(sandbox.ret, sandbox.clientguid), -1, L"b"s));

  const auto option =
      Read(&PopBox::NetPayGetOption,
           R"({"bBigOpntion":"-1","bCurMode":"-2","bUseLvZ":"-3","clrLVZ":"4294967295","bPayMode":"-5"})");
  CHECK(Are(std::tie(option.bBigOpntion, option.bCurMode, option.bUseLvZ, option.clrLVZ, option.bPayMode), -1, -2, -3,
            0xFFFFFFFFul, -5));

  const auto insurance =
      Read(&PopBox::NetPayGetInsuranceInfo, R"({"bLogin":"-1","nAmountOfTime":"-2","nAmountOfYear":"-3"})");
  CHECK(Are(std::tie(insurance.bLogin, insurance.nAmountOfTime, insurance.nAmountOfYear), -1, -2, -3));

  const auto info = Read(&PopBox::NetPayNotifyCommonInfo, R"({"nType":"-1","szParam":"\u00e9"})");
  CHECK(Are(std::tie(info.nType, info.szParam), -1, L"\u00E9"s));
}

TEST_CASE_FIXTURE(Replies, "a record keeps the fields before a failing one, and the later ones are not touched") {
  const auto link = Read(&Orm::QueryLnkInfoFromCache, R"({"lnk_path":"a","lnk_target_arg":"c","lnk_operate_time":"4"})",
                         ZDOM_E_NODE_MISSING, {9, L"x", L"y", L"z"});
  CHECK(Are(std::tie(link.lnk_path, link.lnk_target_path, link.lnk_target_arg, link.lnk_operate_time), L"a"s, L"y"s,
            L"z"s, 9ul));
}

TEST_CASE_FIXTURE(Replies, "an array keeps its failing element, as far as it was read") {
  const auto urls = Read(&Orm::NetBuyQueryUnUrl, R"([{"strUrl":"a","dwTickCount":"4000000001"},{"strUrl":"b"},{}])",
                         ZDOM_E_NODE_MISSING);
  REQUIRE(urls.size() == 2);
  CHECK(Are(std::tie(urls[0].strUrl, urls[0].dwTickCount, urls[1].strUrl, urls[1].dwTickCount), L"a"s, 4000000001ul,
            L"b"s, 0ul));

  using Numbers = std::vector<DWORD>;
  CHECK(Read(&PopBox::NetPayGetWhitePids, R"(["12","7"])") == Numbers{12, 7});
  CHECK(Read(&PopBox::NetPayGetWhitePids, R"(["12","x","7"])", ZDOM_E_CONVERSION_FAILED) == Numbers{12, 0});
  CHECK(Read(&PopBox::NetPayGetWhitePids, "", 0, {9}).empty());
  CHECK(Read(&Orm::QueryHistUrl, "{}", 0, {{L"old", 9}}).empty());
}

}  // namespace
}  // namespace plorvex::fixtures
