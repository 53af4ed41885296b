#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "framework/transport/deadline.h"
#include "platform/unique_resource.h"

namespace plorvex {

// A connection to a service's pipe. Each way a message is one frame: a 32-bit little-endian length and that many bytes.
class PipeConnection {
 public:
  // Sends "<path>?json=<request>" and receives the reply, connecting first if need be. The deadline covers connecting,
  // writing and reading. Each of five attempts to open the pipe first waits for a free instance, for what is left of
  // the deadline; with a pipe that stays busy, their pauses overrun it by a quarter second.
  // Returns 0 or a transport code; a failure once writing has begun closes the connection.
  int Transact(const wchar_t* pipeName, const char* pathUtf8, const char* requestJson, int requestLength,
               const Deadline& deadline, std::string& reply);

 private:
  int CheckPipe() const;
  int Connect(const Deadline& deadline);
  void Abort();

  int SendAndReceive(std::span<const char> frame, const Deadline& deadline, std::string& reply);
  int ReadBody(DWORD length, const Deadline& deadline, std::string& body);
  int WriteAll(std::span<const char> bytes, const Deadline& deadline);
  int ReadAll(std::span<char> bytes, const Deadline& deadline);

  std::wstring name_;
  UniqueHandle handle_;
  UniqueHandle transferDone_;
};

}  // namespace plorvex
