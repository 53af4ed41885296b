#include "engine/com/factory.h"
#include "tests/support/file_formats.h"
#include "tests/support/made_up_installation.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

// An element whose attributes have these values.
std::string Rule(const std::string& name, const Texts& values, const std::string& children = "") {
  std::string xml = '<' + name;
  for (size_t i = 0; i < values.size(); ++i) xml += (i ? " a" + std::to_string(i) : " type") + "='" + values[i] + '\'';
  return xml + '>' + children + "</" + name + '>';
}

struct Rules : MadeUpInstallation {
  // The answer for scene 7.
  std::string Judge(const std::string& scene, const std::string& channels = "") {
    WriteRules(RulesXml(scene, channels));
    const auto manager = CreateRcmdObject<IRcmdRestrictionManager>(IID_IRcmdRestrictionManager);
    REQUIRE(manager->Init(1) == 0);
    return Ask(manager, 7);
  }

  static std::string OpenScene(const std::string& limits = "") {
    return Rule("scene", {"7", "1", "", "1", "1"}, limits);
  }

  bool Holds(int id, Texts parameters = {}) {
    parameters.insert(parameters.begin(), {std::to_string(id), "1"});
    const std::string answer = Judge(OpenScene(Rule("limit", parameters)));
    if (answer != "{3, 0}") CHECK(answer == "{0, " + std::to_string(id) + '}');
    return answer != "{3, 0}";
  }

  std::vector<int> ThoseThatHold(std::vector<int> ids, const Texts& parameters = {}) {
    std::erase_if(ids, [&](int id) { return !Holds(id, parameters); });
    return ids;
  }

  const Key recommend{L"software\\corvane\\antivirus\\recommend"};
};

TEST_CASE_FIXTURE(Rules, "the first channel rule that matches 10-20-30-40 sets the offers") {
  const std::pair<Texts, std::string> cases[] = {
      {{"10-20-30-40", "1", ""}, "{1, 0}"},
      {{"10-*- 30-*", "3", ""}, "{3, 0}"},
      {{"-1-20--1-40", "1", ""}, "{1, 0}"},
      {{"10-20-30-41", "1", ""}, "{2, 0}"},
      {{"10-20-30", "1", ""}, "{2, 0}"},
      {{"10-20-30-40-", "1", ""}, "{2, 0}"},
      {{"10-20-30-40x", "1", ""}, "{2, 0}"},
      {{"*-*-*-*", "0", ""}, "{0, 129}"},
      {{"*-*-*-*", "5", ""}, "{0, 129}"},
      {{"*-*-*-*", "1", "", "", "9|7"}, "{0, 129}"},
      {{"*-*-*-*", "1", "7", "7", "9||77"}, "{1, 0}"},
      {{"*-*-*-*", "1", "", "", "7|x"}, "{1, 0}"},
      {{"*-*-*-*", "1"}, "error 3"},
  };
  for (const auto& [attributes, answer] : cases) {
    INFO(Rule("channel", attributes));
    CHECK(Judge(OpenScene(), Rule("channel", attributes) + Rule("channel", {"*-*-*-*", "2", ""})) == answer);
  }
}

TEST_CASE_FIXTURE(Rules, "a scene offers what is not locked yet, outside its excluded regions") {
  const struct {
    Texts attributes;
    std::string ownLock, thirdPartyLock;
    int product;
    std::string answer;
  } cases[] = {
      {{"7", "1", ""}, "0", "0", 1, "{3, 0}"},
      {{"7", "1", ""}, "1", "0", 1, "{2, 0}"},
      {{"7", "1", ""}, "0", "8", 1, "{1, 0}"},
      {{"7", "1", ""}, "0", "0", 3, "{1, 0}"},  // a product without a lock
      {{"7", "1", "1"}, "1", "8", 1, "{0, 130}"},
      {{"7", "1", "", "1"}, "1", "8", 1, "{1, 0}"},
      {{"7", "1", "", "0", "1"}, "1", "8", 3, "{2, 0}"},
      {{"7", "off", "", "1", "1"}, "0", "0", 1, "{0, 128}"},
      {{"7", "1", "", "1", "1", "|Rome|Osl||"}, "0", "0", 1, "{0, 0}"},
      {{"7", "1", "", "1", "1", "|oslo|"}, "0", "0", 1, "{3, 0}"},
      {{"7", "1"}, "0", "0", 1, "error 1"},
      {{"8", "1", ""}, "0", "0", 1, "error 18"},
  };
  for (const auto& row : cases) {
    INFO("row ", (&row - cases));
    settings = {{"locksp", row.ownLock}, {"3rdsp_lock", row.thirdPartyLock}};
    InstallProducts({row.product});
    CHECK(Judge(Rule("scene", row.attributes)) == row.answer);
  }

  service.AnswerWith(Failure(3));
  CHECK(Judge(Rule("scene", {"7", "1", "", "0", "0", "Oslo"})) == "{3, 0}");
}

TEST_CASE_FIXTURE(Rules, "the first limit that holds is the reason") {
  const auto limit = [](const Texts& attributes) { return Rule("limit", attributes); };
  const std::pair<std::string, std::string> cases[] = {
      {limit({"14", "1"}) + limit({"21", "1"}) + limit({"15", "1"}), "{0, 21}"},
      {limit({"21", "0"}) + limit({"0", "1"}) + limit({"131", "1"}) + limit({"22", ""}), "{3, 0}"},
      {limit({"21", "1"}) + limit({"22", "1"}), "{0, 21}"},
      {limit({"2", "1"}), "error 1"},
      {limit({"130", "1"}), "error 1"},
      {limit({"21"}), "error 1"},
  };
  for (const auto& [limits, answer] : cases) {
    INFO(std::string(limits));
    CHECK(Judge(OpenScene(limits)) == answer);
  }
  CHECK(Judge(Rule("scene", {"7", "0", ""}, limit({"2", "1"}))) == "{0, 128}");
}

TEST_CASE_FIXTURE(Rules, "limits on the lock states") {
  const struct {
    std::string own, thirdParty;
    std::vector<int> hold;
  } cases[] = {{"0", "0", {11, 13, 15, 17}},
               {"1", "0", {12, 13, 14, 17}},
               {"0", "4", {12, 13, 15, 16}},
               {"1", "4", {10, 12, 14, 16}}};
  for (const auto& row : cases) {
    INFO(row.own, " ", row.thirdParty);
    settings = {{"locksp", row.own}, {"3rdsp_lock", row.thirdParty}};
    CHECK(ThoseThatHold({10, 11, 12, 13, 14, 15, 16, 17}) == row.hold);
  }
}

TEST_CASE_FIXTURE(Rules, "limits on the unlock records") {
  const std::vector all = {7, 8, 9, 18, 19, 20};
  CHECK(ThoseThatHold(all).empty());
  CHECK(ThoseThatHold(all, {"-1"}) == std::vector{18, 19, 20});

  recommend.Set(L"StartPageULTime", DateDaysAgo(0)).Set(L"3rdStartPageULTime", DateDaysAgo(5));
  recommend.Set(L"StartPageULCount", 1).Set(L"3rdStartPageULCount", L"2");
  CHECK(ThoseThatHold(all) == std::vector{7, 8, 18, 20});
  CHECK(ThoseThatHold(all, {"3"}) == std::vector{7, 8});

  recommend.Set(L"StartPageULTime", L"2020-13-01").Set(L"StartPageULCount", 6);
  CHECK(ThoseThatHold(all, {"5"}) == std::vector{7, 9, 18, 19});

  recommend.Set(L"StartPageULTime", DateDaysAgo(-3));
  CHECK(Holds(8));
  recommend.Set(L"StartPageULTime", L"1899-12-31");
  CHECK(Judge(OpenScene(Rule("limit", {"8", "1"}))) == "error 4");
}

TEST_CASE_FIXTURE(Rules, "limits on the machine's state") {
  CHECK(ThoseThatHold({1, 3, 4, 5, 6}) == std::vector{6});

  Key(L"software\\corvane\\antivirus\\cfg").Set(L"receive_spread_notification", 0ul);
  CHECK(Holds(1));

  for (const int ut : {1, 2, 3}) {
    const HostFile file(L"security\\pbde\\deconfig.ini", "[main]\nut=" + std::to_string(ut));
    CHECK(Holds(3) == (ut != 3));
  }

  for (const int age : {19, 20}) {
    recommend.Set(L"SpecailWebEx", DateDaysAgo(age));
    CHECK(Holds(4, {"0"}) == (age == 19));
    CHECK(Holds(4, {"0", "21"}));
    CHECK_FALSE(Holds(4));
    const HostFile file(L"cloudctrl.config", "[SpecailWebUser]\nEnable=1");
    CHECK(Holds(4, {"1", "21"}) == (age == 19));
  }
  for (const int enable : {1, 2}) {
    const HostFile file(L"cloudctrl.config", "[SpecailWebUser]\nLimitDays=21\nEnable=" + std::to_string(enable));
    CHECK(Holds(4) == (enable == 1));
  }

  const HostFile mark(L"data\\rcmdlocal.dat", "[Irconfans]\nDizaraIniT=20200101");
  CHECK(Holds(5));
  CHECK_FALSE(Holds(5, {"365"}));

  for (const int age : {7, 8}) {
    Key(L"Software\\Corvane\\QenCommon").Set(L"InstallTime", DateDaysAgo(age) + L" 23:59:59");
    CHECK(Holds(6) == (age == 7));
    CHECK(Holds(6, {"8"}));
    CHECK_FALSE(Holds(6, {""}));
  }
}

}  // namespace
}  // namespace plorvex::fixtures
