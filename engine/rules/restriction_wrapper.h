#pragma once

#include <memory>
#include <set>

#include "engine/product/restriction_proxy.h"

namespace plorvex {

// What the channel pass leaves for the scene rules.
struct ChannelState {
  bool matched = false;
  int level = 0;  // the AllowedBits of the matched rule; 0 refuses every scene
  std::set<int> excludedScenes;
};

// All that the rules of one product are judged against. The manager's lock guards it.
class CProductRestrictionWrapper {
 public:
  virtual ~CProductRestrictionWrapper() = default;

  // Fails unless the product has a restriction and the channel ids can be read. Once it has succeeded, it succeeds
  // for that product alone.
  bool Init(unsigned product);
  bool IsInitialised() const { return initialised_; }

  // For an initialised wrapper only.
  CRestrictionBase& Restriction() const { return *proxy_; }
  const ChannelRecord& Channel() const { return channel_; }

  void ResetChannelState() { channelState = {}; }

  ChannelState channelState;

 private:
  bool initialised_ = false;
  std::unique_ptr<CProductRestrictionProxy> proxy_;
  ChannelRecord channel_ = {};
};

}  // namespace plorvex
