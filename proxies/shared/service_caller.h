#pragma once

#include "framework/binding/records.h"
#include "framework/envelope/envelope.h"
#include "framework/envelope/null_value.h"

namespace plorvex {

template <class In>
struct ParamBlock1 {
  int param_count = 1;
  In param_1;

  int Exchange(auto&& fields) { return fields("param_count", param_count, "param_1", param_1); }
};

template <class In1, class In2>
struct ParamBlock2 {
  int param_count = 2;
  In1 param_1;
  In2 param_2;

  int Exchange(auto&& fields) { return fields("param_count", param_count, "param_1", param_1, "param_2", param_2); }
};

// The generic call behind every slot of every proxy. It returns what CallService does. The inputs are copied before
// anything else, so an output may be one of them; the output is untouched unless the service reports success.
class ServiceCaller {
 protected:
  ServiceCaller(const wchar_t* serviceName, DWORD timeoutMs) : comm_(serviceName, timeoutMs) {}

  template <class In, class Out>
  int Invoke(const wchar_t* method, const In* in, Out* out) {
    return Call(method, ParamBlock1<In>{.param_1 = *in}, out);
  }

  template <class In1, class In2, class Out>
  int Invoke(const wchar_t* method, const In1* in1, const In2* in2, Out* out) {
    return Call(method, ParamBlock2<In1, In2>{.param_1 = *in1, .param_2 = *in2}, out);
  }

  // The routines that both interfaces share.
  int InvokeNullToNull(const wchar_t* method, const NullValue* in, NullValue* out) { return Invoke(method, in, out); }
  int InvokeNullToInt(const wchar_t* method, const NullValue* in, int* out) { return Invoke(method, in, out); }
  int InvokeIntToNull(const wchar_t* method, const int* in, NullValue* out) { return Invoke(method, in, out); }

 private:
  int Call(const wchar_t* method, auto parameters, auto* out) {
    const auto writeParameters = [&](ZdomContext* ctx) { return ZdomWrite(ctx, &parameters); };
    const auto readResult = [&](ZdomContext* ctx) { return ZdomRead(ctx, out); };
    return CallService(comm_, method, writeParameters, readResult);
  }

  WyvPipeClientCommunication comm_;
};

}  // namespace plorvex
