#pragma once

#include "tests/support/file_formats.h"
#include "tests/support/made_up_installation.h"

namespace plorvex::fixtures {

// An installation whose scene 1 reads every source, and no limit holds. Scene 2 reads none.
struct FullInstallation : MadeUpInstallation {
  FullInstallation() {
    std::string limits;
    for (const int id : {1, 3, 4, 5, 6, 7, 12, 18}) limits += "<limit id='" + std::to_string(id) + "' on='1'/>";
    WriteRules("<?xml version='1.0'?><!DOCTYPE of this file><!-- a remark of some length -->" +
               RulesXml("<scene type='1' on='1' x='' own='0' third='0' regions='Rome|Paris'>a text of some length" +
                            limits + "</scene><scene type='2' on='1' x='' own='1' third='1' regions=''/>",
                        "<channel is='10-20-30-40' level='3' x='' y='' not='8|9'/>"));
    InstallProducts({1, 7});
    WriteBytes(folder / L"safeurl.dat", ScrambledSettingsFile("[ls_switch]\nen=0"));
    Key(L"Software\\Corvane\\QenCommon").Set(L"InstallTime", L"2020-01-01 00:00:00");
    Key(L"software\\corvane\\antivirus\\recommend")
        .Set(L"StartPageULTime", L"2020-01-01")
        .Set(L"SpecailWebEx", L"2020-01-01");
  }

  HostFile deconfig{L"security\\pbde\\deconfig.ini", "[main]\nut=0"};
  HostFile cloudctrl{L"cloudctrl.config", "[SpecailWebUser]\nEnable=1"};
};

}  // namespace plorvex::fixtures
