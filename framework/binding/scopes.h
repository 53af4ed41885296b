// Scopes that leave what they entered. With a null context they do nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/binding/context.h"
#include "framework/binding/node_access.h"

namespace plorvex {

class [[nodiscard]] JsonScope {
 public:
  // Enters with EnterArray, EnterFirstElement or EnterFirstMapItem.
  JsonScope(ZdomContext* ctx, void (ZdomContext::*enter)(bool), bool write) : ctx_(ctx) {
    Enter([&] { (ctx->*enter)(write); });
  }
  JsonScope(const JsonScope&) = delete;
  JsonScope& operator=(const JsonScope&) = delete;
  ~JsonScope() {
    for (; entered_ > 0; --entered_) ctx_->Leave();
  }

 protected:
  explicit JsonScope(ZdomContext* ctx) : ctx_(ctx) {}

  void Enter(const auto& pushCursor) {
    if (!ctx_) return;
    pushCursor();
    ++entered_;
  }

 private:
  ZdomContext* ctx_;
  int entered_ = 0;
};

// Enters one member.
class [[nodiscard]] JsonChildScope : JsonScope {
 public:
  JsonChildScope(ZdomContext* ctx, std::string_view name, bool write) : JsonScope(ctx) {
    Enter([&] { ctx->EnterMember(name, write); });
  }
};

// Enters one member for each component of a "/"-separated path.
class [[nodiscard]] JsonPathScope : JsonScope {
 public:
  JsonPathScope(ZdomContext* ctx, std::string_view path, bool write) : JsonScope(ctx) {
    std::vector<std::string> names;
    ZdomSplitPath(path, names);
    for (const std::string& name : names) Enter([&] { ctx->EnterMember(name, write); });
  }
};

}  // namespace plorvex
