#include "framework/transport/pipe_connection.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "framework/locator/pipe_lookup.h"
#include "framework/locator/transport_codes.h"
#include "platform/try_resize.h"

namespace plorvex {
namespace {

constexpr int kConnectAttempts = 5;
constexpr DWORD kConnectRetryDelayMs = 50;

// The services act for the calling user, so they are allowed to impersonate it.
constexpr DWORD kOpenFlags =
    SECURITY_SQOS_PRESENT | SECURITY_IMPERSONATION | FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED;

bool BuildRequestFrame(std::string_view path, std::string_view json, std::string& frame) {
  constexpr std::string_view kSeparator = "?json=";
  const DWORD length = path.size() + kSeparator.size() + json.size();
  if (!TryResize(frame, sizeof length + length)) return false;

  std::memcpy(frame.data(), &length, sizeof length);
  char* next = frame.data() + sizeof length;
  for (const std::string_view part : {path, kSeparator, json}) next = std::ranges::copy(part, next).out;
  return true;
}

// Repeats ReadFile or WriteFile until all bytes have moved. Nothing is pending when it returns.
template <class Byte>
bool TransferAll(auto transfer, HANDLE pipe, HANDLE event, std::span<Byte> bytes, const Deadline& deadline) {
  while (!bytes.empty()) {
    const DWORD remainingMs = deadline.RemainingMs();
    if (remainingMs == 0) return false;

    OVERLAPPED operation = {};
    operation.hEvent = event;
    if (!transfer(pipe, bytes.data(), bytes.size(), nullptr, &operation)) {
      if (GetLastError() != ERROR_IO_PENDING) return false;
      if (WaitForSingleObject(event, remainingMs) != WAIT_OBJECT_0) CancelIo(pipe);
    }
    DWORD moved = 0;
    if (!GetOverlappedResult(pipe, &operation, &moved, /*bWait=*/TRUE)) return false;
    bytes = bytes.subspan(moved);
  }
  return true;
}

}  // namespace

int PipeConnection::Transact(const wchar_t* pipeName, const char* pathUtf8, const char* requestJson, int requestLength,
                             const Deadline& deadline, std::string& reply) {
  if (!pipeName || !pathUtf8 || !requestJson || requestLength == 0) return WYVIPC_E_INVALID_ARG;

  if (_wcsicmp(name_.c_str(), pipeName) != 0) {
    Abort();
    name_ = pipeName;
  }
  if (const int status = CheckPipe()) return status;
  if (const int status = handle_ ? 0 : Connect(deadline)) return status;

  std::string frame;
  if (!BuildRequestFrame(pathUtf8, requestJson, frame)) return WYVIPC_E_OUT_OF_MEMORY;

  const int status = SendAndReceive(frame, deadline, reply);
  if (status != 0) Abort();
  return status;
}

int PipeConnection::CheckPipe() const { return CheckPipeExists(name_.c_str()); }

int PipeConnection::Connect(const Deadline& deadline) {
  if (const int status = WaitForPipe(name_.c_str(), deadline.RemainingMs())) return status;
  UniqueHandle event(CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr));
  if (!event) return WYVIPC_E_OUT_OF_MEMORY;

  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    // A freed instance wakes every waiter, and those who lose it have to wait for the next.
    if (attempt > 0) WaitForPipe(name_.c_str(), deadline.RemainingMs());
    handle_ = UniqueHandle(
        CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, kOpenFlags, nullptr));
    if (handle_) {
      transferDone_ = std::move(event);
      return 0;
    }
    Sleep(kConnectRetryDelayMs);
  }
  return WYVIPC_E_CONNECT_FAILED;
}

void PipeConnection::Abort() {
  handle_.Reset();
  transferDone_.Reset();
}

int PipeConnection::SendAndReceive(std::span<const char> frame, const Deadline& deadline, std::string& reply) {
  if (const int status = WriteAll(frame, deadline)) return status;

  DWORD length = 0;
  if (const int status = ReadAll({reinterpret_cast<char*>(&length), sizeof length}, deadline)) return status;
  if (length == 0) return WYVIPC_E_EMPTY_REPLY;

  std::string body;
  if (const int status = ReadBody(length, deadline, body)) return status;
  reply = std::move(body);
  return 0;
}

// The length is only the peer's word, so the buffer grows with what really arrives.
int PipeConnection::ReadBody(DWORD length, const Deadline& deadline, std::string& body) {
  constexpr size_t kFirstStep = 64 * 1024;
  while (body.size() < length) {
    const size_t received = body.size();
    if (!TryResize(body, std::min<size_t>(length, std::max(kFirstStep, 2 * received)))) return WYVIPC_E_OUT_OF_MEMORY;
    if (const int status = ReadAll(std::span(body).subspan(received), deadline)) return status;
  }
  return 0;
}

int PipeConnection::WriteAll(std::span<const char> bytes, const Deadline& deadline) {
  return TransferAll(WriteFile, handle_.Get(), transferDone_.Get(), bytes, deadline) ? 0 : WYVIPC_E_WRITE_FAILED;
}

int PipeConnection::ReadAll(std::span<char> bytes, const Deadline& deadline) {
  return TransferAll(ReadFile, handle_.Get(), transferDone_.Get(), bytes, deadline) ? 0 : WYVIPC_E_READ_FAILED;
}

}  // namespace plorvex
