#include "framework/envelope/null_value.h"

#include "framework/binding/named_exchangers.h"

namespace plorvex {

int NullValue::Exchange(int& value, bool write, ZdomContext& ctx) {
  const JsonChildScope member(&ctx, "NullValue", write);
  if (write) {
    ZdomWriteInt(&ctx, &value);
  } else if (ZdomReadInt(&ctx, &value) != 0) {
    value = 0;
  }
  return 0;
}

}  // namespace plorvex
