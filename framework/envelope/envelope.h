// What surrounds a method's own values:
//
//   request  /<service>/<method>?json={"root":{"request":<parameters>}}
//   reply    {"<any name>":{"error":{"error_code":"0","error_msg":""},"result":<result>}}
#pragma once

#include "framework/binding/context.h"
#include "framework/transport/pipe_client.h"
#include "platform/function_ref.h"

namespace plorvex {

// Writes or reads a value at the top cursor.
using Exchanger = FunctionRef<int(ZdomContext*)>;

// One service call. Returns 0 or its first failure: a binding code, a transport code, or the service's own error_code,
// which may be positive. readResult runs only when all before it has succeeded.
int CallService(WyvPipeClientCommunication& comm, const wchar_t* method, Exchanger writeParameters,
                Exchanger readResult);

}  // namespace plorvex
