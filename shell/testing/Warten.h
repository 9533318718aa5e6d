#pragma once

#include "platform/testing/Warten.h"

namespace shell {

using platform::warteBis;

} // namespace shell
