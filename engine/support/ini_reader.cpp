#include "engine/support/ini_reader.h"

#include <algorithm>
#include <cstdlib>

#include "engine/support/text_parsing.h"

namespace plorvex {

bool IniReader::LoadFile(const wchar_t* path, TextEncoding encoding) {
  sections_.clear();
  CStringW text;
  if (!LoadTextFile(path, encoding, &text)) return false;
  std::ranges::replace(text, L'\r', L'\n');
  return ParseText(text.c_str());
}

bool IniReader::ParseText(const wchar_t* text) {
  const wchar_t* firstBracket = wcschr(text, L'[');
  if (!firstBracket) return false;
  EnterSection(currentSection_);
  return std::ranges::all_of(TokenizeString(firstBracket, L"\n"),
                             [&](const CStringW& line) { return ParseLine(line); });
}

bool IniReader::ParseLine(CStringW line) {
  if (line.Trim().empty()) return true;
  CStringW sectionName, key, value;
  if (!SplitLine(line, &sectionName, &key, &value)) return false;
  if (!sectionName.empty()) EnterSection(sectionName);
  if (!key.empty()) SetValue(key, value);
  return true;
}

// Only spaces are trimmed here: a tab beside the "=" belongs to the key or the value.
bool IniReader::SplitLine(const CStringW& line, CStringW* sectionName, CStringW* key, CStringW* value) {
  if (line.starts_with(L'[') && line.ends_with(L']')) {
    *sectionName = line.substr(1, line.size() - 2);
    return !sectionName->TrimLeft(L' ').TrimRight(L' ').empty();
  }
  const size_t equals = line.find(L'=');
  if (equals == line.npos) return false;
  *key = line.substr(0, equals);
  *value = line.substr(equals + 1);
  value->TrimLeft(L' ');
  return !key->TrimRight(L' ').empty();
}

// The name is looked up here and not for each pair, because it may be as long as the file.
void IniReader::EnterSection(CStringW name) {
  currentPairs_ = &sections_[name.MakeLower()];
  currentSection_ = std::move(name);
}

void IniReader::SetValue(CStringW key, CStringW value) { (*currentPairs_)[key.MakeLower()] = std::move(value); }

int IniReader::GetInt(const wchar_t* section, const wchar_t* key, int defaultValue) const {
  const auto pairs = sections_.find(CStringW(section).MakeLower());
  if (pairs == sections_.end()) return defaultValue;
  const auto pair = pairs->second.find(CStringW(key).MakeLower());
  return pair == pairs->second.end() ? defaultValue : _wtoi(pair->second.c_str());
}

}  // namespace plorvex
