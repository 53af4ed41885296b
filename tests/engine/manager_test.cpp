#include "engine/com/factory.h"
#include "tests/support/file_formats.h"
#include "tests/support/made_up_installation.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

struct Manager : MadeUpInstallation {
  template <class Interface>
  UniqueReference<Interface> As(REFIID iid) {
    void* face = nullptr;
    REQUIRE(manager->QueryInterface(iid, &face) == S_OK);
    return UniqueReference<Interface>(static_cast<Interface*>(face));
  }

  UniqueReference<IRcmdRestrictionManager> manager =
      CreateRcmdObject<IRcmdRestrictionManager>(IID_IRcmdRestrictionManager);
  const Key product{L"software\\corvane\\antivirus"};
  const std::string openScene = "<scene type='1' on='1' x='' own='1' third='1'/>";
  const std::string closedScene = "<scene type='1' on='0' x=''/>";
};

TEST_CASE_FIXTURE(Manager, "a failed Init leaves the manager unusable until one succeeds") {
  int count = 0;
  for (const int unknown : {0, 2, 3, -1}) CHECK(manager->Init(unknown) == 2);
  const Key setup(product.Get(), L"Setup");
  setup.Remove(L"tid1");
  CHECK(manager->Init(1) == 2);
  CHECK(manager->GetLockStates(nullptr, nullptr, &count) == 6);

  setup.Set(L"tid1", L"10");
  product.Remove(L"ProgramPath");
  CHECK(manager->Init(1) == 9);
  CHECK(manager->GetLockStates(nullptr, nullptr, &count) == 0);
  product.Set(L"ProgramPath", L"C:\\" + std::wstring(246, L'x'));
  CHECK(manager->Init(1) == 1);
  CHECK(Ask(manager, 1) == "error 6");
  CHECK(manager->LockStartPage(1, TRUE) == 6);
  CHECK(manager->LockThirdPartyStartPages(1, 0x2, TRUE) == 6);

  product.Set(L"ProgramPath", L"C:\\" + std::wstring(245, L'x'));
  CHECK(manager->Init(2) == 2);
  CHECK(manager->Init(1) == 0);
}

TEST_CASE_FIXTURE(Manager, "the rule file is read once, and again after a change, a failure or an Uninit") {
  const auto notifier = As<IRcmdCfgNotifier>(IID_IRcmdCfgNotifier);
  CHECK(notifier->OnConfigChanged(L"") == 6);
  REQUIRE(manager->Init(1) == 0);
  CHECK(manager->QueryScene(1, nullptr) == 3);
  WriteRules(RulesXml(openScene));
  CHECK(manager->QueryScene(1, WildPointer<SceneResult>()) == 1);

  WriteRules(RulesXml(closedScene));
  CHECK(Ask(manager, 1) == "{3, 0}");
  CHECK(notifier->OnConfigChanged(nullptr) == 0);
  CHECK(Ask(manager, 1) == "{0, 128}");

  WriteRules("<damaged");
  CHECK(notifier->OnConfigChanged(nullptr) == 14);
  CHECK(Ask(manager, 1) == "error 3");
  WriteRules(RulesXml(openScene, "<channel is='*-*-*-*' level='2' x=''/>"));
  CHECK(Ask(manager, 1) == "{2, 0}");
  WriteRules(RulesXml(openScene));
  CHECK(notifier->OnConfigChanged(nullptr) == 0);
  CHECK(Ask(manager, 1) == "{3, 0}");

  WriteRules("<rules><product type='1'/></rules>");
  CHECK(manager->Uninit() == 0);
  CHECK(Ask(manager, 1) == "error 6");
  CHECK(manager->Init(1) == 0);
  CHECK(Ask(manager, 1) == "error 17");
}

TEST_CASE_FIXTURE(Manager, "a record from outside a query does not reach an old answer") {
  WriteRules(RulesXml(openScene));
  REQUIRE(manager->Init(1) == 0);
  SceneResult answer;
  REQUIRE(manager->QueryScene(1, &answer) == 0);

  const auto sink = As<IParseRestrictionDispatcher>(IID_IParseRestrictionDispatcher);
  const struct { int kind, level, status; } cases[] = {{3, 1, 6}, {3, 2, 6}, {3, 0, 16}, {2, 1, 16}, {1, 2, 4}};
  for (const auto& row : cases) {
    RuleRecord record = {row.kind, row.level, FALSE, 0, 0, 3, {{"a", WildPointer<char>()}, {"b", "0"}, {"c", "0"}}};
    CHECK(sink->OnDispatch(&record) == row.status);
  }
  CHECK(sink->OnDispatch(WildPointer<RuleRecord>()) == 1);
  CHECK(answer.allowedBits == 3);
  RunOnThreads(1, [&](int) { manager->Uninit(); });  // the fault has left the lock
}

TEST_CASE_FIXTURE(Manager, "a third-party request is adjusted and never holds the own start page") {
  Key(L"Software\\Corvane\\QenCommon").Set(L"InstallTime", L"2020-01-01 00:00:00");
  REQUIRE(manager->Init(1) == 0);
  CHECK(manager->LockThirdPartyStartPages(4, 0x1007, 2) == 0);
  CHECK(manager->LockStartPage(5, FALSE) == 0);
  const std::string start = R"(/OrmCommunicateSP/SrvSetLockSPEnable?json={"root":{"request":{"param_1":)";
  CHECK(service.TakeRequests() == Texts{start + R"({"bLock":"2","dwMask":"6","dwSence":"4"},"param_count":"1"}}})",
                                        start + R"({"bLock":"0","dwMask":"4096","dwSence":"5"},"param_count":"1"}}})"});
}

}  // namespace
}  // namespace plorvex::fixtures
