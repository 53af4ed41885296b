#include "tests/support/stand_in_service.h"

#include <cstring>
#include <utility>

#include "format_settings.h"
#include "framework/locator/directory_format.h"
#include "framework/locator/service_names.h"
#include "tests/support/private_registry.h"

namespace plorvex::fixtures {
namespace {

std::string ErrorBlock(int code) {
  return R"("error":{"error_code":")" + std::to_string(code) + R"(","error_msg":""})";
}

}  // namespace

std::string Frame(const std::string& text) {
  const DWORD length = text.size();
  return std::string(reinterpret_cast<const char*>(&length), sizeof length) + text;
}

Answer Reply(const std::string& json) { return {{Frame(json)}}; }

Answer Result(const std::string& resultJson) {
  return Reply(R"({"root":{)" + ErrorBlock(0) + (resultJson.empty() ? "" : R"(,"result":)" + resultJson) + "}}");
}

Answer Failure(int errorCode) { return Reply(R"({"root":{)" + ErrorBlock(errorCode) + R"(,"result":"1"}})"); }

StandInService::StandInService(int instances, DWORD defaultWaitMs)
    : stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  static WORD count = 0;
  pipeId_ = {GetCurrentProcessId(), ++count, 0xABCD, {1, 2, 3, 4, 5, 6, 7, 8}};
  AnswerWith(Result(R"("1")"));
  for (int i = 0; i < instances; ++i) {
    const UniqueHandle& pipe =
        pipes_.emplace_back(CreateNamedPipeW(PipeName().c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                             PIPE_TYPE_BYTE, instances, 4096, 4096, defaultWaitMs, nullptr));
    Require(static_cast<bool>(pipe), "create a pipe");
    threads_.emplace_back([this, &pipe] { Serve(pipe.Get()); });
  }
}

StandInService::~StandInService() { SetEvent(stop_.Get()); }

std::wstring StandInService::PipeName() const { return L"\\\\.\\Pipe\\" + FormatGuid(pipeId_); }

void StandInService::Register(const std::wstring& serviceName) const {
  Key(SpRootRegPath() + serviceName).Set(L"Name", FormatGuid(pipeId_));
}

void StandInService::Publish(const std::wstring& serviceName) {
  directory_ =
      UniqueHandle(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(ServiceDirectoryLayout),
                                      (L"Global\\" + ServiceDirectoryName()).c_str()));
  const UniqueView view(MapViewOfFile(directory_.Get(), FILE_MAP_WRITE, 0, 0, 0));
  Require(static_cast<bool>(view), "create the service directory");

  ServiceDirectorySlot& slot = static_cast<ServiceDirectoryLayout*>(view.Get())->slots[0];
  slot.flags = slot.kInUse;
  slot.key = BuildServiceKeyW(serviceName);
  std::memcpy(slot.pipeId, &pipeId_, sizeof pipeId_);
  for (BYTE& byte : slot.pipeId) byte ^= kPipeIdMask;
}

void StandInService::AnswerBy(Script script) {
  const CAutoLock hold(lock_);
  script_ = std::move(script);
}

void StandInService::AnswerWith(const Answer& answer) {
  AnswerBy([answer](const std::string&) { return answer; });
}

std::vector<std::string> StandInService::TakeRequests() {
  const CAutoLock hold(lock_);
  return std::exchange(requests_, {});
}

bool StandInService::Await(BOOL startedAndDone, HANDLE pipe, OVERLAPPED* operation, DWORD* moved) const {
  if (!startedAndDone) {
    if (GetLastError() != ERROR_IO_PENDING) return GetLastError() == ERROR_PIPE_CONNECTED;
    const HANDLE events[] = {pipe, stop_.Get()};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) CancelIo(pipe);
  }
  return GetOverlappedResult(pipe, operation, moved, TRUE);
}

bool StandInService::Transfer(auto transfer, HANDLE pipe, auto* bytes, DWORD size) const {
  for (DWORD done = 0, moved = 0; done < size; done += moved) {
    OVERLAPPED operation = {};
    if (!Await(transfer(pipe, bytes + done, size - done, nullptr, &operation), pipe, &operation, &moved)) return false;
  }
  return true;
}

void StandInService::Serve(HANDLE pipe) {
  while (WaitForSingleObject(stop_.Get(), 0) == WAIT_TIMEOUT) {
    OVERLAPPED operation = {};
    if (DWORD unused = 0; Await(ConnectNamedPipe(pipe, &operation), pipe, &operation, &unused)) {
      ++connections_;
      while (ServeRequest(pipe)) continue;
    }
    DisconnectNamedPipe(pipe);
  }
}

bool StandInService::ServeRequest(HANDLE pipe) {
  DWORD length = 0;
  if (!Transfer(ReadFile, pipe, reinterpret_cast<char*>(&length), sizeof length)) return false;
  std::string request(length, '\0');
  if (!Transfer(ReadFile, pipe, request.data(), length)) return false;

  Answer answer;
  {
    const CAutoLock hold(lock_);
    requests_.push_back(request);
    answer = script_(request);
  }
  for (const std::string& piece : answer.pieces) {
    if (!Transfer(WriteFile, pipe, piece.data(), piece.size())) return false;
    if (&piece != &answer.pieces.back() || answer.hangUp) FlushFileBuffers(pipe);  // waits until it has been read
  }
  return !answer.hangUp;
}

}  // namespace plorvex::fixtures
