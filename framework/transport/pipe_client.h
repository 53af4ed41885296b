#pragma once

#include <windows.h>

#include <string>

#include "framework/locator/transport_codes.h"
#include "framework/transport/pipe_connection.h"
#include "platform/critical_section.h"

namespace plorvex {

// Carries requests to one service, one at a time, and keeps its pipe open between them. It knows nothing of JSON.
class WyvPipeClientCommunication {
 public:
  // timeoutMs bounds each call's connecting, writing and reading together. Some methods wait for a person, hence the
  // default, with which each of the five attempts to open a busy pipe waits for its server's default time-out.
  explicit WyvPipeClientCommunication(const wchar_t* serviceName, DWORD timeoutMs = INFINITE)
      : serviceName_(serviceName ? serviceName : L""), timeoutMs_(timeoutMs) {}

  // Returns 0 or a transport code, with which reply is untouched.
  int Call(const wchar_t* path, const char* requestJson, int requestLength, std::string& reply);

  const std::wstring& ServiceName() const { return serviceName_; }

 private:
  int ResolvePipeName();
  bool TakeIfPresent(std::wstring& candidate);

  const std::wstring serviceName_;
  const DWORD timeoutMs_;
  std::wstring pipeName_;  // empty until resolved
  CCritSec lock_;
  PipeConnection connection_;
};

}  // namespace plorvex
