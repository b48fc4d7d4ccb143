#pragma once

#include "Model.h"

/// Serves two connections to the socket at `path`, one after the other, and returns this process's
/// model as it is in the end.
Model runAgent(std::string const& path);
