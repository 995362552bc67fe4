#include "support/log_matchers.h"
