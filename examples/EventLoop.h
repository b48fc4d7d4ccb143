// The least that drives a connection. A real program adds the descriptor to the loop that it has.
#pragma once

#include <Zel/Mirror.h>

#include <functional>

/// Throws if the connection ends first.
void runUntil(Zel::NboAttrLog::SocketConnection& connection, std::function<bool()> const& isDone);

/// Throws if the connection fails instead.
void runUntilClosed(Zel::NboAttrLog::SocketConnection& connection);
