#pragma once
// How far the one-time load of an application's configuration has come, in percent:
// 0 before a load and after a failed one, rising as each file is written, 100 once the
// load went through. Set on the core worker; the install screens follow it.
#include "util/observable_value.h"

namespace plexar {

ObservableValue<double>& completePercentage();

}  // namespace plexar
