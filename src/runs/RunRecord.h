// A run record with every list and counter present and empty, for the launches to fill in.
#pragma once

#include "core/records/Records.h"

namespace runs {

Ref<FireModel::TanSuoModel> NewEmptyRunRecord();

}  // namespace runs
