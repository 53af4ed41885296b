#pragma once

#include <map>

#include "engine/support/text_file.h"
#include "platform/wide_string.h"

namespace plorvex {

// Reads a settings file in INI syntax. Names match whatever the case of A to Z, and a key's last value wins.
// The syntax has no comments: from the first "[" on, a line that is neither a section nor a pair fails the file.
class IniReader {
 public:
  // Forgets the pairs read before.
  bool LoadFile(const wchar_t* path, TextEncoding encoding);

  // Adds to the pairs read before. After a failure, those of the earlier lines stay.
  bool ParseText(const wchar_t* text);

  // A value that is there but is no number gives 0, not the default.
  int GetInt(const wchar_t* section, const wchar_t* key, int defaultValue) const;

 private:
  using Pairs = std::map<CStringW, CStringW>;

  static bool SplitLine(const CStringW& line, CStringW* sectionName, CStringW* key, CStringW* value);
  bool ParseLine(CStringW line);
  void EnterSection(CStringW name);
  void SetValue(CStringW key, CStringW value);

  CStringW currentSection_;
  Pairs* currentPairs_ = nullptr;       // those of currentSection_; valid only during a parse
  std::map<CStringW, Pairs> sections_;  // names in lower case
};

}  // namespace plorvex
