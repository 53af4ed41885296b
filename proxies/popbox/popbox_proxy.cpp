#include "proxies/popbox/popbox_proxy.h"

namespace plorvex {

template class WyvPipeClientT<IWyvPopBox>;

}  // namespace plorvex
