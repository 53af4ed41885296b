#include <optional>
#include <utility>

#include "framework/locator/service_names.h"
#include "framework/transport/pipe_client.h"
#include "tests/support/import_patch.h"
#include "tests/support/private_registry.h"
#include "tests/support/process_census.h"
#include "tests/support/stand_in_service.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

using namespace std::string_literals;

struct Transport {
  PrivateRegistry registry;
  std::string reply = "untouched";

  int Call(WyvPipeClientCommunication& comm, const std::string& json = "{}") {
    return comm.Call(L"/Svc/M\u00E9thod", json.c_str(), json.size(), reply);
  }
  int CallOnce(DWORD timeoutMs = INFINITE) {
    WyvPipeClientCommunication comm(L"Svc", timeoutMs);
    return Call(comm);
  }
};

TEST_CASE_FIXTURE(Transport, "calls share one connection, even to a service with a single instance") {
  StandInService service(1);
  service.Register(L"Svc");
  WyvPipeClientCommunication comm(L"Svc");

  service.AnswerWith({{"\x05\0"s, "\0\0a"s, "\0b"s, "\xFF!"}});
  CHECK(Call(comm) == 0);
  CHECK(reply == "a\0b\xFF!"s);

  Key(SpRootRegPath() + L"Svc").Remove(L"Name");  // the name is not looked up again
  const std::string large(300'000, 'x');
  service.AnswerWith(Reply(large));
  CHECK(Call(comm, large) == 0);
  CHECK(reply == large);

  CHECK(service.TakeRequests() == Texts{"/Svc/M\xC3\xA9thod?json={}", "/Svc/M\xC3\xA9thod?json=" + large});
  CHECK(service.Connections() == 1);
  CHECK(comm.Call(nullptr, "{}", 2, reply) == WYVIPC_E_INVALID_ARG);
  CHECK(Call(comm, "") == WYVIPC_E_INVALID_ARG);
}

TEST_CASE_FIXTURE(Transport, "the directory comes first, and the registry stands in for it") {
  CHECK(CallOnce() == WYVIPC_E_REG_KEY_NOT_FOUND);
  Key(SpRootRegPath() + L"Svc").Set(L"Name", L"nobody");
  CHECK(CallOnce() == WYVIPC_E_PIPE_NOT_FOUND);

  StandInService registered;
  registered.Register(L"Svc");
  registered.AnswerWith(Reply("registered"));
  std::optional<StandInService> published(std::in_place);
  published->Publish(L"svc");
  published->AnswerWith(Reply("published"));
  CHECK(CallOnce() == 0);
  CHECK(reply == "published");

  // The entry outlives its service.
  const UniqueHandle directory(OpenFileMappingW(FILE_MAP_READ, FALSE, (L"Global\\" + ServiceDirectoryName()).c_str()));
  published.reset();
  CHECK(CallOnce() == 0);
  CHECK(reply == "registered");
  Key(SpRootRegPath() + L"Svc").Remove(L"Name");
  CHECK(CallOnce() == WYVIPC_E_PIPE_NOT_FOUND);
}

TEST_CASE_FIXTURE(Transport, "a busy service is tried five times, after a wait each") {
  StandInService service(1, /*defaultWaitMs=*/2000);
  service.Register(L"Svc");
  WyvPipeClientCommunication occupant(L"Svc");
  REQUIRE(Call(occupant) == 0);
  CHECK(MillisecondsOf([&] { CHECK(Call(occupant) == 0); }) < 1500);  // not for its own connection

  static std::vector<DWORD> sleeps;
  PATCH_IMPORT(Sleep, [](DWORD milliseconds) { sleeps.push_back(milliseconds); });
  const struct { DWORD timeoutMs, waitMs; } cases[] = {{0, 0}, {500, 500}, {INFINITE, 5 * 2000}};
  for (const auto& row : cases) {
    INFO(row.timeoutMs);
    const DWORD elapsedMs = MillisecondsOf([&] { CHECK(CallOnce(row.timeoutMs) == WYVIPC_E_CONNECT_FAILED); });
    CHECK(elapsedMs + 100 > row.waitMs);
    CHECK(elapsedMs < row.waitMs + 1500);
    CHECK(std::exchange(sleeps, {}) == std::vector<DWORD>(5, 50));
  }
}

TEST_CASE_FIXTURE(Transport, "a service that comes free gets its call, with what is left of the deadline") {
  StandInService service(1);
  service.Register(L"Svc");
  std::optional<WyvPipeClientCommunication> occupant(std::in_place, L"Svc");
  REQUIRE(Call(*occupant) == 0);
  service.AnswerWith({});

  const Thread leaving([&] { Sleep(3000), occupant.reset(); });
  CHECK(MillisecondsOf([&] { CHECK(CallOnce(5000) == WYVIPC_E_READ_FAILED); }) < 6500);
  CHECK(service.TakeRequests().size() == 2);
}

TEST_CASE_FIXTURE(Transport, "a caller that loses the free instance to a rival waits for it again") {
  StandInService service(1);
  service.Register(L"Svc");

  // The rival comes between the caller's first wait and its first attempt, and stays for a second.
  static std::optional<Thread> rival;
  PATCH_IMPORT(CreateFileW, [](auto... arguments) {
    const auto open = [&] { return UNPATCHED(CreateFileW)(arguments...); };
    if (!rival) rival.emplace([pipe = open()] { Sleep(1000), CloseHandle(pipe); });
    return open();
  });
  CHECK(CallOnce(10'000) == 0);
  CHECK(service.Connections() == 2);
  rival.reset();
}

TEST_CASE_FIXTURE(Transport, "a service that misbehaves costs the connection and nothing else") {
  const struct {
    const char* what;
    Answer answer;
    int status;
  } cases[] = {
      {"hangs up", {{}, true}, WYVIPC_E_READ_FAILED},
      {"is silent", {}, WYVIPC_E_READ_FAILED},
      {"stops in the prefix", {{"\x05"}}, WYVIPC_E_READ_FAILED},
      {"hangs up in the body", {{"\x05\0\0\0ab"s}, true}, WYVIPC_E_READ_FAILED},
      {"claims 4 GiB", {{"\xFF\xFF\xFF\xFFxy"}, true}, WYVIPC_E_READ_FAILED},
      {"claims nothing", Reply(""), WYVIPC_E_EMPTY_REPLY},
  };
  StandInService service;
  service.Register(L"Svc");
  WyvPipeClientCommunication comm(L"Svc", 500);
  const int handles = CountHandles();

  for (const auto& row : cases) {
    INFO(std::string(row.what));
    service.AnswerWith(row.answer);
    CHECK(Call(comm) == row.status);
    CHECK(reply == "untouched");
    CHECK(CountHandles() == handles);
  }
  service.AnswerWith(Reply("well again"));
  CHECK(Call(comm) == 0);
}

TEST_CASE_FIXTURE(Transport, "the deadline covers a service that does not read") {
  const UniqueHandle deaf(CreateNamedPipeW(L"\\\\.\\Pipe\\plorvex-deaf", PIPE_ACCESS_DUPLEX, 0, 1, 16, 16, 0, nullptr));
  Key(SpRootRegPath() + L"Svc").Set(L"Name", L"plorvex-deaf");
  WyvPipeClientCommunication comm(L"Svc", 200);
  CHECK(Call(comm, std::string(100'000, 'x')) == WYVIPC_E_WRITE_FAILED);
}

}  // namespace
}  // namespace plorvex::fixtures
