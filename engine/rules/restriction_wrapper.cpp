#include "engine/rules/restriction_wrapper.h"

#include <new>

#include "plorvex/results.h"

namespace plorvex {

bool CProductRestrictionWrapper::Init(unsigned product) {
  if (initialised_) return static_cast<int>(product) == proxy_->ProductId();
  if (product > LAST_PRODUCT) return false;

  if (!proxy_) proxy_.reset(new (std::nothrow) CProductRestrictionProxy);
  if (!proxy_) return false;
  proxy_->SetProductId(product);
  if (!proxy_->GetRestriction() || proxy_->GetChannel(&channel_) != RCMD_OK) return false;

  initialised_ = true;
  return true;
}

}  // namespace plorvex
