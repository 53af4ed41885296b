// Compiled into TinyXML's parser (see cmake/dependencies.cmake), and included nowhere else.
//
// That parser recurses once for each level of nesting, without a bound, and links a node into the document only after
// the node has been parsed, so running out of memory leaks all that it has built. The macros below make it create
// subclasses of its nodes that mend both. Counting the depth here, and not in a scan of our own, means that no way of
// dressing the text can hide a level.
#pragma once

#include <tinyxml.h>

#include <type_traits>

namespace plorvex {

inline constexpr int kMaxXmlDepth = 256;

inline int NestingDepth(const TiXmlNode& node) {
  int depth = 0;
  for (const TiXmlNode* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) ++depth;
  return depth;
}

template <class Node>
class SafeXmlNode final : public Node {
 public:
  using Node::Node;

  const char* Parse(const char* text, TiXmlParsingData* data, TiXmlEncoding encoding) override {
    if constexpr (std::is_same_v<Node, TiXmlElement>) {
      if (NestingDepth(*this) > kMaxXmlDepth) return nullptr;  // the parent reports it as a parse error
    }
    try {
      return Node::Parse(text, data, encoding);
    } catch (...) {
      delete this;
      throw;
    }
  }
};

}  // namespace plorvex

// Being function-like, these match the parser's new-expressions and no other use of the names.
#define TiXmlAttribute(...) plorvex::SafeXmlNode<TiXmlAttribute>(__VA_ARGS__)
#define TiXmlComment(...) plorvex::SafeXmlNode<TiXmlComment>(__VA_ARGS__)
#define TiXmlDeclaration(...) plorvex::SafeXmlNode<TiXmlDeclaration>(__VA_ARGS__)
#define TiXmlElement(...) plorvex::SafeXmlNode<TiXmlElement>(__VA_ARGS__)
#define TiXmlText(...) plorvex::SafeXmlNode<TiXmlText>(__VA_ARGS__)
#define TiXmlUnknown(...) plorvex::SafeXmlNode<TiXmlUnknown>(__VA_ARGS__)
