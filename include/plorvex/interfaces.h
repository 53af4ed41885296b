// The COM interfaces of plorvex.dll. Their methods return an RcmdResult, throw nothing, and may be called on any
// thread. Every path comes with its length in characters and must also end in a NUL.
//
// In the tray process, do not release the last front or a manager under the loader lock (from DllMain or a DLL's static
// destructor): that stalls for five seconds and then ends the monitor's thread by force.
//
// An exception of another compiler that leaves a sink or a notifier is stopped, but the thrown object is not destroyed.
#pragma once

#include <unknwn.h>

#include "plorvex/records.h"

namespace plorvex {

const CLSID CLSID_Plorvex = {};

const IID IID_IRcmdMgrHlp = {0x1CBF9FA9, 0xD5E5, 0x44FA, {0xBD, 0xE7, 0x02, 0x78, 0x66, 0xA6, 0x38, 0x3B}};
const IID IID_IRcmdRestrictionManager = {0x98A91224, 0x292E, 0x491F, {0x9B, 0x6F, 0xD7, 0xD8, 0xB9, 0xAF, 0x16, 0xDB}};
const IID IID_IRcmdRestrictionParser = {0x1F2C4733, 0x8EBC, 0x4EDD, {0x80, 0x2A, 0xB9, 0x79, 0x0F, 0x1B, 0xB2, 0x20}};
const IID IID_IRcmdConfigMonitor = {0x4F34E893, 0xF323, 0x422E, {0xAF, 0xAF, 0x16, 0x95, 0x20, 0xB0, 0x9A, 0x90}};

// Implemented by callers, and by the manager.
const IID IID_IParseRestrictionDispatcher = {
    0x53C01808, 0x69F0, 0x4311, {0xBF, 0x8B, 0x09, 0xA9, 0x23, 0x68, 0xB7, 0x6C}};
const IID IID_IRcmdCfgNotifier = {0xD531F147, 0xE615, 0x470E, {0xA1, 0x17, 0xCC, 0x2F, 0xA5, 0x02, 0x0F, 0x30}};

// A manager of the caller's own.
struct IRcmdRestrictionManager : IUnknown {
  // Finds the installation. The rule file is not read until the first query.
  virtual int STDMETHODCALLTYPE Init(int product) = 0;
  virtual int STDMETHODCALLTYPE Uninit() = 0;

  // Answers which offers the scene may make, or why none. After a failure *result means nothing.
  virtual int STDMETHODCALLTYPE QueryScene(int scene, SceneResult* result) = 0;

  // Ask the web-protection service to lock or unlock. lockMask holds LockKind bits; LOCK_KIND_OWN is ignored.
  virtual int STDMETHODCALLTYPE LockStartPage(int scene, BOOL bLock) = 0;
  virtual int STDMETHODCALLTYPE LockThirdPartyStartPages(int scene, DWORD lockMask, BOOL bLock) = 0;

  // Lists the lock state of each installed third-party product. With null entries or a *count of 0 it only counts
  // them. Otherwise *count goes from the room to the number written, and *mixed tells whether the states differ.
  virtual int STDMETHODCALLTYPE GetLockStates(int* mixed, LockStateEntry* entries, int* count) = 0;
};

// What hosts normally use: a front to the one manager that the process shares. Init and Uninit reach that manager only
// through its sole front; while there are others, Init repeats the last result and Uninit does nothing. So initialise
// the first front before making a second.
struct IRcmdMgrHlp : IUnknown {
  virtual int STDMETHODCALLTYPE Init(int product) = 0;
  virtual int STDMETHODCALLTYPE Uninit() = 0;
  virtual int STDMETHODCALLTYPE QueryScene(int scene, SceneResult* result) = 0;
  virtual int STDMETHODCALLTYPE LockStartPage(int scene, BOOL bLock) = 0;
  virtual int STDMETHODCALLTYPE LockThirdPartyStartPages(int scene, DWORD lockMask, BOOL bLock) = 0;
  virtual int STDMETHODCALLTYPE GetLockStates(int* mixed, LockStateEntry* entries, int* count) = 0;
};

// A sink of the parser. It is called with the parser's lock held and must not call the parser.
struct IParseRestrictionDispatcher : IUnknown {
  // A result other than 0 ends the walk and becomes the result of Query.
  virtual int STDMETHODCALLTYPE OnDispatch(RuleRecord* record) = 0;
};

struct IParseDispContainer : IUnknown {
  // No reference is taken on the sink: withdraw it before it goes.
  virtual int STDMETHODCALLTYPE Advise(IParseRestrictionDispatcher* sink, DWORD* cookie) = 0;
  virtual int STDMETHODCALLTYPE Unadvise(DWORD cookie) = 0;
};

struct IRcmdRestrictionParser : IParseDispContainer {
  // A file that is missing or unreadable leaves the previous rules in place; one that does not parse does not.
  virtual int STDMETHODCALLTYPE LoadFile(const wchar_t* path, int length) = 0;

  // Hands the elements that the query names to every sink, in document order.
  virtual int STDMETHODCALLTYPE Query(const RuleQuery* query) = 0;
};

// Called on the monitor's thread, so it must not stop or release the monitor.
struct IRcmdCfgNotifier : IUnknown {
  virtual int STDMETHODCALLTYPE OnConfigChanged(const wchar_t* path) = 0;
};

// Reports modifications of one file, from two minutes after Start on and at most once in ten seconds.
struct IRcmdConfigMonitor : IUnknown {
  virtual int STDMETHODCALLTYPE Start(const wchar_t* path, int length) = 0;

  // Waits for the monitor's thread, and ends it by force if the notifier holds it for five seconds.
  virtual int STDMETHODCALLTYPE Stop() = 0;

  // No reference is taken on the notifier, which may be null.
  virtual int STDMETHODCALLTYPE SetNotifier(IRcmdCfgNotifier* notifier) = 0;
};

}  // namespace plorvex
