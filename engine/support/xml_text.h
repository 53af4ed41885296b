#pragma once

#include <tinyxml.h>

#include <string>

namespace plorvex {

// Replaces the content of the document with an untrusted text, which ends at its first NUL. False if it is not
// well-formed or is nested too deeply (see xml_safe_nodes.h); the document then holds what came before the error.
bool ParseXmlText(std::string text, TiXmlDocument* document);

}  // namespace plorvex
