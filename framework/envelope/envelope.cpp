#include "framework/envelope/envelope.h"

#include "framework/binding/records.h"

namespace plorvex {
namespace {

int ExchangeBelowRoot(ZdomContext& ctx, const char* path, bool write, Exchanger exchange) {
  ctx.SetRootDirection(write);
  const JsonPathScope scope(&ctx, path, write);
  return exchange(&ctx);
}

struct CallError {
  int error_code = 0;
  std::string error_msg;

  int Read(ZdomContext& ctx) {
    return ExchangeBelowRoot(ctx, "error", kRead, [this](ZdomContext* block) { return ReadFields(block); });
  }

  int ReadFields(ZdomContext* block) {
    return ZdomFields<kRead>{block}("error_code", error_code, "error_msg", error_msg);
  }
};

int WriteRequest(Exchanger writeParameters, std::string& text) {
  ZdomContext ctx;
  if (const int status = ctx.Create()) return status;
  if (const int status = ExchangeBelowRoot(ctx, "request", kWrite, writeParameters)) return status;
  ctx.Document().Write(text);
  text.pop_back();  // the line feed is not sent
  return 0;
}

int SendRequest(WyvPipeClientCommunication& comm, const wchar_t* method, const std::string& request,
                std::string& reply) {
  const std::wstring path = L'/' + comm.ServiceName() + L'/' + method;
  return comm.Call(path.c_str(), request.c_str(), request.size(), reply);
}

int ReadReply(const std::string& text, Exchanger readResult) {
  ZdomContext ctx;
  if (const int status = ctx.Load(text.c_str())) return status;
  CallError error;
  if (const int status = error.Read(ctx)) return status;
  if (error.error_code != 0) return error.error_code;
  return ExchangeBelowRoot(ctx, "result", kRead, readResult);
}

}  // namespace

int CallService(WyvPipeClientCommunication& comm, const wchar_t* method, Exchanger writeParameters,
                Exchanger readResult) {
  std::string request;
  if (const int status = WriteRequest(writeParameters, request)) return status;
  std::string reply;
  if (const int status = SendRequest(comm, method, request, reply)) return status;
  return ReadReply(reply, readResult);
}

}  // namespace plorvex
