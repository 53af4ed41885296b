#include "engine/product/restriction_proxy.h"

#include <new>

#include "engine/product/restriction_vazo.h"
#include "platform/guard.h"

namespace plorvex {

CRestrictionBase* CProductRestrictionProxy::GetRestriction() {
  const CAutoLock hold(lock_);
  return ThrowOnFault([this] {
    const auto [entry, isNew] = restrictions_.try_emplace(productId_);
    if (isNew && productId_ == PRODUCT_VAZO) entry->second.reset(new (std::nothrow) CRestrictionVazo);
    return entry->second.get();
  });
}

}  // namespace plorvex
