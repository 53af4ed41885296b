#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/critical_section.h"
#include "platform/unique_resource.h"
#include "tests/support/threads.h"

namespace plorvex::fixtures {

// What a service does with a request: it writes the pieces one by one, and then waits for the next request or hangs up.
struct Answer {
  std::vector<std::string> pieces;
  bool hangUp = false;
};

std::string Frame(const std::string& text);
Answer Reply(const std::string& json);
// Success. An empty text leaves "result" out.
Answer Result(const std::string& resultJson);
Answer Failure(int errorCode);

// A real named-pipe server that records its requests and answers them as scripted. Nobody finds it until it is
// registered or published.
class StandInService {
 public:
  using Script = std::function<Answer(const std::string& request)>;

  // defaultWaitMs is the pipe's default time-out, for clients that wait for a free instance; 0 stands for 50.
  explicit StandInService(int instances = 4, DWORD defaultWaitMs = 0);
  ~StandInService();

  // In the registry, which should be a PrivateRegistry.
  void Register(const std::wstring& serviceName) const;
  // In the service directory, as its only entry.
  void Publish(const std::wstring& serviceName);

  // The script runs on the service's threads, for one request at a time.
  void AnswerBy(Script script);
  void AnswerWith(const Answer& answer);

  // The texts received since the last call, without their length prefixes.
  std::vector<std::string> TakeRequests();
  int Connections() const { return connections_; }
  std::wstring PipeName() const;

 private:
  void Serve(HANDLE pipe);
  bool ServeRequest(HANDLE pipe);
  bool Await(BOOL startedAndDone, HANDLE pipe, OVERLAPPED* operation, DWORD* moved) const;
  bool Transfer(auto transfer, HANDLE pipe, auto* bytes, DWORD size) const;

  GUID pipeId_;
  UniqueHandle stop_;
  UniqueHandle directory_;
  CCritSec lock_;
  Script script_;
  std::vector<std::string> requests_;
  std::atomic<int> connections_ = 0;
  std::list<UniqueHandle> pipes_;
  std::list<Thread> threads_;
};

}  // namespace plorvex::fixtures
