// Each row times the built DLL and its floor in turns, and prints the median of the ratios.
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/support/file_contents.h"
#include "format_settings.h"
#include "framework/locator/directory_format.h"
#include "framework/locator/service_names.h"
#include "tests/support/allocation_watch.h"
#include "tests/support/full_installation.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/process_census.h"

namespace plorvex::fixtures {
namespace {

constexpr int kTurns = 41;

// Does a piece of work some times over, and gives the microseconds that it took once.
using Timing = std::function<double()>;

// The work returns whether it did what it should.
Timing Timed(int repeats, auto work) {
  return [=] {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    bool succeeded = true;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < repeats; ++i) succeeded &= work();
    QueryPerformanceCounter(&end);
    Require(succeeded, "time work that fails");
    return 1e6 * (end.QuadPart - start.QuadPart) / frequency.QuadPart / repeats;
  };
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void Row(const char* name, double limit, const Timing& work, const Timing& floor) {
  std::vector<double> works, floors, ratios;
  for (int turn = 0; turn < kTurns; ++turn) {
    works.push_back(work());
    floors.push_back(floor());
    ratios.push_back(works.back() / floors.back());
  }
  const double ratio = Median(ratios);
  std::printf("%-38s %9.1f %9.1f %6.2f %8.2f%s\n", name, Median(works), Median(floors), ratio, limit,
              ratio > limit ? "  missed" : "");
}

// Scenes that need no service and no probe.
std::string Scenes(int count) {
  std::string scenes;
  for (int scene = 1; scene <= count; ++scene) {
    scenes +=
        "<scene type='" + std::to_string(scene) + "' on='1' note='' own='1' third='1'><limit id='6' on='0'/></scene>\n";
  }
  return RulesXml(scenes);
}

bool Answers(IRcmdRestrictionManager* manager, int scene) {
  SceneResult result;
  return manager->QueryScene(scene, &result) == RCMD_OK && result.allowedBits == ALLOW_ALL;
}

class Bench : FullInstallation {
 public:
  void Run() {
    std::printf("%-38s %9s %9s %6s %8s\n", "", "DLL, us", "floor, us", "ratio", "at most");
    const auto full = MakeManager();
    Require(Answers(full.Get(), 1), "answer the full scene");
    TimeServiceCall(full.Get());
    TimeLoadFile();
    TimeQueries();
    TimeDetection(full.Get());
    CountLeftovers(full.Get());
  }

 private:
  UniqueReference<IRcmdRestrictionManager> MakeManager() const {
    auto manager = dll_.Create<IRcmdRestrictionManager>(IID_IRcmdRestrictionManager);
    Require(manager->Init(PRODUCT_VAZO) == RCMD_OK, "initialise a manager");
    return manager;
  }

  void TimeServiceCall(IRcmdRestrictionManager* manager) {
    StandInService prompt;  // it answers without parsing, which would hide the caller's share
    prompt.Publish(L"OrmCommunicateSP");
    const std::wstring directoryName = L"Global\\" + ServiceDirectoryName(), pipeName = prompt.PipeName();
    manager->LockStartPage(1, TRUE);
    const std::string frame = Frame(prompt.TakeRequests().at(0));

    const auto byHand = [&] {
      {
        const UniqueHandle directory(OpenFileMappingW(FILE_MAP_READ, FALSE, directoryName.c_str()));
        const UniqueView view(MapViewOfFile(directory.Get(), FILE_MAP_READ, 0, 0, sizeof(ServiceDirectoryLayout)));
        if (static_cast<ServiceDirectoryLayout*>(view.Get())->slots[0].flags == 0) return false;
      }
      for (const DWORD waitMs : {1, 1, 10'000}) WaitNamedPipeW(pipeName.c_str(), waitMs);
      const UniqueHandle pipe(CreateFileW(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          SECURITY_SQOS_PRESENT | SECURITY_IMPERSONATION, nullptr));
      char reply[256];
      DWORD length = 0, moved = 0;
      return WriteFile(pipe.Get(), frame.data(), frame.size(), &moved, nullptr) &&
             ReadFile(pipe.Get(), &length, sizeof length, &moved, nullptr) &&
             ReadFile(pipe.Get(), reply, length, &moved, nullptr);
    };
    Row("one service call", 1.15, Timed(50, [&] { return manager->LockStartPage(1, TRUE) == RCMD_OK; }),
        Timed(50, byHand));
  }

  void TimeLoadFile() {
    const std::wstring path = WriteBytes(folder / L"large.dat", RuleFile(Scenes(1000)));
    const auto parser = dll_.CreateParser();
    TiXmlDocument document;
    const auto bare = [&] {
      std::string text;
      ReadWholeFile(path.c_str(), MAXDWORD, &text);
      XorBytes(text, kRuleFileKey);
      document.Clear();
      document.Parse(text.c_str());
      return !document.Error();
    };
    Row("LoadFile, 1,000 scenes", 1.3, Timed(2, [&] { return parser->LoadFile(path.c_str(), path.size()) == RCMD_OK; }),
        Timed(2, bare));
  }

  void TimeQueries() {
    const auto loaded = [&](int scenes) {
      WriteRules(Scenes(scenes));
      auto manager = MakeManager();
      Answers(manager.Get(), 1);
      return manager;
    };
    const auto small = loaded(100), large = loaded(1000);
    TiXmlDocument document;
    document.Parse(Scenes(100).c_str());
    const auto bare = [&] {
      const TiXmlElement* scenes = document.RootElement()->FirstChildElement("product")->FirstChildElement("rcmdlock");
      const TiXmlElement* scene = scenes->FirstChildElement("scene");
      while (scene && std::strcmp(scene->Attribute("type"), "100") != 0) scene = scene->NextSiblingElement("scene");
      return scene != nullptr;
    };
    const Timing lastOf100 = Timed(500, [&] { return Answers(small.Get(), 100); });
    Row("QueryScene, last of 100 scenes", 1.5, lastOf100, Timed(500, bare));
    Row("QueryScene, 1,000 scenes against 100", 12, Timed(50, [&] { return Answers(large.Get(), 1000); }), lastOf100);

    const AllocationWatch heap(dll_.Module());
    lastOf100();
    allocationsOfQueries_ = heap.Attempts();
  }

  void TimeDetection(IRcmdRestrictionManager* manager) {
    const Timing detect = Timed(3, [manager] {
      int count = 0;
      return manager->GetLockStates(nullptr, nullptr, &count) == RCMD_OK && count == 1;
    });
    const auto withRules = [&](int rules) {
      InstallProducts(std::vector(rules, 1));
      return detect();
    };
    Row(
        "detection, 300 rules against 30", 12, [&] { return withRules(300); }, [&] { return withRules(30); });
    InstallProducts({1});
  }

  void CountLeftovers(IRcmdRestrictionManager* manager) {
    const AllocationWatch heap(dll_.Module());
    const int handles = CountHandles();
    Timed(10'000, [&] { return service.TakeRequests(), Answers(manager, 1); })();
    std::printf("\nallocations of 500 queries that need no service or probe: %d\n", allocationsOfQueries_);
    std::printf("after 10,000 full queries: %+d heap blocks, %+d handles\n", heap.LiveBlocks(),
                CountHandles() - handles);
  }

  LoadedDll dll_;
  int allocationsOfQueries_ = 0;
};

}  // namespace
}  // namespace plorvex::fixtures

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // the last figure takes minutes
  plorvex::fixtures::Bench().Run();
}
