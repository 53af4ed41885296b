#include "engine/support/xml_cursor_document.h"

#include "engine/support/xml_text.h"
#include "platform/text_conversion.h"

namespace plorvex {

bool XmlCursorDocument::LoadString(std::string text) {
  cursor_ = nullptr;
  return ParseXmlText(std::move(text), &document_);
}

bool XmlCursorDocument::MoveToChild(const char* name) {
  return cursor_ && MoveTo(name && *name ? cursor_->FirstChildElement(name) : cursor_->FirstChildElement());
}

bool XmlCursorDocument::MoveToNextSibling(const char* name) {
  return cursor_ && MoveTo(name && *name ? cursor_->NextSiblingElement(name) : cursor_->NextSiblingElement());
}

bool XmlCursorDocument::MoveTo(const TiXmlElement* element) {
  if (element) cursor_ = element;
  return element != nullptr;
}

CStringW XmlCursorDocument::GetAttribute(const char* name) const {
  const char* value = cursor_ ? cursor_->Attribute(name) : nullptr;
  return value ? CStringW(ZUTF8ToUTF16Ex<128>(value).Get()) : CStringW();
}

}  // namespace plorvex
