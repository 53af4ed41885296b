#include "tests/support/file_formats.h"

#include "engine/product/product_container.h"
#include "engine/support/file_contents.h"
#include "format_settings.h"

namespace plorvex::fixtures {

std::string RuleFile(std::string xml) {
  XorBytes(xml, kRuleFileKey);
  return xml;
}

std::string ScrambledSettingsFile(std::string ini) {
  XorBytes(ini, kSettingsFileKey);
  return ini;
}

std::string ProductInfoFile(std::string xml) {
  ContainerHeader header = {ContainerHeader::kMagic, ContainerHeader::kVersion, {}, xml.size(), ContainerCrc32(xml), 0};
  DescrambleBuffer(xml, header.plainCrc);
  header.storedCrc = ContainerCrc32(xml);
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + xml;
}

std::string RulesXml(const std::string& scenes, const std::string& channels) {
  return "<rules><product type='1'>" + channels + "<rcmdlock>" + scenes + "</rcmdlock></product></rules>";
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace plorvex::fixtures
