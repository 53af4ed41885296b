// A host of plorvex.dll, as a process of the suite would be one.
#include <objbase.h>
#include <plorvex/plorvex.h>

#include <cstdio>

using namespace plorvex;

namespace {

const char* InWords(const SceneResult& answer) {
  switch (answer.allowedBits) {
    case ALLOW_ALL: return "may offer to lock our start page and those of other browsers";
    case ALLOW_OWN_START_PAGE: return "may offer to lock our start page";
    case ALLOW_THIRD_PARTY_START_PAGES: return "may offer to lock the start pages of other browsers";
  }
  switch (answer.reason) {
    case REASON_NONE: return "no offer: not in this region";
    case REASON_SCENE_DISABLED: return "no offer: the scene is disabled";
    case REASON_EXCLUDED_BY_CHANNEL: return "no offer: not for this install channel";
    case REASON_NO_OFFER_LEFT: return "no offer: nothing is left to lock";
    case LIMIT_INSTALLED_WITHIN_DAYS: return "no offer: the installation is too new";
    default: return "no offer: another limit holds";
  }
}

int Show(IRcmdMgrHlp* engine, int scene) {
  SceneResult answer;
  if (const int status = engine->QueryScene(scene, &answer)) return status;
  std::printf("scene %d: %s\n", scene, InWords(answer));
  return RCMD_OK;
}

int Recommend(IRcmdMgrHlp* engine) {
  if (const int status = engine->Init(PRODUCT_VAZO)) return status;
  for (int scene = 1; scene <= 5; ++scene) {
    if (const int status = Show(engine, scene)) return status;
  }

  std::puts("\nThe user accepts in scene 1, and our start page is locked.\n");
  if (const int status = engine->LockStartPage(1, TRUE)) return status;
  return Show(engine, 1);
}

template <class Function>
Function* FindExport(HMODULE dll, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

}  // namespace

// Returns 0, or the code of what failed.
int RunHost(const wchar_t* dllPath) {
  const HMODULE dll = LoadLibraryW(dllPath);
  if (!dll) return HRESULT_FROM_WIN32(GetLastError());
  const auto getClassObject = FindExport<decltype(DllGetClassObject)>(dll, "DllGetClassObject");
  const auto canUnloadNow = FindExport<decltype(DllCanUnloadNow)>(dll, "DllCanUnloadNow");

  IRcmdMgrHlp* engine = nullptr;
  int status = getClassObject(CLSID_Plorvex, IID_IRcmdMgrHlp, reinterpret_cast<void**>(&engine));
  if (status == S_OK) {
    status = Recommend(engine);
    engine->Release();
  }
  if (canUnloadNow() == S_OK) FreeLibrary(dll);
  return status;
}
