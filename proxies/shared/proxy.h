#pragma once

#include "framework/transport/pipe_client.h"

namespace plorvex {

// Implements every slot of the service interface I. Each interface's proxy header specialises it.
template <class I, class Communication>
class WyvIPCClientT;

// The proxy that callers make, usually on the stack for one call. Its pipe stays open until it goes.
template <class I>
class WyvPipeClientT final : public WyvIPCClientT<I, WyvPipeClientCommunication> {
 public:
  // timeoutMs bounds each call's connecting, writing and reading together.
  explicit WyvPipeClientT(const wchar_t* serviceName, DWORD timeoutMs = INFINITE);
  ~WyvPipeClientT();
};

// Not inline, so that an interface's slots are compiled once, where its proxy is instantiated.
template <class I>
WyvPipeClientT<I>::WyvPipeClientT(const wchar_t* serviceName, DWORD timeoutMs)
    : WyvIPCClientT<I, WyvPipeClientCommunication>(serviceName, timeoutMs) {}

template <class I>
WyvPipeClientT<I>::~WyvPipeClientT() = default;

}  // namespace plorvex
