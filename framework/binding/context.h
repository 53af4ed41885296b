#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/binding/binding_codes.h"
#include "framework/binding/document.h"

namespace plorvex {

inline constexpr bool kWrite = true;
inline constexpr bool kRead = false;

// The member through which a map writer learns the name that a key turns into.
inline constexpr char kTmpForMap[] = "zdom_TmpForMap";

struct ZdomCursor {
  bool write;
  Json::Value* node;  // null: not found, or not made
  std::string name;
  int index = 0;                              // of an element
  std::vector<std::string> memberNames = {};  // while the members of node are walked
  size_t memberPos = 0;                       // the next of them
};

// A document and a stack of cursors, the top one of which names the node that the next exchange reads or writes.
// Entering never fails: what a writer enters is made, and what a reader misses is a cursor without node, which fails
// the next leaf. A context belongs to one thread, and throws only for lack of memory.
class ZdomContext {
 public:
  ZdomContext() = default;
  ZdomContext(const ZdomContext&) = delete;
  ZdomContext& operator=(const ZdomContext&) = delete;

  // These leave a writing cursor on the first member of the top level, or on failure no cursor at all.
  int Create();
  int Load(const char* text);
  int EnterRoot();

  void SetRootDirection(bool write);

  // Each pushes one cursor, which Leave pops. Entering an array for writing empties it.
  void EnterMember(std::string_view name, bool write);
  void EnterFirstMapItem(bool write);
  void EnterArray(bool write);
  void EnterFirstElement(bool write);
  void Leave();

  // Move the cursor that EnterFirstMapItem or EnterFirstElement pushed.
  void NextMapItem();
  void NextElement();

  // Whether a reader has run out of items. A writer never does.
  bool AtEnd() const;

  // These fail with ZDOM_E_NO_CURSOR or ZDOM_E_NODE_MISSING.
  int CheckCurrent() const;
  int ClearCurrent();
  int RemoveTmpForMap();
  int GetCurrentName(std::string& name) const;

  // Null where CheckCurrent fails.
  Json::Value* CurrentNode() const { return stack_.empty() ? nullptr : stack_.back().node; }

  // Keeps the names of the cursors, up to the first without node, to tell a debugger where an exchange failed.
  void RecordErrorPath();
  const std::vector<std::string>& ErrorPath() const { return errorPath_; }

  const ZdomDocument& Document() const { return document_; }

 private:
  ZdomCursor* Parent() { return stack_.size() < 2 ? nullptr : &stack_[stack_.size() - 2]; }

  ZdomDocument document_;
  std::vector<ZdomCursor> stack_;
  std::vector<std::string> errorPath_;
};

}  // namespace plorvex
