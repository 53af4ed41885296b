#pragma once

#include <windows.h>

namespace plorvex {

// A rule file may describe the products 0 to LAST_PRODUCT, but the engine can be initialised for PRODUCT_VAZO alone.
const int PRODUCT_VAZO = 1;
const int LAST_PRODUCT = 2;

struct SceneResult {
  DWORD allowedBits;  // AllowedBits
  DWORD reason;       // SceneReason or LimitCondition
};

struct LockStateEntry {
  DWORD kind;  // LockKind
  BOOL locked;
};

enum QueryKind : int {
  QUERY_CHANNELS = 1,
  QUERY_SCENE = 2,
  QUERY_SCENE_AND_LIMITS = 3,
};

struct RuleQuery {
  int product;
  int scene;  // not read for QUERY_CHANNELS
  int kind;   // QueryKind
};

enum RuleLevel : int {
  LEVEL_ELEMENT = 1,  // the scene
  LEVEL_CHILD = 2,    // a channel of the product, or a limit of the scene
};

const int MAX_RULE_ATTRIBUTES = 32;

struct RuleAttribute {
  const char* name;
  const char* value;
};

// One element of the rule file, as a sink receives it. The texts are valid during OnDispatch only.
struct RuleRecord {
  int kind;    // the query's QueryKind
  int level;   // RuleLevel
  BOOL stop;   // set by a sink to end the walk with success
  DWORD code;  // set by a sink: a RuleCode
  int value;   // set by a sink: allowed bits, the condition that held, or 1 for a matched channel
  int count;
  RuleAttribute pairs[MAX_RULE_ATTRIBUTES];  // in document order; null from count on
};

}  // namespace plorvex
