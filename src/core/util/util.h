// All of the `Util` helpers. Where one topic is enough, include its header alone.
#pragma once

#include "core/util/chance.h"
#include "core/util/debug_log.h"
#include "core/util/device_requests.h"
#include "core/util/lists.h"
#include "core/util/name_aliases.h"
#include "core/util/node_search.h"
#include "core/util/paths.h"
#include "core/util/pictures.h"
#include "core/util/time_stamps.h"
