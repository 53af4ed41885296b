// The writing side of the formats that the DLL reads: each gives the bytes of a file.
#pragma once

#include <string>

namespace plorvex::fixtures {

std::string RuleFile(std::string xml);
std::string ScrambledSettingsFile(std::string ini);
std::string ProductInfoFile(std::string xml);

// The XML of a rule file for product 1.
std::string RulesXml(const std::string& scenes, const std::string& channels = "");

std::string Repeat(const std::string& text, int times);

}  // namespace plorvex::fixtures
