#pragma once

#include <windows.h>

#include <tinyxml.h>

#include <string>

#include "platform/wide_string.h"

#undef LoadString  // a macro of windows.h

namespace plorvex {

// An XML document of UTF-8 with a cursor on one of its elements. A move that fails leaves the cursor where it was.
// Names are case-sensitive; a null or empty one stands for any element.
class XmlCursorDocument {
 public:
  bool LoadString(std::string text);

  void MoveToRoot() { cursor_ = document_.FirstChildElement(); }
  bool MoveToChild(const char* name);
  bool MoveToNextSibling(const char* name);

  // Empty if there is no such attribute.
  CStringW GetAttribute(const char* name) const;

  // Calls visit with the cursor on the first child of that name, or on each of them, and then moves the cursor back.
  void VisitFirstChild(const char* name, const auto& visit) {
    const TiXmlElement* parent = cursor_;
    if (MoveToChild(name)) visit();
    cursor_ = parent;
  }
  void VisitChildren(const char* name, const auto& visit) {
    VisitFirstChild(name, [&] {
      do {
        visit();
      } while (MoveToNextSibling(name));
    });
  }

 private:
  bool MoveTo(const TiXmlElement* element);

  TiXmlDocument document_;
  const TiXmlElement* cursor_ = nullptr;
};

}  // namespace plorvex
