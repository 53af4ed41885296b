#include "framework/transport/pipe_client.h"

#include "framework/locator/pipe_lookup.h"
#include "platform/text_conversion.h"

namespace plorvex {

int WyvPipeClientCommunication::Call(const wchar_t* path, const char* requestJson, int requestLength,
                                     std::string& reply) {
  const CAutoLock hold(lock_);
  const Deadline deadline(timeoutMs_);
  if (const int status = ResolvePipeName()) return status;
  return connection_.Transact(pipeName_.c_str(), ZUTF16ToUTF8Buf(path).Get(), requestJson, requestLength, deadline,
                              reply);
}

int WyvPipeClientCommunication::ResolvePipeName() {
  if (!pipeName_.empty() && CheckPipeExists(pipeName_.c_str()) == 0) return 0;
  pipeName_.clear();

  std::wstring published;
  const bool isPublished = GetPipeNameFromDirectory(serviceName_, published);
  if (isPublished && TakeIfPresent(published)) return 0;

  std::wstring registered;
  if (const int status = GetPipeNameFromRegistry(serviceName_, registered)) {
    return isPublished ? WYVIPC_E_PIPE_NOT_FOUND : status;
  }
  const bool isUntried = _wcsicmp(registered.c_str(), published.c_str()) != 0;
  return isUntried && TakeIfPresent(registered) ? 0 : WYVIPC_E_PIPE_NOT_FOUND;
}

bool WyvPipeClientCommunication::TakeIfPresent(std::wstring& candidate) {
  if (CheckPipeExists(candidate.c_str()) != 0) return false;
  pipeName_ = std::move(candidate);
  return true;
}

}  // namespace plorvex
