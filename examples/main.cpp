// A configuration process and a relay agent keep each other up to date over a Unix socket. The two
// programs are Configurator.cpp and Agent.cpp. This file starts them and compares their results.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "Agent.h"
#include "Configurator.h"

namespace {

constexpr unsigned secondsUntilGivingUp = 60;

[[noreturn]] void beAgent(std::string const& path, std::FILE* report) noexcept {
  alarm(secondsUntilGivingUp);
  std::string const view = describe(runAgent(path));
  bool const isReported = std::fputs(view.c_str(), report) >= 0 && std::fflush(report) == 0;
  std::_Exit(isReported ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string awaitAgent(pid_t agent, std::FILE* report) {
  int status = 0;
  checked(waitpid(agent, &status, 0), "waitpid");
  if (status != 0) throw std::runtime_error("the agent failed");
  std::string view;
  std::rewind(report);
  for (int c = 0; (c = std::fgetc(report)) != EOF;) view += static_cast<char>(c);
  return view;
}

}  // namespace

int main() try {
  alarm(secondsUntilGivingUp);
  Listener const listener;
  // The agent's view comes back through a file, so that the check does not rely on the mirror.
  std::FILE* const report = std::tmpfile();
  if (!report) throw std::runtime_error("cannot make a temporary file");
  pid_t const agent = checked(fork(), "fork");
  if (agent == 0) beAgent(listener.path(), report);

  std::string const ours = describe(runConfigurator(listener));
  std::string const theirs = awaitAgent(agent, report);
  if (ours != theirs) throw std::runtime_error("the sides differ:\n" + ours + "against\n" + theirs);
  std::cout << "\nBoth sides agree:\n" << ours;
  return EXIT_SUCCESS;
} catch (std::exception const& error) {
  std::cerr << "demo: " << error.what() << '\n';
  return EXIT_FAILURE;
}
