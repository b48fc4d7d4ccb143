// Everything that a program needs to mirror entities into another process.
#pragma once

#include "Zel/attrlog/SocketConnection.h"
