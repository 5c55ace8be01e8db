#include "backends/headless/headless_backend.h"
