#include "engine/support/xml_text.h"

#include <cstring>

namespace plorvex {

bool ParseXmlText(std::string text, TiXmlDocument* document) {
  // TinyXML steps over a UTF-8 sequence by its first byte alone, and so over the terminator of a text that ends in one.
  constexpr size_t kMaxContinuationBytes = 3;
  text.resize(std::strlen(text.c_str()));
  text.append(kMaxContinuationBytes, '\0');

  document->Clear();
  document->SetTabSize(0);  // turns off the tracking of rows and columns, which nothing reports
  document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
  return !document->Error();
}

}  // namespace plorvex
