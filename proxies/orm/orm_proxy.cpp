#include "proxies/orm/orm_proxy.h"

namespace plorvex {

template class WyvPipeClientT<IOrmCommunicateSP>;

}  // namespace plorvex
